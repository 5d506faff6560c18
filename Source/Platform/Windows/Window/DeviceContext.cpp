/*
 * Wraps one HDC for drawing rectangles and for handing it back to a platform image. The
 * constructor used settles whether the destructor releases the DC. The rectangle calls make a pen
 * or brush for the one call and do not keep it.
 */
#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"
#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Image/Image.h"

#include <array>

namespace zuq::platform::windows
{
namespace
{

COLORREF toColorref(attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace

DeviceContext::DeviceContext(HWND window)
    : m_dc(GetDC(window))
    , m_window(window)
    , m_ownsDc(m_dc != nullptr)
{
}

DeviceContext::DeviceContext(HDC dc)
    : m_dc(dc)
{
}

DeviceContext::~DeviceContext()
{
    // forgetDc leaves m_ownsDc alone, so the null check matters too: a DC that an image has taken
    // back must not be released again.
    if (m_ownsDc && m_dc != nullptr)
        ReleaseDC(m_window, m_dc);
}

void DeviceContext::drawOutlinedRectangle(attr::Colour const& colour, ui::Rectangle const& r) const
{
    UniquePen pen(CreatePen(PS_SOLID, 0, toColorref(colour)));
    // Declared after the pen, so the selection ends before the pen is deleted; GDI does not delete
    // a pen that is still selected.
    DcSelection selected(m_dc, pen.get());
    std::array<POINT, 5> const points{POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.right, r.bottom},
                                      POINT{r.left, r.bottom}, POINT{r.left, r.top}};
    Polyline(m_dc, points.data(), static_cast<int>(points.size()));
}

void DeviceContext::drawFilledRectangle(attr::Colour const& colour, ui::Rectangle const& r) const
{
    UniqueBrush brush(CreateSolidBrush(toColorref(colour)));
    RECT const rect{r.left, r.top, r.right, r.bottom};
    // FillRect leaves out the right and bottom edges: for 0, 0, 10, 10 it fills 0 to 9, whereas
    // the outline above runs through 10.
    FillRect(m_dc, &rect, brush.get());
}

bool DeviceContext::releaseImageContext(zuq::Image& image)
{
    auto* platform = dynamic_cast<Image*>(image.pImageInterface());
    if (!assert::check(platform != nullptr, "Not a platform::windows::Image."))
        return false;
    auto dc = m_dc;
    if (!platform->boReleaseHDC(dc))
        return false;
    forgetDc();
    return true;
}

HDC DeviceContext::hDCFromContext(ui::DeviceContext const& context)
{
    auto const* platform = dynamic_cast<DeviceContext const*>(&context);
    if (!assert::check(platform != nullptr, "Not a platform::windows::DeviceContext."))
        return nullptr;
    return platform->m_dc;
}

} // namespace zuq::platform::windows
