/*
 * Handles mouse presses, drags, the cursor shape and scrolling. A press is tested against the
 * description splitter, then the column divider, then the rows; a hit row is selected before it
 * expands, edits or receives the click. While a drag flag is set, mouse moves go back to
 * TrackHeader or TrackDescr until OnLButtonUp ends the drag. The scroll bar and the wheel both go
 * through scrollTo with an offset counted in rows.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/PropertyGrid/PropertyGridMessages.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// How near the column divider or the description splitter a press grabs it.
constexpr int s_dividerGrip = 2;

} // namespace

void CMFCPropertyGridCtrl::OnLButtonDown(UINT, CPoint point)
{
    // Taking the focus from an open editor commits its edit, which may change the rows; hence the
    // layout and the hit test come afterwards.
    if (GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
    ensureLayout();
    if (m_bDescriptionArea && std::abs(point.y - m_rectList.bottom) <= s_dividerGrip)
    {
        TrackDescr(point.y);
        return;
    }
    if (point.y >= m_rectList.top && point.y < m_rectList.bottom &&
        std::abs(point.x - (m_rectList.left + m_nLeftColumnWidth)) <= s_dividerGrip)
    {
        // The edit is ended before the divider moves, because the value column it sits in is about
        // to change width.
        EndEditItem(TRUE);
        TrackHeader(point.x);
        return;
    }
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    CMFCPropertyGridProperty* const hit = HitTest(point, &area);
    // Rows are also placed beyond the lower edge of the list, where the description area may lie;
    // a press there must not select them.
    if (hit == nullptr || point.y >= m_rectList.bottom)
        return;
    std::weak_ptr<void> const alive = hit->getLifetime();
    SetCurSel(hit);
    // Selecting may run handlers that delete the row or move the selection on; the click then has
    // no target any more.
    if (alive.expired() || m_pSel != hit)
        return;
    EnsureVisible(hit);
    switch (area)
    {
    case CMFCPropertyGridProperty::ClickExpandBox: toggleExpanded(hit); break;
    case CMFCPropertyGridProperty::ClickName: hit->OnClickName(point); break;
    case CMFCPropertyGridProperty::ClickValue:
    {
        if (!hit->IsEnabled())
            break;
        // Noted before EditItem, which can change the row's button rectangle.
        bool const onButton = !hit->m_rectButton.IsRectEmpty() && hit->m_rectButton.PtInRect(point);
        // A row that opens no editor may still take the click itself (a
        // check box, a button of its own).
        bool const editing = hit->m_bInPlaceEdit || EditItem(hit, &point);
        if (alive.expired())
            break;
        // The button needs an open edit, while a click elsewhere in the value goes to the row
        // whether or not an editor opened.
        if (onButton && editing && hit->m_bInPlaceEdit)
            hit->OnClickButton(point);
        else if (!onButton)
            hit->OnClickValue(WM_LBUTTONDOWN, point);
        break;
    }
    default: break;
    }
}

void CMFCPropertyGridCtrl::OnLButtonUp(UINT, CPoint)
{
    endDrag();
}

void CMFCPropertyGridCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    CMFCPropertyGridProperty* const hit = HitTest(point, &area);
    if (hit == nullptr)
        return;
    if (area != CMFCPropertyGridProperty::ClickValue)
    {
        if (hit->IsGroup())
            toggleExpanded(hit);
        return;
    }
    // Windows sends a double click in place of the second press, so a row that has no use for it
    // gets an ordinary press instead. Quick clicks are not lost that way.
    if (!hit->OnDblClk(point))
        OnLButtonDown(flags, point);
}

void CMFCPropertyGridCtrl::OnMouseMove(UINT, CPoint point)
{
    // TrackMouseEvent reports a single leave and must then be armed again; the flag saves doing so
    // on each move. A failed call leaves it clear, so the next move tries again.
    if (!m_mouseLeaveArmed)
    {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_mouseLeaveArmed = TrackMouseEvent(&track) != FALSE;
    }
    if (m_bTracking)
        TrackHeader(point.x);
    else if (m_bTrackingDescr)
        TrackDescr(point.y);
}

BOOL CMFCPropertyGridCtrl::OnSetCursor(UINT hitTest)
{
    if (hitTest != HTCLIENT)
        return FALSE;
    CPoint const point = PropertyGridMessages::cursorIn(m_hWnd);
    bool const onDivider = point.y >= m_rectList.top && point.y < m_rectList.bottom &&
                           std::abs(point.x - (m_rectList.left + m_nLeftColumnWidth)) <= s_dividerGrip;
    bool const onSplitter = m_bDescriptionArea && std::abs(point.y - m_rectList.bottom) <= s_dividerGrip;
    // The drag flags count as well, because the pointer can run ahead of the line it drags. FALSE
    // leaves the cursor to the default handling.
    if (!onDivider && !onSplitter && !m_bTracking && !m_bTrackingDescr)
        return FALSE;
    SetCursor(LoadCursorW(nullptr, onSplitter || m_bTrackingDescr ? IDC_SIZENS : IDC_SIZEWE));
    return TRUE;
}

void CMFCPropertyGridCtrl::OnVScroll(UINT code)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_wndScrollVert.m_hWnd, SB_CTL, &info);
    switch (code)
    {
    case SB_LINEUP: scrollTo(m_nVertScrollOffset - 1); break;
    case SB_LINEDOWN: scrollTo(m_nVertScrollOffset + 1); break;
    case SB_PAGEUP: scrollTo(m_nVertScrollOffset - m_nVertScrollPage); break;
    case SB_PAGEDOWN: scrollTo(m_nVertScrollOffset + m_nVertScrollPage); break;
    case SB_TOP: scrollTo(0); break;
    case SB_BOTTOM: scrollTo(m_nVertScrollTotal); break;
    // The message's own position has 16 bits; the track position has 32.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollTo(info.nTrackPos); break;
    default: break;
    }
}

void CMFCPropertyGridCtrl::OnMouseWheel(short delta)
{
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // Fine wheels send less than one notch at a time, so the rest is saved. With a notch of 120, a
    // delta of 50 scrolls nothing and a following 80 makes 130: one notch, 10 left over. Scrolling
    // down works the same with negative values.
    m_nWheelRemainder += delta;
    int const notches = m_nWheelRemainder / WHEEL_DELTA;
    m_nWheelRemainder %= WHEEL_DELTA;
    if (notches == 0)
        return;
    // The system setting may ask for whole pages instead of lines. A positive notch means away
    // from the user and lowers the offset: at 3 lines, one notch takes 10 to 7.
    int const step = lines == WHEEL_PAGESCROLL ? m_nVertScrollPage : static_cast<int>(lines);
    scrollTo(m_nVertScrollOffset - notches * step);
}
