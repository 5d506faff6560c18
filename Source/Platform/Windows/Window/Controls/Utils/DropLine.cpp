/*
 * Draws an insert line straight onto the window and erases it by having the window repaint the
 * remembered strip.
 */
#include "Platform/Windows/Window/Controls/Utils/DropLine.h"

#include "Platform/Windows/Utility/UniqueHandle.h"

namespace zuq::platform::windows::utils
{

void DropLine::draw(HWND hwnd, int lineY, int width)
{
    WindowDc const dc(hwnd);
    if (!dc)
        return;
    MoveToEx(dc.get(), 0, lineY, nullptr);
    LineTo(dc.get(), width, lineY);
    // Just the latest strip is kept, so clear the old line before drawing at another y.
    strip = {0, lineY - 1, width, lineY + 1};
    y = lineY;
}

void DropLine::clear(HWND hwnd)
{
    InvalidateRect(hwnd, &strip, TRUE);
    UpdateWindow(hwnd);
    *this = {};
}

} // namespace zuq::platform::windows::utils
