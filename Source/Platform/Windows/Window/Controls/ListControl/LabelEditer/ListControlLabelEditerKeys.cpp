// The editor's keys: Enter and Escape end the edit, Tab and the arrows move
// it to the next cell or row.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"

#include <commctrl.h>

namespace zuq::platform::windows
{

namespace
{

// Whether a list-control edit is still possible on the control after a
// handler ran.
bool isUsable(std::shared_ptr<zuq::ui::ListControl> const& control, HWND list)
{
    // Holding the pointer keeps the control object alive but not its window, so the attachment and
    // the window are tested as well.
    return control != nullptr && control->isAttached() && control->listInterface() != nullptr &&
           IsWindow(list);
}
} // namespace

// True means the key is used up. Left and right are left to an edit box or drop-down box, where
// they move the caret.
bool ListControlLabelEditer::onKeyDown(int key)
{
    if (!assert::check(m_editor != nullptr, "No ongoing list control label edit"))
        return false;
    switch (key)
    {
    case VK_RETURN:
    case VK_ESCAPE: stopEditing(key == VK_RETURN); return true;
    case VK_TAB: return m_control != nullptr ? onTab() : false;
    case VK_LEFT:
    case VK_RIGHT: return onHorizontalArrow(key == VK_LEFT);
    case VK_UP:
    case VK_DOWN: return onVerticalArrow(key == VK_UP);
    default: return false;
    }
}

bool ListControlLabelEditer::onTab()
{
    // Ending the edit lets the control go: this call keeps its own.
    auto const control = m_control;
    HWND const list = m_list;
    // Runs the end handler and resets the members, so only the local copies are used from here on.
    // The key counts as consumed even when no further edit follows.
    stopEditing(true);
    if (!isUsable(control, list))
        return true;
    auto* const platformList = control->listInterface();
    // GetKeyState is negative while the key is down, so the argument is true for Tab alone and
    // false for Shift+Tab.
    platformList->selectNextOrPreviousItem(GetKeyState(VK_SHIFT) >= 0);
    auto const mark = platformList->getSelectionMark();
    if (!assert::check(mark.has_value(), "Unable to fetch selection mark."))
        return true;
    // The selection mark is an unsorted row, whereas beginLabelEdit takes a list position.
    beginLabelEdit(control, {}, static_cast<int>(platformList->getSortedItemIndexFromUnsorted(*mark)),
                   static_cast<int>(platformList->getActiveColumn()), InitialHorizontalScrollState::keep);
    return true;
}

// Steps through a drop list without opening it and stops at both ends: with 3 entries, right on
// index 2 changes nothing. CB_SETCURSEL sends no CBN_SELCHANGE, so stepping does not end the edit
// as choosing an entry does.
bool ListControlLabelEditer::onHorizontalArrow(bool left)
{
    if (m_type != LabelEditType::dropList)
        return false;
    auto const selected = static_cast<int>(SendMessageW(m_editor, CB_GETCURSEL, 0, 0));
    auto const count = static_cast<int>(SendMessageW(m_editor, CB_GETCOUNT, 0, 0));
    // With nothing chosen the index is -1: right picks the first entry, left does nothing.
    if (left && selected > 0)
        SendMessageW(m_editor, CB_SETCURSEL, static_cast<WPARAM>(selected - 1), 0);
    else if (!left && selected < 0)
        SendMessageW(m_editor, CB_SETCURSEL, 0, 0);
    else if (!left && selected + 1 < count)
        SendMessageW(m_editor, CB_SETCURSEL, static_cast<WPARAM>(selected) + 1, 0);
    return true;
}

bool ListControlLabelEditer::onVerticalArrow(bool up)
{
    auto* const platformList = m_control != nullptr ? m_control->listInterface() : nullptr;
    if (platformList == nullptr)
        return false;
    auto const current =
        static_cast<int>(platformList->getSortedItemIndexFromUnsorted(static_cast<std::size_t>(m_editedRow)));
    int const last = static_cast<int>(rows::count(m_list)) - 1;
    // Clamped to the list: in 5 rows, down from position 4 gives min(4, 5) = 4, the same row, and
    // so no move. In an empty list down gives -1, which the test of target below rejects.
    int const target = up ? std::max(0, current - 1) : std::min(last, current + 1);
    auto const targetRow = static_cast<int>(
        platformList->getUnsortedItemIndexFromSorted(static_cast<std::size_t>(std::max(0, target))));
    if (target >= 0 && targetRow != m_editedRow)
    {
        moveToRow(targetRow);
        return true;
    }
    // At the first or last row a combo box still consumes the key, which would otherwise change
    // its chosen entry. An edit box gets it back.
    return m_type == LabelEditType::dropList || m_type == LabelEditType::dropDown;
}

// Takes an unsorted row. The members are copied first because stopEditing lets go of the control
// and the list, and the next beginLabelEdit overwrites m_editedRow.
void ListControlLabelEditer::moveToRow(int row)
{
    auto const control = m_control;
    HWND const list = m_list;
    int const column = m_editedColumn;
    int const oldRow = m_editedRow;
    stopEditing(true);
    if (!isUsable(control, list))
        return;
    auto* const platformList = control->listInterface();
    platformList->setActiveColumn(static_cast<std::size_t>(column));
    // Positions are taken after the end handler, which may have sorted anew.
    auto const position =
        static_cast<int>(platformList->getSortedItemIndexFromUnsorted(static_cast<std::size_t>(row)));
    rows::setState(list, -1, 0, LVIS_SELECTED);
    rows::setState(list, position, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, position);
    // FALSE asks for the whole row to be shown, not just a part of it.
    if (SendMessageW(list, LVM_ISITEMVISIBLE, static_cast<WPARAM>(position), 0) == 0)
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(position), FALSE);
    RECT bounds{};
    // LVM_GETITEMRECT reads from `left` which part of the row is wanted, then overwrites the
    // rectangle.
    bounds.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&bounds));
    RECT header{};
    if (HWND const headerWindow = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)))
        GetClientRect(headerWindow, &header);
    // A row can count as visible and still lie under the header. With a header 24 high and a row
    // from 20 to 40, the list scrolls by -20 and the row moves down to 40. Without a header, the
    // limit is 0.
    if (bounds.top < header.bottom)
        SendMessageW(list, LVM_SCROLL, 0, bounds.top - bounds.bottom);
    if (beginLabelEdit(control, {}, position, column, InitialHorizontalScrollState::keep))
        return;
    // The failed start may have run the begin handler, so the list has to be tested again before
    // platformList is used.
    if (!isUsable(control, list))
        return;
    // The row above the one edited before; none above the first row.
    int const fallback =
        static_cast<int>(platformList->getSortedItemIndexFromUnsorted(static_cast<std::size_t>(oldRow))) - 1;
    if (fallback < 0)
        return;
    rows::setState(list, fallback, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, fallback);
    beginLabelEdit(control, {}, fallback, column, InitialHorizontalScrollState::keep);
}

} // namespace zuq::platform::windows
