/*
 * Draws a button as a hyperlink and opens its address through the shell. Painting order,
 * background and hover tracking come from CMFCButton; this class replaces the face, the focus
 * rectangle, the cursor and the click. Text drawing and focus measuring share one font choice and
 * one format choice, which keeps the rectangle fitted to the text. A successful click sets the
 * visited flag, which the next paint turns into another colour.
 */
#include "Mfc/Controls/MfcLinkCtrl.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <shellapi.h>

#include <algorithm>

namespace
{

// ShellExecuteW answers a value above this on success.
constexpr INT_PTR s_shellErrorLimit = 32;
// The focus rectangle stands this far around the text.
constexpr int s_focusMargin = 1;

} // namespace

CMFCLinkCtrl::CMFCLinkCtrl() = default;

CMFCLinkCtrl::~CMFCLinkCtrl() = default;

LRESULT CMFCLinkCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT)
    {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the cursor handling; otherwise the default processing could set the arrow
        // again.
        return TRUE;
    }
    return CMFCButton::WindowProc(message, wParam, lParam);
}

void CMFCLinkCtrl::OnDraw(CDC* dc, CRect const& rect, UINT)
{
    CGlobalData const& data = *GetGlobalData();
    // Hovering wins over visited, so a visited link still reacts to the mouse.
    COLORREF const colour = m_bHover     ? data.clrHotLinkHoveredText
                            : m_bVisited ? data.clrHotLinkVisitedText
                                         : data.clrHotLinkNormalText;
    drawLinkText(*dc, rect, colour);
}

void CMFCLinkCtrl::drawLinkText(CDC& dc, CRect const& rect, COLORREF colour)
{
    CFont* const previous = selectLinkFont(dc);
    dc.SetTextColor(colour);
    dc.SetBkMode(TRANSPARENT);
    CRect text = rect;
    dc.DrawText(GetWindowText(), text, chooseTextFormat());
    dc.SelectObject(previous);
}

CFont* CMFCLinkCtrl::selectLinkFont(CDC& dc)
{
    return m_bAlwaysUnderlineText || m_bHover ? dc.SelectObject(&GetGlobalData()->fontUnderline)
                                              : SelectFont(&dc);
}

UINT CMFCLinkCtrl::chooseTextFormat() const
{
    return m_bMultilineText ? DT_WORDBREAK : DT_SINGLELINE;
}

void CMFCLinkCtrl::OnDrawFocusRect(CDC* dc, CRect const& rect)
{
    CFont* const previous = selectLinkFont(*dc);
    CRect text = rect;
    // DT_CALCRECT draws nothing: it shrinks or grows the rectangle to the text, wrapped at the
    // button's width in multiline mode.
    dc->DrawText(GetWindowText(), text, chooseTextFormat() | DT_CALCRECT);
    dc->SelectObject(previous);
    text.InflateRect(s_focusMargin, s_focusMargin);
    // Keeps the frame inside the button when the text is too long: a right edge of 121 in a button
    // 120 wide becomes 120.
    text.right = std::min(text.right, rect.right);
    text.bottom = std::min(text.bottom, rect.bottom);
    ::DrawFocusRect(dc->m_hDC, text);
}

BOOL CMFCLinkCtrl::OnClicked()
{
    std::wstring const address = m_strPrefix + m_strURL;
    if (address.empty())
        return TRUE;
    // Kept in a local because this object may be destroyed during the shell call, after which no
    // member may be read.
    HWND const hwnd = m_hWnd;
    auto const result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(::GetParent(hwnd), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // The shell may have run a message loop: the window may be gone.
    if (result > s_shellErrorLimit && ::IsWindow(hwnd) != FALSE && CWnd::FromHandlePermanent(hwnd) == this)
    {
        // Reached only if the handle still belongs to this very object; a failed launch leaves the
        // link unvisited.
        m_bVisited = TRUE;
        Invalidate(FALSE);
    }
    return TRUE;
}
