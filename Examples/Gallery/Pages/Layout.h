#pragma once

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Window.h"

#include <windows.h>

namespace zuq::gallery
{

// A length laid out at 96 DPI, in pixels of the screen's DPI (truncated):
// pages place their controls with it so that text keeps its room at 144 DPI.
inline int scaled(int pixelsAt96)
{
    return zuq::platform::windows::Window::getPixelValueFromLogicalUnit(pixelsAt96);
}

// The height of a line of `font` in `window`, in pixels; 0 when it cannot
// be measured.
inline int textHeightOf(HWND window, HGDIOBJ font)
{
    zuq::platform::windows::WindowDc const dc(window);
    zuq::platform::windows::DcSelection const selection(dc.get(), font);
    TEXTMETRICW metrics{};
    return GetTextMetricsW(dc.get(), &metrics) != FALSE ? metrics.tmHeight : 0;
}

} // namespace zuq::gallery
