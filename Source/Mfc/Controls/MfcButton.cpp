/*
 * Turns a system button into one that paints itself and lights up under the mouse. Subclassing
 * switches the window to owner drawing; WindowProc then picks out the reflected draw and click
 * messages and passes whatever else it gets to CWnd, mouse messages included. A draw runs
 * background, face and focus rectangle in that order, so that each lies over the one before. The
 * hover flag is changed only by the two mouse handlers, which request a repaint for the overrides
 * to show it.
 */
#include "Mfc/Controls/MfcButton.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

namespace
{

// The focus rectangle stands this far inside the button.
constexpr int s_focusInset = 2;

} // namespace

CMFCButton::CMFCButton() = default;

CMFCButton::~CMFCButton() = default;

void CMFCButton::PreSubclassWindow()
{
    // A plain push button would paint itself and never ask for WM_DRAWITEM.
    LONG_PTR const style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    // The button type is a number in the low bits, not a set of flags, so the old type is cleared
    // first: a default push button goes from 1 to 0xB.
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~LONG_PTR{BS_TYPEMASK}) | BS_OWNERDRAW);
}

LRESULT CMFCButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DRAWITEM:
        // The handle is compared because the message may concern another control; such a message
        // goes to the base class.
        if (auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            item != nullptr && item->hwndItem == m_hWnd)
        {
            DrawItem(*item);
            return TRUE;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == m_hWnd)
            return OnClicked();
        break;
    case WM_MOUSEMOVE: onMouseMove(); break;
    case WM_MOUSELEAVE: onMouseLeave(); break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CMFCButton::onMouseMove()
{
    // Mouse moves keep arriving while the pointer is inside; only the first one starts tracking
    // and repaints.
    if (m_bHover)
        return;
    m_bHover = TRUE;
    // One WM_MOUSELEAVE per entry.
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
    TrackMouseEvent(&track);
    Invalidate(FALSE);
}

void CMFCButton::onMouseLeave()
{
    // Leave tracking ends with this message, so clearing the flag lets the next move ask for it
    // again.
    m_bHover = FALSE;
    Invalidate(FALSE);
}

void CMFCButton::DrawItem(DRAWITEMSTRUCT& item)
{
    CDC* const dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    CRect const rect(item.rcItem);
    // Whatever the virtual functions below change on the DC is undone by the matching RestoreDC.
    int const saved = dc->SaveDC();
    OnFillBackground(dc, rect);
    OnDraw(dc, rect, item.itemState);
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0)
        OnDrawFocusRect(dc, rect);
    dc->RestoreDC(saved);
}

void CMFCButton::OnFillBackground(CDC* dc, CRect const& rect)
{
    // As Windows paints buttons: the parent chooses the brush; a parent that
    // answers none gets the default one.
    HWND const parent = ::GetParent(m_hWnd);
    // The brush is only borrowed, from the parent or from the system, and must not be deleted
    // here.
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
        parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc->m_hDC), reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush == nullptr)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    ::FillRect(dc->m_hDC, rect, brush);
}

void CMFCButton::OnDraw(CDC* dc, CRect const& rect, UINT state)
{
    CFont* const previous = SelectFont(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor((state & ODS_DISABLED) != 0 ? GetGlobalData()->clrGrayText
                                                 : GetGlobalData()->clrBtnText);
    CRect text = rect;
    // DT_VCENTER works only together with DT_SINGLELINE.
    dc->DrawText(GetWindowText(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(previous);
}

void CMFCButton::OnDrawFocusRect(CDC* dc, CRect const& rect)
{
    CRect focus = rect;
    // An 80 x 24 button gets its focus rectangle from (2, 2) to (78, 22).
    focus.DeflateRect(s_focusInset, s_focusInset);
    ::DrawFocusRect(dc->m_hDC, focus);
}

BOOL CMFCButton::OnClicked()
{
    return FALSE;
}

CFont* CMFCButton::SelectFont(CDC* dc)
{
    CFont* const own = GetFont();
    return dc->SelectObject(own != nullptr ? own : &GetGlobalData()->fontRegular);
}
