#pragma once

#include <windows.h>

// Points, sizes and rectangles in the caller's units (usually pixels of a
// window's client area or of a DC). They are the Win32 records themselves,
// so that they pass wherever a POINT, SIZE or RECT is expected.

class CPoint : public POINT
{
public:
    CPoint()
        : POINT{0, 0}
    {
    }
    CPoint(int x, int y)
        : POINT{x, y}
    {
    }
    CPoint(POINT point)
        : POINT(point)
    {
    }

    bool operator==(POINT const& other) const { return x == other.x && y == other.y; }
};

class CSize : public SIZE
{
public:
    CSize()
        : SIZE{0, 0}
    {
    }
    CSize(int width, int height)
        : SIZE{width, height}
    {
    }
    CSize(SIZE size)
        : SIZE(size)
    {
    }

    bool operator==(SIZE const& other) const { return cx == other.cx && cy == other.cy; }
};

// Right and bottom lie outside the rectangle, as everywhere in GDI.
class CRect : public RECT
{
public:
    CRect()
        : RECT{0, 0, 0, 0}
    {
    }
    CRect(int l, int t, int r, int b)
        : RECT{l, t, r, b}
    {
    }
    CRect(RECT const& rect)
        : RECT(rect)
    {
    }
    CRect(POINT topLeft, SIZE size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}
    {
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // No area: a width or height of zero or less.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void InflateRect(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

    operator RECT*() { return this; }
    operator RECT const*() const { return this; }
    bool operator==(RECT const& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
