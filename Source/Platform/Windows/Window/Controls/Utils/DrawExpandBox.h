#pragma once

#include "Mfc/Gdi/Dc.h"
#include "Mfc/Gdi/Geometry.h"
#include "Platform/Windows/Export.h"

namespace zuq::platform::windows::utils
{

// Draws the expand and collapse glyphs of tree items and property-grid
// groups into a rectangle of a DC.
class ZUQ_PLATFORM_API DrawExpandBoxInterface
{
public:
    virtual ~DrawExpandBoxInterface();
    virtual void drawExpanded(CDC& dc, CRect const& rect) = 0;
    virtual void drawCollapsed(CDC& dc, CRect const& rect) = 0;
};

// The glyphs in one colour. The DC's pen and brush are left as they were.
class ZUQ_PLATFORM_API DrawExpandBox : public DrawExpandBoxInterface
{
public:
    explicit DrawExpandBox(COLORREF colour)
        : m_colour(colour)
    {
    }

    // A filled right triangle pointing down and to the right, its right angle
    // at (right, about a fifth of the height below the middle).
    void drawExpanded(CDC& dc, CRect const& rect) override;
    // The outline of a triangle pointing right.
    void drawCollapsed(CDC& dc, CRect const& rect) override;

private:
    COLORREF m_colour;
};

} // namespace zuq::platform::windows::utils
