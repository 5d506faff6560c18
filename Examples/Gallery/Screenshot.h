#pragma once

#include <windows.h>

#include <filesystem>

namespace zuq::gallery
{

// Writes what the screen shows of `hwnd` (its whole window rectangle) to a
// PNG file, once every pending paint has been done; false when it cannot.
bool writeWindowPng(HWND hwnd, std::filesystem::path const& file);

} // namespace zuq::gallery
