#pragma once

#include <windows.h>

#include <cstddef>

namespace zuq::bench
{

// A visible top-level window of the class `className` (registered on first
// use with `procedure`), 700 by 500 pixels, on which a row places the
// library's control and the bare one side by side.
HWND createStageWindow(wchar_t const* className, WNDPROC procedure);

// The rows a program without the library gives a list view: redrawing off,
// texts by callback (LPSTR_TEXTCALLBACKW), the row number as item data.
void fillBareList(HWND list, std::size_t rows);

// Invalidates the whole window and paints it at once.
void paintNow(HWND window);

} // namespace zuq::bench
