/*
 * Switches the grid's display options and applies some operations to its rows. Settings that
 * change where things go end in invalidateLayout, so the work waits for the next layout; settings
 * that change only the look just repaint an existing window.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <commctrl.h>

#include <algorithm>

void CMFCPropertyGridCtrl::SetAlphabeticMode(BOOL alphabetic)
{
    if (m_bAlphabeticMode == alphabetic)
        return;
    // The edit is ended while its row still has its place in the old order.
    EndEditItem(TRUE);
    m_bAlphabeticMode = alphabetic;
    // The old offset would point at unrelated rows in the new order, so the list starts at its
    // top.
    m_nVertScrollOffset = 0;
    m_displayDirty = true;
    invalidateLayout();
}

void CMFCPropertyGridCtrl::SetVSDotNetLook(BOOL on)
{
    m_bVSDotNetLook = on;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL mark, BOOL redraw)
{
    m_bMarkModifiedProperties = mark;
    if (redraw && m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::ResetOriginalValues(BOOL redraw)
{
    // Calls the top-level rows only; what happens to their sub-items is up to ResetOriginalValue.
    for (CMFCPropertyGridProperty* property : m_lstProps)
        property->ResetOriginalValue();
    if (redraw && m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL enable, std::wstring const& leftColumn,
                                            std::wstring const& rightColumn)
{
    m_bHeaderCtrl = enable;
    // The texts are stored first because pszText points into these members. Without a header
    // window they are just kept.
    m_strHeaderLeft = leftColumn;
    m_strHeaderRight = rightColumn;
    if (m_wndHeader.m_hWnd != nullptr)
        for (int item = 0; item < 2; ++item)
        {
            HDITEMW header{};
            header.mask = HDI_TEXT;
            header.pszText = const_cast<wchar_t*>((item == 0 ? m_strHeaderLeft : m_strHeaderRight).c_str());
            m_wndHeader.SendMessage(HDM_SETITEMW, static_cast<WPARAM>(item),
                                    reinterpret_cast<LPARAM>(&header));
        }
    // Showing or hiding the header window is left to AdjustLayout, which also reserves its height.
    invalidateLayout();
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL enable)
{
    m_bDescriptionArea = enable;
    invalidateLayout();
}

void CMFCPropertyGridCtrl::SetLeftColumnWidth(int width)
{
    // Negative widths become 0, which OnSize reads as not set and replaces with half the client
    // width.
    m_nLeftColumnWidth = std::max(0, width);
    invalidateLayout();
}

// Walks the whole tree with its own stack, so rows inside collapsed groups are reached too. Rows
// without sub-items are skipped.
void CMFCPropertyGridCtrl::ExpandAll(BOOL expand)
{
    std::vector<CMFCPropertyGridProperty*> pending(m_lstProps.begin(), m_lstProps.end());
    while (!pending.empty())
    {
        CMFCPropertyGridProperty* const property = pending.back();
        pending.pop_back();
        if (property->GetSubItemsCount() > 0)
            property->Expand(expand);
        pending.insert(pending.end(), property->m_lstSubItems.begin(), property->m_lstSubItems.end());
    }
}
