/*
 * Copies a window's client area from the screen into a vector once, at construction, and answers
 * every later question from that copy. Later changes to the window therefore do not show. Pixels
 * are stored row by row from the top left, which is the order at relies on.
 */
#include "Support/Screen.h"

#include "Support/Input.h"

#include <algorithm>

namespace zuq::test
{

ScreenCapture::ScreenCapture(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    m_width = client.right;
    m_height = client.bottom;
    // pixelAt waits until the window has painted and the display has it.
    pixelAt(hwnd, {0, 0});
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    HDC const screen = GetDC(nullptr);
    HDC const memory = CreateCompatibleDC(screen);
    // Made from the screen's DC because a new memory DC holds a monochrome bitmap and would yield
    // one without colours. The minimum of 1 covers a window with an empty client area.
    HBITMAP const bitmap = CreateCompatibleBitmap(screen, std::max(m_width, 1), std::max(m_height, 1));
    HGDIOBJ const previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, m_width, m_height, screen, origin.x, origin.y, SRCCOPY);
    m_pixels.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_pixels.push_back(GetPixel(memory, x, y));
    // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

COLORREF ScreenCapture::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    // In a capture 100 wide, (3, 2) is element 2 * 100 + 3 = 203.
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

int ScreenCapture::count(COLORREF colour) const
{
    return static_cast<int>(std::count(m_pixels.begin(), m_pixels.end(), colour));
}

RECT ScreenCapture::inkBounds(COLORREF background, RECT region) const
{
    // Starts inside out so that the first differing pixel sets all four sides. Right and bottom
    // are exclusive: a lone pixel at (5, 7) gives {5, 7, 6, 8}. If none differs, right stays 0 and
    // the check below returns the empty rectangle.
    RECT bounds{m_width, m_height, 0, 0};
    for (int y = std::max<int>(region.top, 0); y < std::min<int>(region.bottom, m_height); ++y)
        for (int x = std::max<int>(region.left, 0); x < std::min<int>(region.right, m_width); ++x)
        {
            if (at(x, y) == background)
                continue;
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.top = std::min<LONG>(bounds.top, y);
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
        }
    if (bounds.right <= bounds.left)
        return RECT{};
    return bounds;
}

} // namespace zuq::test
