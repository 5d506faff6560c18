// The window handle's questions about the MFC objects of a window.
#include "Platform/Windows/Window/WindowHandle.h"

#include "Mfc/Window/BasePane.h"
#include "Mfc/Window/MdiFrameWndEx.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControlImpl.h"

namespace zuq::platform::windows
{

bool WindowHandle::isLinkControlWindow(HWND hwnd)
{
    // Link controls are the only owner-drawn buttons with a permanent MFC
    // object of their own kind.
    return dynamic_cast<LinkControlImpl*>(CWnd::FromHandlePermanent(hwnd)) != nullptr;
}

bool WindowHandle::isMdiFrameWindow(HWND hwnd)
{
    return dynamic_cast<CMDIFrameWndEx*>(CWnd::FromHandle(hwnd)) != nullptr;
}

bool WindowHandle::isDockablePaneWindow(HWND hwnd)
{
    return dynamic_cast<CBasePane*>(CWnd::FromHandle(hwnd)) != nullptr;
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
