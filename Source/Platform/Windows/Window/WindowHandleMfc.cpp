// The window handle's questions about the MFC objects of a window.
#include "Platform/Windows/Window/WindowHandle.h"

namespace zuq::platform::windows
{

bool WindowHandle::isLinkControlWindow(HWND)
{
    return false;
}

bool WindowHandle::isMdiFrameWindow(HWND)
{
    return false;
}

bool WindowHandle::isDockablePaneWindow(HWND)
{
    return false;
}

bool WindowHandle::isDockablePane() const
{
    return m_hwnd != nullptr && isDockablePaneWindow(m_hwnd);
}

bool WindowHandle::isResidingInDockablePane() const
{
    for (HWND hwnd = m_hwnd; hwnd != nullptr; hwnd = GetParent(hwnd))
    {
        if (isDockablePaneWindow(hwnd))
            return true;
    }
    return false;
}

} // namespace zuq::platform::windows
