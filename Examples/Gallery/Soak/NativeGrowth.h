#pragma once

#include <windows.h>

#include <cstddef>

namespace zuq::gallery
{

// Heap that the system's own static control keeps after its window is gone,
// for each window that was given a font: measured on bare windows of that
// class under `parent`, in bytes a window (0 where the system frees all).
std::size_t measureStaticControlGrowth(HWND parent);

// The static controls with a font among the descendants of `window`.
std::size_t countStaticControlsWithFont(HWND window);

} // namespace zuq::gallery
