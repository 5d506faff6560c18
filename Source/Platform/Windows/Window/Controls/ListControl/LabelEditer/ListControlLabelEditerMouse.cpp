// What reaches the cell editor from its list: clicks on cells, the editor
// windows' commands and the drop list's drawing.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/LabelEditState.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/LabelEditShared.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <commctrl.h>

#include <algorithm>

namespace zuq::platform::windows
{

namespace
{

// The widening edit box measures at most this much of its text.
constexpr int widthTextRoom = 256;

// A negative position must not get through: list view messages take -1 as every row, so the second
// call would select the whole list.
void selectGivenItemAndClearExisting(HWND list, int position)
{
    if (!assert::check(position >= 0, "Invalid row index."))
        return;
    rows::setState(list, -1, 0, LVIS_SELECTED);
    rows::setState(list, position, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, position);
}
} // namespace

// Gives the unsorted rows that a click edits together, or nothing when only the clicked cell is
// meant: Ctrl is down, at most one row is selected, the column does not allow it, or the clicked
// row is not in the selection.
std::vector<std::size_t> ListControlLabelEditer::multiRowSet(ListControlData const& data, int position,
                                                             std::size_t column) const
{
    if (GetKeyState(VK_CONTROL) < 0)
        return {};
    auto& control = *data.control;
    if (control.getSelectedItemCount() <= 1 || !data.uiList->isMultiRowEditColumn(column))
        return {};
    std::vector<std::size_t> selected;
    control.getSelectedItems(selected);
    // The selection holds unsorted rows, so the clicked position is converted before the search.
    auto const clicked = control.getUnsortedItemIndexFromSorted(static_cast<std::size_t>(position));
    if (std::find(selected.begin(), selected.end(), clicked) == selected.end())
        return {};
    return selected;
}

std::optional<bool> ListControlLabelEditer::onLeftMouseButtonDown(ListControlData const& data,
                                                                  zuq::ui::Position const& point,
                                                                  int position, int column)
{
    auto& control = *data.control;
    // Keeps the control alive through the handlers that ending or beginning an edit runs.
    auto const keep = data.uiList;
    HWND const list = data.hwnd();
    auto const clickedColumn = static_cast<std::size_t>(std::max(0, column));
    // Combo-box columns open their editor at the first click, even when another cell is being
    // edited, so they are handled before the rest.
    if (control.getNumberOfColumnsEditableViaComboBox() > 0 &&
        control.isColumnEditableViaComboBox(clickedColumn))
    {
        onComboColumnClick(data, point, position, column);
        return true;
    }
    if (isEditing(list))
    {
        auto const row = static_cast<int>(
            control.getUnsortedItemIndexFromSorted(static_cast<std::size_t>(std::max(0, position))));
        // A click on the edited cell leaves the edit running. A negative column never equals
        // m_editedColumn, so such a click ends the edit and keeps what was entered.
        if (row != m_editedRow || column != m_editedColumn)
            stopEditing(true);
        // The end handler may have destroyed the list, hence the window test before rows are
        // selected.
        if (position >= 0 && column >= 0 && clickedColumn != control.getActiveColumn() &&
            control.getItemSelectionMode() != zuq::ui::listcontrolenums::ItemSelectionMode::none &&
            IsWindow(list))
            selectGivenItemAndClearExisting(list, position);
        // The click has only ended the edit at most; the list still handles it as its own.
        return false;
    }
    if (!control.isLabelEditEnabled())
        return std::nullopt;
    auto const rows = multiRowSet(data, position, clickedColumn);
    assert::check(rows.size() != 1, "Index list should be empty if only one item is to be edited.");
    // A click on a single cell does not start an edit here; only a multi-row set goes on.
    if (rows.size() <= 1)
        return std::nullopt;
    // Another window's edit ends before this one begins.
    if (m_state->isActive())
        m_state->stop(true);
    if (beginLabelEdit(keep, rows, position, column, InitialHorizontalScrollState::save))
        return true;
    return std::nullopt;
}

void ListControlLabelEditer::onComboColumnClick(ListControlData const& data, zuq::ui::Position const& point,
                                                int position, int column)
{
    auto const keep = data.uiList;
    HWND const list = data.hwnd();
    if (m_state->isActive())
        m_state->stop(true);
    // Stopping the previous edit ran its end handler, which may have closed this list.
    if (!IsWindow(list) || !keep->isAttached())
        return;
    auto const rows = multiRowSet(data, position, static_cast<std::size_t>(std::max(0, column)));
    // A multi-row edit needs its selection left as it is; otherwise the clicked row becomes the
    // only selected one.
    if (rows.empty())
        selectGivenItemAndClearExisting(list, position);
    beginLabelEdit(keep, rows, position, column, InitialHorizontalScrollState::keep);
    // The begin handler may have refused, or the window could not be made; then there is nothing
    // to drop down.
    if (m_editor == nullptr)
        return;
    RECT cell{};
    // LVM_GETSUBITEMRECT takes the column in `top` and the wanted part in `left`, and returns the
    // rectangle in the same structure.
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&cell));
    // Only the strip one icon wide at the cell's right edge opens the list. With a right edge of
    // 200 and icons 16 wide, x from 184 to 199 does; a click further left just places the editor.
    cell.left = cell.right - static_cast<LONG>(zuq::ui::details::WindowInterfaceFactory::iconSize_().first);
    if (PtInRect(&cell, POINT{point.x, point.y}))
        SendMessageW(m_editor, CB_SHOWDROPDOWN, TRUE, 0);
}

void ListControlLabelEditer::onWmCommand(WPARAM wParam, LPARAM control, ListControlData const& data)
{
    HWND const from = reinterpret_cast<HWND>(control);
    // Menu commands carry no window, and their high word is 0, the same as BN_CLICKED, so they
    // have to be sorted out before the switch.
    if (from == nullptr)
        return;
    switch (HIWORD(wParam))
    {
    case BN_CLICKED:
        if (from == m_button && m_button != nullptr && m_control != nullptr)
        {
            // The button handler may end the edit and so reset m_control; the copy keeps the
            // control alive until the call returns.
            auto const keep = m_control;
            auto& list = *data.control;
            auto const position = list.getSortedItemIndexFromUnsorted(static_cast<std::size_t>(m_editedRow));
            zuq::ui::ListControl::ItemInfo const info{
                static_cast<std::size_t>(m_editedRow), static_cast<std::size_t>(m_editedColumn), 0, true,
                list.doesSortedRowIndexCorrespondToEmptyRecord(position)};
            keep->onLabelEditButtonClicked(info);
            // The focus went to the button with the click. It returns to the editor only if the
            // handler left the edit open.
            if (m_editor != nullptr)
                SetFocus(m_editor);
        }
        break;
    case CBN_SELCHANGE:
        // Choosing an entry ends the edit and keeps the choice.
        if (from == m_editor)
        {
            // Posted, not sent: the combo box is still inside its own notification and must not be
            // destroyed before it returns.
            PostMessageW(m_editor, WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_list), 0);
            PostMessageW(m_list, WM_SETFOCUS, 0, 0);
        }
        break;
    case EN_CHANGE:
        if (from == m_editor && m_widening)
            onEditorChanged();
        break;
    default: break;
    }
}

void ListControlLabelEditer::onEditorChanged()
{
    wchar_t text[widthTextRoom + 1] = {};
    // The count includes the terminator, so at most 256 characters are read; longer text is
    // measured by its beginning.
    GetWindowTextW(m_editor, text, widthTextRoom + 1);
    // An emptied box is as wide as its cue; without a cue (the rows held one
    // text) as wide as an empty text, so that it never shrinks to nothing.
    int const width =
        text[0] == L'\0' && m_textsDiffer
            ? m_cueWidth
            : static_cast<int>(SendMessageW(m_list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text))) +
                  labeledit::textMargin;
    RECT editor{};
    GetWindowRect(m_editor, &editor);
    RECT client{};
    GetClientRect(m_list, &client);
    POINT clientRight{client.right, 0};
    ClientToScreen(m_list, &clientRight);
    // Both sides are screen coordinates. With the editor at 500, a width of 120 and the list
    // ending at 600, 620 is too far and the box keeps its present size.
    if (editor.left + width >= clientRight.x)
        return;
    int const oldWidth = editor.right - editor.left;
    // m_x and m_y are relative to the list, unlike the screen rectangle above, which serves only
    // for sizes and the edge test.
    MoveWindow(m_editor, m_x, m_y, width, editor.bottom - editor.top, TRUE);
    if (oldWidth < width)
    {
        // The edit box scrolled its text left while it was too narrow and
        // does not scroll back when it widens: show it from its start.
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(m_editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        SendMessageW(m_editor, EM_SETSEL, 0, 0);
        SendMessageW(m_editor, EM_SETSEL, start, end);
    }
    if (oldWidth <= width)
        return;
    // A narrower box uncovers part of the list. Shrinking from 120 to 90 at x 100 repaints from
    // 190 to 221, one pixel past the old edge.
    RECT const strip{m_x + width, m_y - 1, m_x + oldWidth + 1, m_y + (editor.bottom - editor.top) + 1};
    InvalidateRect(m_list, &strip, TRUE);
    // Paints the uncovered strip at once instead of waiting for the message queue to run empty.
    UpdateWindow(m_list);
}

// The list's owner-draw records come through here too; false hands back those that do not belong
// to the combo box being edited.
bool ListControlLabelEditer::onOwnerDraw(OwnerDrawData const& ownerDrawData)
{
    DRAWITEMSTRUCT const* const item = ownerDrawData.drawItem();
    if (item == nullptr || m_editor == nullptr || item->hwndItem != m_editor ||
        (m_type != LabelEditType::dropList && m_type != LabelEditType::dropDown))
        return false;
    bool const selected = (item->itemState & ODS_SELECTED) != 0;
    int const fill = selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(fill));
    SetBkColor(item->hDC, GetSysColor(fill));
    SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    auto const length = SendMessageW(m_editor, CB_GETLBTEXTLEN, item->itemID, 0);
    // An item of -1 is a combo box with nothing to show. Its background is already painted by now,
    // so the record still counts as drawn.
    if (static_cast<int>(item->itemID) < 0 || length <= 0)
        return true;
    // CB_GETLBTEXT also writes a terminator, which the reported length leaves out.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    auto const copied =
        SendMessageW(m_editor, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
    // Tabs in an entry are expanded at the default stops, since no stops are passed.
    TabbedTextOutW(item->hDC, item->rcItem.left, item->rcItem.top, text.c_str(),
                   static_cast<int>(std::max<LRESULT>(copied, 0)), 0, nullptr, 0);
    return true;
}

} // namespace zuq::platform::windows
