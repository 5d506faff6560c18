// Conversions of message parameters shared by the window and dialog
// procedures.
#include "Platform/Windows/Window/Window.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{
namespace
{

struct KeyFlagMapping
{
    WPARAM windows;
    unsigned library;
};

constexpr KeyFlagMapping s_keyFlags[] = {
    {MK_CONTROL, zuq::ui::KeyFlags::ctrl},        {MK_SHIFT, zuq::ui::KeyFlags::shift},
    {MK_LBUTTON, zuq::ui::KeyFlags::leftButton},  {MK_MBUTTON, zuq::ui::KeyFlags::middleButton},
    {MK_RBUTTON, zuq::ui::KeyFlags::rightButton},
};

} // namespace

unsigned Window::wMouseEventKeyFlags(WPARAM wParam)
{
    unsigned flags = 0;
    for (auto const& mapping : s_keyFlags)
    {
        if ((wParam & mapping.windows) != 0)
            flags |= mapping.library;
    }
    return flags;
}

unsigned Window::wMouseEventKeyFlagsToWindows(unsigned keyFlags)
{
    unsigned flags = 0;
    for (auto const& mapping : s_keyFlags)
    {
        if ((keyFlags & mapping.library) != 0)
            flags |= static_cast<unsigned>(mapping.windows);
    }
    return flags;
}

bool Window::isMouseButtonMessage(UINT message)
{
    return message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK;
}

zuq::ui::ScrollCode Window::iScrollCodeFromWindowsCode(UINT code)
{
    using zuq::ui::ScrollCode;
    switch (code)
    {
    case SB_LINEUP: return ScrollCode::lineUp;
    case SB_LINEDOWN: return ScrollCode::lineDown;
    case SB_PAGEUP: return ScrollCode::pageUp;
    case SB_PAGEDOWN: return ScrollCode::pageDown;
    case SB_THUMBPOSITION: return ScrollCode::thumbPosition;
    case SB_THUMBTRACK: return ScrollCode::thumbTrack;
    case SB_TOP: return ScrollCode::top;
    case SB_BOTTOM: return ScrollCode::bottom;
    case SB_ENDSCROLL: return ScrollCode::endScroll;
    default: break;
    }
    assert::fail("Unknown scroll code");
    return ScrollCode::top;
}

std::optional<zuq::ui::WindowShowReason> Window::mapWindowShowReason(LPARAM lParam)
{
    using zuq::ui::WindowShowReason;
    switch (lParam)
    {
    case 0: return WindowShowReason::call;
    case SW_PARENTCLOSING: return WindowShowReason::parentClosing;
    case SW_OTHERZOOM: return WindowShowReason::otherZoom;
    case SW_PARENTOPENING: return WindowShowReason::parentOpening;
    case SW_OTHERUNZOOM: return WindowShowReason::otherUnzoom;
    default: return std::nullopt;
    }
}

} // namespace zuq::platform::windows
