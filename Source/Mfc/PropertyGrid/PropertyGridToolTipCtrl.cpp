/*
 * A borderless-looking cell overlay made as a popup window that never takes the activation or the
 * mouse. After Create, Track stores the text, sizes and shows the window and requests a repaint;
 * paint later draws the stored text, and Deactivate hides the window and clears the state. Track
 * and paint must use the same font and margin, or the measured width would not fit the text.
 */
#include "Mfc/PropertyGrid/PropertyGridToolTipCtrl.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/Support/WindowClass.h"

#include <algorithm>

namespace
{

constexpr wchar_t s_className[] = L"ZuqMfcInPlaceTip";

} // namespace

BOOL CMFCPropertyGridToolTipCtrl::Create(CWnd* owner)
{
    zuq::mfc::registerLayerClass(s_className, CS_SAVEBITS);
    RECT const none{0, 0, 0, 0};
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, s_className, L"",
                    WS_POPUP | WS_BORDER, none, owner, 0);
}

void CMFCPropertyGridToolTipCtrl::Track(CRect rect, std::wstring const& text)
{
    if (m_hWnd == nullptr)
        return;
    m_strText = text;
    {
        CClientDC dc(this);
        HGDIOBJ const old = dc.SelectObject(m_hFont != nullptr ? m_hFont : GetStockObject(DEFAULT_GUI_FONT));
        CSize const extent = dc.GetTextExtent(text);
        dc.SelectObject(old);
        int const border = 2 * GetSystemMetrics(SM_CXBORDER);
        // The tip never gets narrower than the cell. With left 100, right 150, a text width of 80,
        // margin 3 and border width 1, the right edge becomes 100 + 80 + 6 + 2 = 188.
        rect.right = std::max<LONG>(rect.right, rect.left + extent.cx + 2 * m_nTextMargin + border);
    }
    m_rectLast = rect;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void CMFCPropertyGridToolTipCtrl::Deactivate()
{
    m_rectLast = CRect();
    m_strText.clear();
    if (m_hWnd != nullptr && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

LRESULT CMFCPropertyGridToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT: paint(); return 0;
    // Claims the background as erased, since paint fills the whole client area; erasing first
    // would flicker.
    case WM_ERASEBKGND: return TRUE;
    // The tip lies over the grid's own cell: the grid takes the mouse.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CMFCPropertyGridToolTipCtrl::paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    HGDIOBJ const old = dc.SelectObject(m_hFont != nullptr ? m_hFont : GetStockObject(DEFAULT_GUI_FONT));
    client.left += m_nTextMargin;
    dc.DrawText(m_strText, &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SelectObject(old);
}
