// Selecting and deselecting rows from code, and reading the selection.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"

#include <algorithm>

namespace zuq::platform::windows
{

namespace
{
bool s_selectInProgress = false;
} // namespace

zuq::ScopeGuard ListControlImpl::markSelectInProgress()
{
    s_selectInProgress = true;
    return zuq::ScopeGuard([] { s_selectInProgress = false; });
}

bool ListControlImpl::isSelectInProgress()
{
    return s_selectInProgress;
}

void ListControlImpl::vSelect(std::vector<std::size_t> const& rowsToSelect, bool clear, bool focus,
                              ListControlData const& data)
{
    if (rowsToSelect.empty() || !isAttached(data))
        return;
    auto const guard = markSelectInProgress();
    HWND const list = data.hwnd();
    auto const n = iNoItems(data);
    if (clear)
        rows::clearSelectionAndFocus(list);
    std::optional<std::size_t> last;
    for (auto const row : rowsToSelect)
    {
        // A row that does not exist is skipped: in a sorted list its lookup
        // would name position 0.
        if (!assert::check(row < n, "Invalid index."))
            continue;
        last = findPosition(row, data);
        if (last)
            rows::setState(list, static_cast<int>(*last), LVIS_SELECTED, LVIS_SELECTED);
    }
    if (!last)
        return;
    if (focus && rowsToSelect.size() == 1)
        rows::setState(list, static_cast<int>(*last), LVIS_FOCUSED, LVIS_FOCUSED);
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(*last));
    SendMessageW(list, LVM_ENSUREVISIBLE, *last, FALSE);
}

bool ListControlImpl::boSelectOrDeselectItemRange(std::size_t first, std::size_t last, bool select,
                                                  bool clear, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    auto const guard = markSelectInProgress();
    HWND const list = data.hwnd();
    if (select && clear)
        rows::clearSelectionAndFocus(list);
    UINT const state = select ? LVIS_SELECTED : 0;
    auto const n = iNoItems(data);
    if (first == 0 && n > 0 && last == n - 1)
    {
        rows::setState(list, -1, state, LVIS_SELECTED);
        // The empty record is no item: it stays unselected.
        if (select && data.control->hasEmptyRecordAtEnd())
            rows::setState(list, static_cast<int>(n), 0, LVIS_SELECTED);
        SendMessageW(list, LVM_SETSELECTIONMARK, 0, -1);
    }
    else
    {
        for (auto row = first; row <= last && row < n; ++row)
            if (auto const position = findPosition(row, data))
                rows::setState(list, static_cast<int>(*position), state, LVIS_SELECTED);
    }
    if (select)
        if (auto const position = findPosition(std::min(last, n == 0 ? 0 : n - 1), data))
            SendMessageW(list, LVM_ENSUREVISIBLE, *position, FALSE);
    return true;
}

void ListControlImpl::vSelectGroup(int groupId, bool clear, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    auto const n = iNoItems(data);
    if (clear)
        rows::clearSelectionAndFocus(list);
    auto const& groupEvent = data.uiList->rowGroupEvent;
    if (!groupEvent.hasHandlers())
        return;
    bool first = true;
    for (std::size_t position = 0; position < n; ++position)
    {
        auto const row = getUnsortedItemIndexFromSorted(position, data);
        if (groupEvent.fireOr(0, row) != groupId)
            continue;
        rows::setState(list, static_cast<int>(position), LVIS_SELECTED, LVIS_SELECTED);
        SendMessageW(list, LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(position));
        if (first)
            SendMessageW(list, LVM_ENSUREVISIBLE, position, FALSE);
        first = false;
    }
}

void ListControlImpl::vDeselect(std::vector<std::size_t> const& rowsToDeselect, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    auto const n = iNoItems(data);
    for (auto const row : rowsToDeselect)
    {
        if (!assert::check(row < n, "Invalid index."))
            continue;
        if (auto const position = findPosition(row, data))
            rows::setState(data.hwnd(), static_cast<int>(*position), 0, LVIS_SELECTED);
    }
}

std::size_t ListControlImpl::iNoSelectedItems(ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    return static_cast<std::size_t>(SendMessageW(data.hwnd(), LVM_GETSELECTEDCOUNT, 0, 0));
}

std::size_t ListControlImpl::iSelectedItemsGet(std::vector<std::size_t>& selected,
                                               ListControlData const& data)
{
    selected.clear();
    if (!isAttached(data))
        return 0;
    HWND const list = data.hwnd();
    bool const translate = !isVirtual(data) && data.control->isSortColumnActive();
    auto position =
        static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    while (position >= 0)
    {
        selected.push_back(translate ? rows::itemData(list, position) : static_cast<std::size_t>(position));
        position = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, position, LVNI_SELECTED));
    }
    std::sort(selected.begin(), selected.end());
    return selected.size();
}

std::optional<std::size_t> ListControlImpl::iSelectionMark(ListControlData const& data)
{
    if (!isAttached(data))
        return std::nullopt;
    auto const mark = SendMessageW(data.hwnd(), LVM_GETSELECTIONMARK, 0, 0);
    if (mark < 0)
        return std::nullopt;
    return getUnsortedItemIndexFromSorted(static_cast<std::size_t>(mark), data);
}

bool ListControlImpl::isItemSelected(std::size_t position, WindowHandle const& handle)
{
    LVITEMW item{};
    item.mask = LVIF_STATE;
    item.iItem = static_cast<int>(position);
    item.stateMask = LVIS_SELECTED;
    if (!SendMessageW(handle.get(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return false;
    return (item.state & LVIS_SELECTED) != 0;
}

} // namespace zuq::platform::windows
