// Rows: the view type, the row count, inserting, deleting and redrawing.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"

#include <algorithm>
#include <ranges>

namespace zuq::platform::windows
{

namespace
{

// Rows [first, target) are to be inserted.
struct RowsToInsert
{
    std::size_t first;
    std::size_t target;
};

// Deletes every row of a sorted list, or of one asked for no rows, which
// then start afresh; answers whether rows are to be inserted for `count`
// rows: always after such a start, otherwise when the list has fewer rows
// than asked (its empty record included).
bool clearRowsOrCheckGrowth(HWND list, zuq::ui::ListControlInterface const& control, std::size_t count,
                            bool emptyRecord)
{
    if (control.isSortColumnActive() || count == 0)
    {
        SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
        return true;
    }
    return static_cast<int>(count + (emptyRecord ? 1 : 0)) - static_cast<int>(rows::count(list)) > 0;
}

// Makes room for `count` rows: a trailing empty record is deleted, to be
// inserted again after them.
RowsToInsert prepareGrowth(HWND list, std::size_t count, bool emptyRecord)
{
    auto const n = rows::count(list);
    RowsToInsert rowsToInsert{n, count};
    if (emptyRecord)
    {
        if (n > 0)
        {
            SendMessageW(list, LVM_DELETEITEM, n - 1, 0);
            rowsToInsert.first = n - 1;
        }
        rowsToInsert.target = count + 1;
    }
    SendMessageW(list, LVM_SETITEMCOUNT, rowsToInsert.target, 0);
    return rowsToInsert;
}

void deleteRowsFrom(HWND list, std::size_t count)
{
    while (rows::count(list) > count)
        SendMessageW(list, LVM_DELETEITEM, rows::count(list) - 1, 0);
}

} // namespace

bool ListControlImpl::isAttached(ListControlData const& data)
{
    return assert::check(data.handle.isValid(), "Not attached to a list control.");
}

void ListControlImpl::insertCallbackRow(HWND list, int position, bool groupCallback, WNDPROC direct)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | (groupCallback ? LVIF_GROUPID : 0u);
    item.iItem = position;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = position;
    item.iGroupId = I_GROUPIDCALLBACK;
    rows::send(list, direct, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void ListControlImpl::setViewType(ViewType type, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    if (data.rows != nullptr)
        data.rows->markStale();
    auto const style = static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE));
    switch (type)
    {
    case ViewType::report:
    {
        SetWindowLongPtrW(list, GWL_STYLE, style | LVS_REPORT);
        SetWindowLongPtrW(list, GWL_STYLE, style | LVS_REPORT | LVS_OWNERDRAWFIXED);
        // The list view measures its owner-drawn rows again only when it is resized.
        if (data.uiList != nullptr && data.uiList->hasInterface())
        {
            auto& window = data.uiList->getInterface();
            auto const placement = window.getPlacement();
            window.setSize(placement.width + 1, placement.height + 1);
            window.setSize(placement.width, placement.height);
        }
        break;
    }
    case ViewType::icon:
        SetWindowLongPtrW(list, GWL_STYLE, style & ~static_cast<DWORD>(LVS_REPORT | LVS_OWNERDRAWFIXED));
        break;
    default: SetWindowLongPtrW(list, GWL_STYLE, style); break;
    }
}

std::size_t ListControlImpl::iNoItems(ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    auto const count = rows::count(data.hwnd());
    return count >= 1 && data.control->hasEmptyRecordAtEnd() ? count - 1 : count;
}

bool ListControlImpl::isVirtual(ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    return (GetWindowLongPtrW(data.hwnd(), GWL_STYLE) & LVS_OWNERDATA) != 0;
}

void ListControlImpl::vNoItemsSet(std::size_t count, std::size_t totalWidth, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    auto& control = *data.control;
    bool const popup = (GetWindowLongPtrW(list, GWL_STYLE) & WS_POPUP) != 0;
    if (popup && count != 0)
        setPopupControlHeightFromItemCount(count, data);
    if (totalWidth == 0)
        for (auto const width : columnWidthsGet(data))
            totalWidth += width;
    if (data.rows != nullptr)
        data.rows->markStale();

    if (isVirtual(data))
    {
        control.enableSorting(false);
        rows::clearSelectionAndFocus(list);
        SendMessageW(list, LVM_SETITEMCOUNT, count, 0);
    }
    else
    {
        bool const emptyRecord = control.hasEmptyRecordAtEnd();
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        data.uiList->onUpdateStart();
        bool const grow = clearRowsOrCheckGrowth(list, control, count, emptyRecord);
        bool const groups = isGroupViewEnabled(data);
        std::size_t first = count;
        if (grow)
        {
            auto const inserted = prepareGrowth(list, count, emptyRecord);
            first = inserted.first;
            // Straight to the list view: its subclass has nothing to do with
            // thousands of inserts. In group view each row asks for its
            // group, the empty record too.
            for (std::size_t row = inserted.first; row < inserted.target; ++row)
                insertCallbackRow(list, static_cast<int>(row), groups, data.direct);
        }
        else
        {
            deleteRowsFrom(list, count);
            if (emptyRecord)
                insertCallbackRow(list, static_cast<int>(count), false);
        }
        for (std::size_t row = 0; row < first; ++row)
            rows::setState(list, static_cast<int>(row), 0, LVIS_SELECTED | LVIS_FOCUSED);
        data.uiList->onUpdateEnd();
        RECT client{};
        GetClientRect(list, &client);
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        assert::check(client.left <= client.right, "Invalid rectangle");
        vStretchLastColumnToWidth(totalWidth, static_cast<std::size_t>(client.right - client.left), data);
    }
    if (control.isSortColumnActive() && control.getSortColumn() < iNoColumns(data))
        control.performSort(control.getSortColumn());
}

void ListControlImpl::setPopupControlHeightFromItemCount(std::size_t count, ListControlData const& data)
{
    HWND const list = data.hwnd();
    assert::check((GetWindowLongPtrW(list, GWL_STYLE) & WS_POPUP) != 0,
                  "Only to be called for popup controls.");
    if (!data.uiList->hasInterface())
        return;
    auto& window = data.uiList->getInterface();
    auto const shown = count + (data.control->hasEmptyRecordAtEnd() ? 1 : 0);
    auto const needed = SendMessageW(list, LVM_APPROXIMATEVIEWRECT, shown, MAKELPARAM(-1, -1));
    unsigned height = HIWORD(static_cast<DWORD>(needed));
    auto const position = window.getPositionOnScreen();
    if (HMONITOR monitor = MonitorFromPoint(POINT{position.x, position.y}, MONITOR_DEFAULTTONULL))
    {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (GetMonitorInfoW(monitor, &info) && info.rcWork.bottom > position.y)
            height = std::min(height, static_cast<unsigned>(info.rcWork.bottom - position.y));
    }
    window.setSize(window.getPlacement().width, height);
}

void ListControlImpl::vItemInsert(std::size_t row, bool resort, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    if (isVirtual(data))
    {
        SendMessageW(list, LVM_SETITEMCOUNT, rows::count(list) + 1, 0);
        return;
    }
    // Never behind the empty record: it stays the last row.
    auto const at = std::min(row, iNoItems(data));
    renumberRows({}, at, data);
    insertCallbackRow(list, static_cast<int>(at), false);
    if (data.rows != nullptr)
        data.rows->markStale();
    if (resort && data.control->isSortColumnActive())
        data.control->performSort(data.control->getSortColumn());
}

void ListControlImpl::vItemsDelete(std::vector<std::size_t> const& rowsToDelete, ListControlData const& data)
{
    if (rowsToDelete.empty() || !isAttached(data))
        return;
    HWND const list = data.hwnd();
    if (isVirtual(data))
    {
        auto const count = rows::count(list);
        SendMessageW(list, LVM_SETITEMCOUNT, count - std::min(count, rowsToDelete.size()), 0);
        return;
    }
    auto const mark = static_cast<int>(SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0));
    auto const n = iNoItems(data);
    std::vector<std::pair<std::size_t, std::size_t>> positions; // {position, unsorted row}
    positions.reserve(rowsToDelete.size());
    for (auto const row : rowsToDelete)
    {
        // The empty record and rows that do not exist are not deleted.
        if (!assert::check(row < n, "Invalid index."))
            continue;
        if (auto const position = findPosition(row, data))
            positions.emplace_back(*position, row);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<std::size_t> deleted;
    deleted.reserve(positions.size());
    for (auto const& [position, row] : std::views::reverse(positions))
    {
        SendMessageW(list, LVM_DELETEITEM, position, 0);
        deleted.push_back(row);
    }
    std::sort(deleted.begin(), deleted.end());
    renumberRows(deleted, std::nullopt, data);
    if (data.rows != nullptr)
        data.rows->markStale();
    auto const remaining = static_cast<int>(rows::count(list));
    if (mark >= 0 && remaining >= 1)
    {
        int const target = std::min(mark, remaining - 1);
        rows::setState(list, target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void ListControlImpl::renumberRows(std::vector<std::size_t> const& deleted,
                                   std::optional<std::size_t> inserted, ListControlData const& data)
{
    HWND const list = data.hwnd();
    // Only item data changes: the list view's change notifications of it
    // name no selection and are not handed on, as inside any update.
    bool const ownUpdate = data.uiList != nullptr && !data.uiList->isInUpdate();
    if (ownUpdate)
        data.uiList->onUpdateStart();
    zuq::ScopeGuard const endUpdate(
        [&]
        {
            if (ownUpdate)
                data.uiList->onUpdateEnd();
        });
    auto const count = static_cast<int>(rows::count(list));
    for (int position = 0; position < count; ++position)
    {
        auto const old = rows::itemData(list, position, data.direct);
        auto const renumbered =
            inserted ? (old >= *inserted ? old + 1 : old)
                     : old - static_cast<std::size_t>(std::lower_bound(deleted.begin(), deleted.end(), old) -
                                                      deleted.begin());
        if (renumbered != old)
            rows::setItemData(list, position, renumbered, data.direct);
    }
}

void ListControlImpl::vAllItemsDelete(ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    if (data.rows != nullptr)
        data.rows->markStale();
    if (isVirtual(data))
    {
        SendMessageW(list, LVM_SETITEMCOUNT, 0, 0);
        return;
    }
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    if (data.control->hasEmptyRecordAtEnd())
        insertCallbackRow(list, 0, false);
}

void ListControlImpl::vItemRedraw(std::size_t row, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    auto const position = findPosition(row, data);
    if (!position)
        return;
    SendMessageW(data.hwnd(), LVM_REDRAWITEMS, *position, static_cast<LPARAM>(*position));
    UpdateWindow(data.hwnd());
}

void ListControlImpl::vAllItemsRedraw(ListControlData const& data)
{
    if (!isAttached(data))
        return;
    SendMessageW(data.hwnd(), LVM_REDRAWITEMS, 0, static_cast<LPARAM>(rows::count(data.hwnd())));
    UpdateWindow(data.hwnd());
}

bool ListControlImpl::boItemEnsureVisible(std::size_t row, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    auto const position = findPosition(row, data);
    return position && SendMessageW(data.hwnd(), LVM_ENSUREVISIBLE, *position, FALSE) != 0;
}

} // namespace zuq::platform::windows
