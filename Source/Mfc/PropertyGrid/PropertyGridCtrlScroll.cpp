/*
 * Maps points to rows, scrolls the list by whole rows and runs the two divider drags. The scroll
 * offset is a row index into displayedRows(), and row rectangles are derived from it, so methods
 * that need them bring the layout up to date first. A drag starts with TrackHeader or TrackDescr,
 * which take the capture, and ends in endDrag, which lays the grid out anew.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/PropertyGrid/PropertyGridMessages.h"

#include <algorithm>

// The area is written only when a row or the description is hit, so callers set a default
// beforehand.
CMFCPropertyGridProperty* CMFCPropertyGridCtrl::HitTest(CPoint point,
                                                        CMFCPropertyGridProperty::ClickArea* area,
                                                        BOOL propertiesOnly) const
{
    ensureLayout();
    CRect client;
    GetClientRect(&client);
    if (!propertiesOnly && m_bDescriptionArea && point.y >= m_rectList.bottom && client.PtInRect(point))
    {
        if (area != nullptr)
            *area = CMFCPropertyGridProperty::ClickDescription;
        return nullptr;
    }
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    if (m_nRowHeight <= 0 || point.x < m_rectList.left || point.x >= m_rectList.right)
        return nullptr;
    // Rows scrolled out of view keep their places above and below the list.
    int const offset = point.y - (m_rectList.top - m_nVertScrollOffset * m_nRowHeight);
    // With the list at y 20, rows 18 high and an offset of 3, row 0 would start at -34; y 45 is
    // then 79 pixels down, which is row 4. Negative offsets are rejected before dividing, because
    // -5 / 18 is 0 and would hit the first row.
    if (offset < 0 || offset / m_nRowHeight >= static_cast<int>(rows.size()))
        return nullptr;
    CMFCPropertyGridProperty* const row = rows[static_cast<std::size_t>(offset / m_nRowHeight)];
    if (area != nullptr)
    {
        if (PropertyGridMessages::hasExpandBox(*row) && point.x >= row->m_Rect.left &&
            point.x < row->m_Rect.left + m_nRowHeight)
            *area = CMFCPropertyGridProperty::ClickExpandBox;
        else if (point.x < m_rectList.left + m_nLeftColumnWidth || !row->HasValueField())
            *area = CMFCPropertyGridProperty::ClickName;
        else
            *area = CMFCPropertyGridProperty::ClickValue;
    }
    return row;
}

void CMFCPropertyGridCtrl::scrollTo(int offset)
{
    ensureLayout();
    // With 50 rows and a page of 20 the last offset is 30. The inner max keeps the upper bound
    // from falling below zero, which std::clamp does not allow.
    offset = std::clamp(offset, 0, std::max(0, m_nVertScrollTotal - m_nVertScrollPage));
    if (offset == m_nVertScrollOffset)
        return;
    // An edit that refuses to end keeps the list where it is.
    if (m_pSel != nullptr && m_pSel->m_bInPlaceEdit && !EndEditItem(TRUE))
        return;
    m_nVertScrollOffset = offset;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = offset;
    ::SetScrollInfo(m_wndScrollVert.m_hWnd, SB_CTL, &info, TRUE);
    ReposProperties();
    m_IPToolTip.Deactivate();
    Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::EnsureVisible(CMFCPropertyGridProperty* property, BOOL expandParents)
{
    if (property == nullptr || property->m_pWndList != this)
        return;
    if (expandParents)
        for (CMFCPropertyGridProperty* parent = property->m_pParent; parent != nullptr;
             parent = parent->m_pParent)
            parent->Expand(TRUE);
    // Expanding only marks the layout as out of date, so the rows are brought up to date before
    // the search.
    ensureLayout();
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    auto const found = std::find(rows.begin(), rows.end(), property);
    if (found == rows.end())
        return;
    int const index = static_cast<int>(found - rows.begin());
    if (index < m_nVertScrollOffset)
        scrollTo(index);
    else if (index >= m_nVertScrollOffset + m_nVertScrollPage)
        scrollTo(index - m_nVertScrollPage + 1);
}

void CMFCPropertyGridCtrl::holdCapture()
{
    // Taking the capture again sends the window WM_CAPTURECHANGED under
    // Wine, which would end the drag after its first step.
    if (GetCapture() != m_hWnd)
        SetCapture(m_hWnd);
}

void CMFCPropertyGridCtrl::TrackHeader(int x)
{
    m_bTracking = TRUE;
    holdCapture();
    // Leaves at least one row height on either side: 18 to 182 for a list 200 wide. In a list too
    // narrow for both, the lower bound wins.
    m_nLeftColumnWidth = std::clamp(static_cast<int>(x - m_rectList.left), m_nRowHeight,
                                    std::max(m_nRowHeight, m_rectList.Width() - m_nRowHeight));
    if (m_pSel != nullptr && m_pSel->HasButton())
        m_pSel->AdjustButtonRect();
    Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::TrackDescr(int y)
{
    m_bTrackingDescr = TRUE;
    holdCapture();
    CRect client;
    GetClientRect(&client);
    m_nDescrHeight = client.bottom - y;
    AdjustLayout();
}

void CMFCPropertyGridCtrl::endDrag()
{
    if (!m_bTracking && !m_bTrackingDescr)
        return;
    // The flags go first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns.
    m_bTracking = FALSE;
    m_bTrackingDescr = FALSE;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    AdjustLayout();
}
