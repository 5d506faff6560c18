/*
 * Draws the expanded glyph as a filled polygon and the collapsed one as an outline, with scope
 * guards putting the DC's previous objects back when each method ends.
 */
#include "Platform/Windows/Window/Controls/Utils/DrawExpandBox.h"

#include "Core/Utility/ScopeGuard.h"
#include "Mfc/Gdi/GdiObject.h"

#include <array>
#include <cmath>

namespace zuq::platform::windows::utils
{
namespace
{

// How far below the middle the expanded glyph's base lies, in heights.
constexpr double s_baseBelowMiddle = -0.2;

} // namespace

DrawExpandBoxInterface::~DrawExpandBoxInterface() = default;

void DrawExpandBox::drawExpanded(CDC& dc, CRect const& rect)
{
    // Declared before the guards, so deleted after the old objects are back.
    CPen pen(PS_SOLID, 0, m_colour);
    CBrush brush(m_colour);
    auto* previousPen = dc.SelectObject(&pen);
    ScopeGuard const restorePen([&] { dc.SelectObject(previousPen); });
    auto* previousBrush = dc.SelectObject(&brush);
    ScopeGuard const restoreBrush([&] { dc.SelectObject(previousBrush); });

    // Subtracting the negative share moves the base down: for top 0 and bottom 12, 12 * -0.2 is
    // -2.4, truncated to -2, so y is 6 + 2 = 8.
    auto const y = (rect.top + rect.bottom) / 2 -
                   static_cast<int>(std::trunc((rect.bottom - rect.top) * s_baseBelowMiddle));
    std::array<POINT, 3> const points{POINT{rect.left, y}, POINT{rect.right, y}, POINT{rect.right, rect.top}};
    dc.Polygon(points.data(), static_cast<int>(points.size()));
}

void DrawExpandBox::drawCollapsed(CDC& dc, CRect const& rect)
{
    CPen pen(PS_SOLID, 0, m_colour);
    auto* previousPen = dc.SelectObject(&pen);
    ScopeGuard const restorePen([&] { dc.SelectObject(previousPen); });

    // Polyline does not close a figure, so the first point is repeated at the end; Polygon above
    // closes its own.
    std::array<POINT, 4> const points{POINT{rect.left, rect.bottom},
                                      POINT{rect.right, (rect.top + rect.bottom) / 2},
                                      POINT{rect.left, rect.top}, POINT{rect.left, rect.bottom}};
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

} // namespace zuq::platform::windows::utils
