#pragma once

#include <windows.h>

#include <optional>

namespace zuq::platform::windows::utils
{

// The insert line of a drag over a list: a strip one pixel above and below
// the line last drawn, and its y. Each kind of list keeps one per thread.
struct DropLine
{
    RECT strip{};
    std::optional<int> y;

    // Draws from (0, y) to (width, y) with the window DC's own pen and keeps
    // the strip; nothing when the DC cannot be had.
    void draw(HWND hwnd, int lineY, int width);
    // Repaints the strip at once and forgets the line (an empty strip when
    // none is drawn).
    void clear(HWND hwnd);
};

} // namespace zuq::platform::windows::utils
