/*
 * Turns keyboard input, focus changes and resizing into selection moves, expansion and edits.
 * While an edit is open, PreTranslateMessage hands the editor's keys to translateEditorKey;
 * without one, OnKeyDown and OnChar act on the selected row. Both routes end in EditItem and
 * EndEditItem, which may run handlers, so a row that is used afterwards is guarded by its lifetime
 * token.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Controls/ComboBox.h"
#include "Mfc/PropertyGrid/PropertyGridMessages.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

BOOL CMFCPropertyGridCtrl::PreTranslateMessage(MSG* message)
{
    if (message == nullptr)
        return FALSE;
    if (message->message == WM_MOUSEMOVE && message->hwnd == m_hWnd)
    {
        if (m_ToolTip.m_hWnd != nullptr)
            m_ToolTip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
        // A zero wParam means that no mouse button, Ctrl or Shift is down, so tooltips are not
        // tracked during a drag.
        if (message->wParam == 0)
            TrackToolTip(PropertyGridMessages::cursorIn(m_hWnd));
        return FALSE;
    }
    bool const key = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
    // From here on the message must belong to an open edit; translateEditorKey relies on m_pSel
    // being set.
    if (m_pSel == nullptr || !m_pSel->m_bInPlaceEdit || !isEditorWindow(message->hwnd))
        return FALSE;
    // This matters when the edit is still open after the key, for example because the row refused
    // the value.
    if (message->message == WM_CHAR)
        // Enter and Escape were handled as keys: no beep from the edit.
        return message->wParam == VK_RETURN || message->wParam == VK_ESCAPE;
    if (!key)
        return FALSE;
    return translateEditorKey(message->wParam, message->message == WM_SYSKEYDOWN);
}

// TRUE means the key is used up, FALSE lets the editor have it. Enter commits, Escape closes
// without taking the value, and Tab is left to the row.
BOOL CMFCPropertyGridCtrl::translateEditorKey(WPARAM key, bool alt)
{
    CComboBox* const combo = m_pSel->m_pWndCombo;
    bool const dropped = combo != nullptr && combo->GetDroppedState();
    switch (key)
    {
    // An open list takes Enter and Escape itself, to choose or close.
    case VK_RETURN: return dropped ? FALSE : (EndEditItem(TRUE), TRUE);
    case VK_ESCAPE: return dropped ? FALSE : (EndEditItem(FALSE), TRUE);
    case VK_TAB: return m_pSel->OnActivateByTab();
    case VK_F4:
        // F4 opens a closed list through the row's button; with the list already open, the key
        // goes on to the combo box.
        if (combo == nullptr || !dropped)
            m_pSel->OnClickButton(CPoint(m_pSel->m_rectButton.left, m_pSel->m_rectButton.top));
        return combo == nullptr || !dropped;
    case VK_DOWN:
        if (!alt || dropped)
            return FALSE;
        m_pSel->OnClickButton(CPoint(m_pSel->m_rectButton.left, m_pSel->m_rectButton.top));
        return TRUE;
    default: return FALSE;
    }
}

// Moves by delta rows and stops at either end. With no displayed selection the start lies just
// outside the list: in 5 rows, +1 counts from -1 and gives row 0, while -1 counts from 5 and gives
// row 4. Home and End pass the whole row count and rely on the same clamping.
void CMFCPropertyGridCtrl::moveSelection(int delta)
{
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    if (rows.empty())
        return;
    auto const found = std::find(rows.begin(), rows.end(), m_pSel);
    int const current = found == rows.end() ? (delta > 0 ? -1 : static_cast<int>(rows.size()))
                                            : static_cast<int>(found - rows.begin());
    int const target = std::clamp(current + delta, 0, static_cast<int>(rows.size()) - 1);
    CMFCPropertyGridProperty* const row = rows[static_cast<std::size_t>(target)];
    std::weak_ptr<void> const alive = row->getLifetime();
    SetCurSel(row);
    // A selection handler may have deleted the row or selected another, and then there is nothing
    // to scroll to.
    if (!alive.expired() && m_pSel == row)
        EnsureVisible(row);
}

void CMFCPropertyGridCtrl::toggleExpanded(CMFCPropertyGridProperty* property)
{
    if (property != nullptr && property->GetSubItemsCount() > 0)
        property->Expand(!property->IsExpanded());
}

void CMFCPropertyGridCtrl::OnKeyDown(UINT key, UINT, UINT)
{
    // Brings the page size and the button rectangles read below up to date.
    ensureLayout();
    bool const alt = GetKeyState(VK_MENU) < 0;
    CMFCPropertyGridProperty* const row = m_pSel;
    bool const expandable = row != nullptr && row->GetSubItemsCount() > 0;
    switch (key)
    {
    case VK_UP: moveSelection(-1); break;
    case VK_DOWN:
        if (alt && row != nullptr && row->HasButton() && EditItem(row))
            row->OnClickButton(CPoint(row->m_rectButton.left, row->m_rectButton.top));
        else if (!alt)
            moveSelection(1);
        break;
    case VK_HOME: moveSelection(-static_cast<int>(displayedRows().size())); break;
    case VK_END: moveSelection(static_cast<int>(displayedRows().size())); break;
    // A page step is one row short of the page, so one row stays in sight: a page of 10 moves by
    // 9. It is at least 1 for very low grids.
    case VK_PRIOR: moveSelection(-std::max(1, m_nVertScrollPage - 1)); break;
    case VK_NEXT: moveSelection(std::max(1, m_nVertScrollPage - 1)); break;
    case VK_LEFT:
        // Left first collapses an open row; on a closed row or one without children it goes up to
        // the parent.
        if (expandable && row->IsExpanded())
            row->Expand(FALSE);
        else if (row != nullptr && row->m_pParent != nullptr)
            SetCurSel(row->m_pParent);
        break;
    case VK_RIGHT:
        if (expandable && !row->IsExpanded())
            row->Expand(TRUE);
        break;
    case VK_RETURN:
        // Enter toggles a plain group, but edits a value list, whose row has a value of its own.
        if (expandable && row->IsGroup() && !row->IsValueList())
            toggleExpanded(row);
        else if (row != nullptr)
            EditItem(row);
        break;
    case VK_F2:
        if (row != nullptr)
            EditItem(row);
        break;
    case VK_TAB: leaveByTab(GetKeyState(VK_SHIFT) < 0); break;
    case VK_F4:
        if (row != nullptr && row->HasButton() && EditItem(row))
            row->OnClickButton(CPoint(row->m_rectButton.left, row->m_rectButton.top));
        break;
    default: break;
    }
}

void CMFCPropertyGridCtrl::OnChar(UINT character)
{
    // Control characters (Enter, Escape, Backspace ...) start nothing.
    if (character < L' ' || m_pSel == nullptr || m_pSel->IsGroup())
        return;
    CMFCPropertyGridProperty* const row = m_pSel;
    std::weak_ptr<void> const alive = row->getLifetime();
    EditItem(row);
    // A row that opens no editor may still take the character itself.
    if (!alive.expired())
        row->PushChar(character);
}

void CMFCPropertyGridCtrl::OnSize(UINT, int cx, int)
{
    // Zero stands for a width not yet set, so the first size splits the client in half: 300 gives
    // 150. Later sizes keep the width.
    if (m_nLeftColumnWidth == 0)
        m_nLeftColumnWidth = cx / 2;
    // The edit is ended before the rows move, while its editors still match the row's rectangle.
    EndEditItem(TRUE);
    AdjustLayout();
}

void CMFCPropertyGridCtrl::OnSetFocus()
{
    m_bFocused = TRUE;
    if (m_pSel != nullptr)
        m_pSel->Redraw();
}

void CMFCPropertyGridCtrl::OnKillFocus(HWND newFocus)
{
    m_bFocused = FALSE;
    m_IPToolTip.Deactivate();
    // When the focus goes to the row's own editor, the row does not need repainting.
    if (m_pSel != nullptr && !isEditorWindow(newFocus))
        m_pSel->Redraw();
}

void CMFCPropertyGridCtrl::OnDestroy()
{
    m_IPToolTip.Deactivate();
    // A reap message still in the queue would not reach a destroyed window, so the parked editors
    // are destroyed here.
    destroyRetiredEditors();
    // Whichever object handles the tooltip window now, it goes with the grid.
    if (m_ToolTip.m_hWnd != nullptr && IsWindow(m_ToolTip.m_hWnd))
        ::DestroyWindow(m_ToolTip.m_hWnd);
}
