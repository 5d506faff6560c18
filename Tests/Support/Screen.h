#pragma once

#include <windows.h>

#include <vector>

namespace zuq::test
{

// The pixels a window shows on screen, read at once after it has painted.
class ScreenCapture
{
public:
    explicit ScreenCapture(HWND hwnd);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Client coordinates of the window; CLR_INVALID outside.
    COLORREF at(int x, int y) const;
    // How many pixels show exactly `colour`.
    int count(COLORREF colour) const;
    // The bounds of the pixels other than `background` within `region`
    // (client coordinates); an empty rectangle when there is none.
    RECT inkBounds(COLORREF background, RECT region) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};

} // namespace zuq::test
