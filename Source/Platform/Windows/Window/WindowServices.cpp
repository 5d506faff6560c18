// Process-wide services of the platform windows: flags read by several
// controls and values cached because every drawn item asks for them.
#include "Platform/Windows/Window/Window.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <algorithm>
#include <cmath>

namespace zuq::platform::windows
{
namespace
{

constexpr double s_baseDpi = 96.0;
constexpr double s_lightnessGap = 0.2;
constexpr double s_lightnessStep = 0.13;

bool s_dragAndDropOngoing = false;
bool s_ownerDrawSuspended = false;
std::optional<double> s_dpiScaleFactor;
std::optional<COLORREF> s_selectionColour;

zuq::attr::Colour toColour(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

bool Window::isDragAndDropOngoing()
{
    return s_dragAndDropOngoing;
}

zuq::ScopeGuard Window::markDragAndDropOngoing()
{
    bool const previous = std::exchange(s_dragAndDropOngoing, true);
    return zuq::ScopeGuard([previous] { s_dragAndDropOngoing = previous; });
}

bool Window::isOwnerDrawProcessingSuspended()
{
    return s_ownerDrawSuspended;
}

zuq::ScopeGuard Window::suspendOwnerDrawProcessing()
{
    bool const previous = std::exchange(s_ownerDrawSuspended, true);
    return zuq::ScopeGuard([previous] { s_ownerDrawSuspended = previous; });
}

double Window::getDPIScaleFactor()
{
    if (s_dpiScaleFactor)
        return *s_dpiScaleFactor;
    WindowDc const screen(nullptr);
    if (!screen)
        return 1.0;
    s_dpiScaleFactor = GetDeviceCaps(screen.get(), LOGPIXELSX) / s_baseDpi;
    return *s_dpiScaleFactor;
}

int Window::getPixelValueFromLogicalUnit(int value)
{
    return static_cast<int>(std::trunc(value * getDPIScaleFactor()));
}

COLORREF Window::getSelectionColourForNonFocusedControls()
{
    if (s_selectionColour)
        return *s_selectionColour;
    COLORREF const face = GetSysColor(COLOR_3DFACE);
    auto hsl = zuq::attr::toHsl(toColour(face));
    double const difference = zuq::attr::toHsl(toColour(GetSysColor(COLOR_WINDOW))).lightness - hsl.lightness;
    COLORREF result = face;
    if (std::fabs(difference) <= s_lightnessGap)
    {
        // Move the face colour's lightness away from the window colour's, so
        // that the selection stands out from both.
        hsl.lightness = difference > 0 ? std::max(0.0, hsl.lightness - s_lightnessStep)
                                       : std::min(1.0, hsl.lightness + s_lightnessStep);
        auto const colour = zuq::attr::fromHsl(hsl);
        result = RGB(colour.red(), colour.green(), colour.blue());
    }
    s_selectionColour = result;
    return result;
}

} // namespace zuq::platform::windows
