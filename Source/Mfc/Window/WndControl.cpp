// Hosting ActiveX controls in windows of the layer.
#include "Mfc/Window/Wnd.h"

#include "Mfc/Ole/ControlContainer.h"
#include "Mfc/Ole/OleControlSite.h"

namespace
{

bool s_containerEnabled = false;

} // namespace

void AfxEnableControlContainer()
{
    s_containerEnabled = true;
}

void CWnd::ControlSiteRelease::operator()(COleControlSite* site) const
{
    site->Release();
}

BOOL CWnd::CreateControl(REFCLSID clsid, LPCWSTR, DWORD style, RECT const& rect, CWnd* parent, UINT id,
                         CFile* persist, BOOL storage,
                         BSTR licenceKey) // NOLINT(readability-non-const-parameter): MFC's signature
{
    if (!s_containerEnabled || m_hWnd != nullptr || m_controlSite || parent == nullptr ||
        IsWindow(parent->m_hWnd) == FALSE || persist != nullptr || storage != FALSE || licenceKey != nullptr)
        return FALSE;
    std::unique_ptr<COleControlSite, ControlSiteRelease> site(new COleControlSite(parent->m_hWnd));
    if (FAILED(site->createControl(clsid, rect)))
        return FALSE;
    HWND const window = site->controlWindow();
    if (!Attach(window))
    {
        site->destroyControl();
        return FALSE;
    }
    m_controlSite = std::move(site);
    // The control makes its window as it likes: the id, visibility and
    // enabled state are the container's.
    SetWindowLongPtrW(window, GWLP_ID, static_cast<LONG_PTR>(id));
    ::ShowWindow(window, (style & WS_VISIBLE) != 0 ? SW_SHOWNA : SW_HIDE);
    ::EnableWindow(window, (style & WS_DISABLED) == 0);
    return TRUE;
}

IUnknown* CWnd::GetControlUnknown() const
{
    return m_controlSite ? m_controlSite->controlUnknown() : nullptr;
}

std::size_t CWnd::GetControlSiteCount()
{
    return COleControlSite::liveCount();
}

BOOL CWnd::SetWindowPos(CWnd const* insertAfter, int x, int y, int width, int height, UINT flags)
{
    HWND const after = insertAfter == nullptr ? nullptr : insertAfter->m_hWnd;
    if (m_controlSite)
        return m_controlSite->moveControl(after, x, y, width, height, flags);
    return ::SetWindowPos(m_hWnd, after, x, y, width, height, flags);
}

BOOL CWnd::destroyControl()
{
    auto site = std::move(m_controlSite);
    Detach();
    site->destroyControl();
    return TRUE;
}
