/*
 * Gives a test a CDC to draw with and direct access to the memory the drawing lands in. The
 * constructor selects a DIB section into a memory DC and paints it white; a test then draws
 * through dc() and reads back with pixels() or countDifferentFrom(). Both readers copy the whole
 * bitmap, so a result keeps its values when drawing goes on.
 */
#pragma once

#include "Mfc/Gdi/Dc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zuq::test
{

// A white 32-bit bitmap in a memory DC, whose pixels a test reads back.
class Canvas
{
public:
    Canvas(int width, int height)
        : m_width(width)
        , m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_bits = static_cast<std::uint32_t*>(bits);
        EXPECT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        m_old = m_dc.SelectObject(&m_bitmap);
        clear();
    }
    Canvas(Canvas const&) = delete;
    Canvas& operator=(Canvas const&) = delete;
    // Puts the first bitmap back, so that m_bitmap is selected nowhere when it is deleted.
    ~Canvas() { m_dc.SelectObject(m_old); }

    CDC& dc() { return m_dc; }
    CRect rect() const { return CRect(0, 0, m_width, m_height); }
    void clear()
    {
        CRect const all = rect();
        m_dc.FillSolidRect(&all, RGB(255, 255, 255));
        GdiFlush();
    }
    // Every pixel, as 0x00RRGGBB.
    std::vector<std::uint32_t> pixels() const
    {
        // GDI may batch drawing calls, so the memory is current only after a flush.
        GdiFlush();
        return std::vector<std::uint32_t>(m_bits, m_bits + static_cast<std::size_t>(m_width) * m_height);
    }
    // Takes 0x00RRGGBB, not a COLORREF: red is 0xFF0000 here, while RGB(255, 0, 0) is 0x0000FF.
    int countDifferentFrom(std::uint32_t colour) const
    {
        int count = 0;
        for (std::uint32_t pixel : pixels())
            count += (pixel & 0xFFFFFF) != colour ? 1 : 0;
        return count;
    }

private:
    int m_width;
    int m_height;
    CGdiObject m_bitmap;
    CDC m_dc;
    CGdiObject* m_old = nullptr;
    std::uint32_t* m_bits = nullptr;
};

} // namespace zuq::test
