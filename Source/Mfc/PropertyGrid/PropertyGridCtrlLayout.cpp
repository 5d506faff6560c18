/*
 * Computes which rows are displayed and where the header, list, scroll bar, description area and
 * rows go. Changes only mark the layout dirty through invalidateLayout, and ensureLayout does the
 * work when a result is needed. AdjustLayout then works from the outside in: row height, header,
 * description area, scroll range, and last the row rectangles. m_displayDirty covers the flat row
 * list and m_layoutDirty the placement; m_inLayout stops a layout from starting inside another.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/PropertyGridMessages.h"

#include <commctrl.h>

#include <algorithm>

namespace
{

// The padding of a row around its text.
constexpr int s_rowPadding = 4;
// The header item of the value column reaches past the client's edge.
constexpr int s_headerOverhang = 10;

} // namespace

void CMFCPropertyGridCtrl::invalidateLayout()
{
    // A window stays invalid until it paints, and the paint lays out: one
    // invalidation serves any number of changes before it.
    bool const wasLaidOut = !m_layoutDirty;
    m_layoutDirty = true;
    m_displayDirty = true;
    // The repaint is requested only on the change from clean to dirty; later calls just leave the
    // flags set.
    if (wasLaidOut && m_hWnd != nullptr)
        InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CMFCPropertyGridCtrl::ensureLayout() const
{
    // Either flag is enough to need a layout. Inside a running layout this returns at once, which
    // keeps AdjustLayout from recursing.
    if ((!m_layoutDirty && !m_displayDirty) || m_inLayout || m_hWnd == nullptr)
        return;
    const_cast<CMFCPropertyGridCtrl*>(this)->AdjustLayout();
    // An override that lays out on its own still leaves the rows placed.
    if (m_layoutDirty || m_displayDirty)
        const_cast<CMFCPropertyGridCtrl*>(this)->ReposProperties();
}

int CMFCPropertyGridCtrl::measureTextHeight()
{
    CClientDC dc(this);
    HFONT const font = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ const old = dc.SelectObject(font);
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    // The old font goes back before the DC is released, since a DC must not keep a font that it
    // does not own.
    dc.SelectObject(old);
    return metrics.tmHeight;
}

void CMFCPropertyGridCtrl::AdjustLayout()
{
    if (m_hWnd == nullptr || m_inLayout)
        return;
    m_inLayout = true;
    // All other heights derive from this one: text 16 high gives rows of 20.
    m_nRowHeight = measureTextHeight() + s_rowPadding;
    CRect client;
    GetClientRect(&client);
    m_nHeaderHeight = 0;
    if (m_bHeaderCtrl)
    {
        m_nHeaderHeight = m_nRowHeight;
        ::SetWindowPos(m_wndHeader.m_hWnd, nullptr, client.left, client.top, client.Width(), m_nHeaderHeight,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndHeader.ShowWindow(SW_SHOWNOACTIVATE);
    }
    else if (m_wndHeader.m_hWnd != nullptr)
        m_wndHeader.ShowWindow(SW_HIDE);
    // Starts from the whole client area each time, so the strips cut off below and in
    // SetScrollSizes do not add up over repeated layouts.
    m_rectList = client;
    m_rectList.top += m_nHeaderHeight;
    if (m_bDescriptionArea && client.Height() > 0)
    {
        // A height of -1 stands for not chosen yet and is replaced by the default number of rows
        // plus half a row: 3 rows of 20 give 70.
        if (m_nDescrHeight == -1)
            m_nDescrHeight = m_nDescrRows * m_nRowHeight + m_nRowHeight / 2;
        m_nDescrHeight = std::max(m_nDescrHeight, m_nRowHeight);
        // The upper limit is applied last and so wins over the minimum, leaving the list one row.
        // A client 100 high with a header of 20 and rows of 20 allows 60, so 70 becomes 60; a very
        // low client gives 0.
        m_nDescrHeight =
            std::min(m_nDescrHeight, std::max(0, client.Height() - m_nHeaderHeight - m_nRowHeight));
        m_rectList.bottom -= m_nDescrHeight;
    }
    // Must run before the rows are placed: it may narrow m_rectList for the scroll bar and it
    // clamps the offset that ReposProperties uses.
    SetScrollSizes();
    if (m_bHeaderCtrl)
        for (int item = 0; item < 2; ++item)
        {
            HDITEMW header{};
            header.mask = HDI_WIDTH;
            header.cxy = item == 0 ? m_nLeftColumnWidth + PropertyGridMessages::s_headerItemOverlap
                                   : client.Width() + s_headerOverhang;
            m_wndHeader.SendMessage(HDM_SETITEMW, static_cast<WPARAM>(item),
                                    reinterpret_cast<LPARAM>(&header));
        }
    ReposProperties();
    m_inLayout = false;
    Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::SetScrollSizes()
{
    if (m_nRowHeight <= 0)
        return;
    int const total = static_cast<int>(displayedRows().size());
    // Counts whole rows and is at least 1, so that a list lower than one row still has a page to
    // scroll by.
    int const page = std::max(1, m_rectList.Height() / m_nRowHeight);
    m_nVertScrollTotal = total;
    m_nVertScrollPage = page;
    // The last offset shows a full final page: 30 rows with a page of 12 stop at 18. The offset
    // also falls back when rows disappear.
    m_nVertScrollOffset = std::clamp(m_nVertScrollOffset, 0, std::max(0, total - page));
    if (m_wndScrollVert.m_hWnd == nullptr)
        return;
    if (total > page)
    {
        int const width = GetSystemMetrics(SM_CXVSCROLL);
        m_rectList.right -= width;
        ::SetWindowPos(m_wndScrollVert.m_hWnd, nullptr, m_rectList.right, m_rectList.top, width,
                       m_rectList.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // 32-bit positions: the range is the row count, not a 16-bit value.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // A scroll bar reaches at most nMax - nPage + 1, so 29 and 12 give 18, the same limit as
        // the clamp above.
        info.nMax = total - 1;
        info.nPage = static_cast<UINT>(page);
        info.nPos = m_nVertScrollOffset;
        ::SetScrollInfo(m_wndScrollVert.m_hWnd, SB_CTL, &info, TRUE);
        m_wndScrollVert.ShowWindow(SW_SHOWNOACTIVATE);
    }
    else
    {
        ::SetWindowPos(m_wndScrollVert.m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndScrollVert.ShowWindow(SW_HIDE);
    }
}

// The list is rebuilt on demand, so the reference shows the rows as of this call; a later rebuild
// changes the same vector.
std::vector<CMFCPropertyGridProperty*> const& CMFCPropertyGridCtrl::displayedRows() const
{
    if (m_displayDirty)
        rebuildDisplayedRows();
    return m_displayed;
}

// Adds a visible row and then, if it is expanded, its children in order, depth first. A hidden row
// takes its whole subtree out of the list.
void CMFCPropertyGridCtrl::collectDisplayed(CMFCPropertyGridProperty* property, int& index) const
{
    if (!property->m_bVisible)
        return;
    m_displayed.push_back(property);
    ++index;
    bool const showChildren = property->m_bExpanded && (property->m_bGroup || property->m_bIsValueList);
    // Alphabetic mode lists a plain group's rows by themselves.
    bool const plainGroup = property->m_bGroup && !property->m_bIsValueList;
    if (showChildren && !(m_bAlphabeticMode && plainGroup))
        for (CMFCPropertyGridProperty* item : property->m_lstSubItems)
            collectDisplayed(item, index);
}

void CMFCPropertyGridCtrl::rebuildDisplayedRows() const
{
    m_displayed.clear();
    int index = 0;
    if (m_bAlphabeticMode)
    {
        m_lstTerminalProps.clear();
        // The stack is filled in reverse so that rows are popped in their declared order, which
        // the stable sort then keeps for equal names.
        std::vector<CMFCPropertyGridProperty*> pending(m_lstProps.rbegin(), m_lstProps.rend());
        while (!pending.empty())
        {
            CMFCPropertyGridProperty* const property = pending.back();
            pending.pop_back();
            if (property->m_bGroup && !property->m_bIsValueList)
                pending.insert(pending.end(), property->m_lstSubItems.rbegin(),
                               property->m_lstSubItems.rend());
            else
                m_lstTerminalProps.push_back(property);
        }
        std::stable_sort(m_lstTerminalProps.begin(), m_lstTerminalProps.end(),
                         [](CMFCPropertyGridProperty const* a, CMFCPropertyGridProperty const* b)
                         {
                             // Compares ordinally and ignores case, so the order does not depend
                             // on the user's locale.
                             return CompareStringOrdinal(a->m_strName.c_str(), -1, b->m_strName.c_str(), -1,
                                                         TRUE) == CSTR_LESS_THAN;
                         });
        for (CMFCPropertyGridProperty* property : m_lstTerminalProps)
            collectDisplayed(property, index);
    }
    else
        for (CMFCPropertyGridProperty* property : m_lstProps)
            collectDisplayed(property, index);
    m_displayDirty = false;
}

void CMFCPropertyGridCtrl::ReposProperties()
{
    // Callers may have changed the row lists themselves before asking for
    // a layout: the displayed rows are rebuilt with it.
    m_displayDirty = true;
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    // Rows inside collapsed groups have no place.
    std::vector<CMFCPropertyGridProperty*> pending(m_lstProps.begin(), m_lstProps.end());
    // Clears the rectangles of the whole tree, and the loop below then fills in the displayed
    // rows.
    while (!pending.empty())
    {
        CMFCPropertyGridProperty* const property = pending.back();
        pending.pop_back();
        property->m_Rect = CRect();
        pending.insert(pending.end(), property->m_lstSubItems.begin(), property->m_lstSubItems.end());
    }
    // The first row starts above the list when scrolled: with a list top of 20, rows of 20 and
    // offset 2 it starts at -20, and row 2 lands at 20.
    int const top = m_rectList.top - m_nVertScrollOffset * m_nRowHeight;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        CMFCPropertyGridProperty& row = *rows[i];
        int level = row.GetHierarchyLevel();
        // Alphabetic mode lists rows flat; a value list's items stay below it.
        if (m_bAlphabeticMode)
            level = row.m_pParent != nullptr && row.m_pParent->m_bIsValueList ? 1 : 0;
        // One step of indent is one row height, and a row without an expand box moves in by the
        // box's width. At a row height of 20, a level 1 row starts at 40 without a box and at 20
        // with one.
        int const indent = (level + (PropertyGridMessages::hasExpandBox(row) ? 0 : 1)) * m_nRowHeight;
        int const y = top + static_cast<int>(i) * m_nRowHeight;
        row.m_Rect.SetRect(m_rectList.left + indent, y, m_rectList.right, y + m_nRowHeight);
    }
    m_layoutDirty = false;
    // Follows the placement because the selected row has just been given a new rectangle.
    if (m_pSel != nullptr && m_pSel->HasButton())
        m_pSel->AdjustButtonRect();
}
