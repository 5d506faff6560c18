// Cells: moving the active cell, hit tests and cell rectangles.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace zuq::platform::windows
{

namespace
{
// Display position → data index; the identity without a header object.
std::vector<std::size_t> displayOrder(ListControlData const& data, std::size_t count)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto const& header = data.uiList->getHeader();
    if (header == nullptr || header->headerInterface() == nullptr)
        return order;
    for (std::size_t position = 0; position < count; ++position)
        order[position] = header->getUnorderedColumnIndexFromOrdered(position);
    return order;
}

int columnWidth(HWND list, std::size_t column)
{
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
}

// A cell: its place in the shown column order, and its row.
struct Cell
{
    std::size_t position;
    int row;
};

// The next (or previous) cell, on to the next (previous) row at a row's end;
// none past either end of the list.
std::optional<Cell> stepCell(Cell cell, bool next, std::size_t columns, int rowCount)
{
    if (next)
    {
        if (cell.position + 1 < columns)
            return Cell{cell.position + 1, cell.row};
        if (cell.row >= rowCount - 1)
            return std::nullopt;
        return Cell{0, cell.row + 1};
    }
    if (cell.position > 0)
        return Cell{cell.position - 1, cell.row};
    if (cell.row >= 1)
        return Cell{columns - 1, cell.row - 1};
    return std::nullopt;
}
} // namespace

void ListControlImpl::vColumnNextOrPrevSelect(bool next, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    auto const rowCount = static_cast<int>(rows::count(list));
    if (rowCount == 0)
        return;
    auto const n = iNoColumns(data);
    if (n == 0)
        return;
    // The movement follows the columns as they are shown, and skips hidden
    // (zero-width) columns.
    auto const order = displayOrder(data, n);
    auto const active = data.control->getActiveColumn();
    auto const found = std::find(order.begin(), order.end(), active);
    auto position = static_cast<std::size_t>(found != order.end() ? found - order.begin() : 0);
    int mark = static_cast<int>(SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0));
    int const startMark = mark;
    auto accepted = position;
    auto const visible = [&](std::size_t p) { return columnWidth(list, order[p]) != 0; };
    if (mark >= 0)
    {
        Cell candidate{position, mark};
        // At most one full pass over the cells of two rows.
        for (std::size_t step = 0; step < 2 * n + 1; ++step)
        {
            auto const moved = stepCell(candidate, next, n, rowCount);
            if (!moved)
                break;
            candidate = *moved;
            if (visible(candidate.position))
            {
                accepted = candidate.position;
                mark = candidate.row;
                break;
            }
        }
    }
    data.control->setActiveColumn(order[accepted]);
    if (mark != startMark)
    {
        // The row is selected by the keyboard's move, not by a click: the
        // cell under the mouse must not become the active one.
        auto const guard = markSelectInProgress();
        rows::setState(list, -1, 0, LVIS_SELECTED);
        rows::setState(list, mark, LVIS_SELECTED, LVIS_SELECTED);
        rows::setState(list, mark, LVIS_FOCUSED, LVIS_FOCUSED);
        SendMessageW(list, LVM_SETSELECTIONMARK, 0, mark);
        if (mark > 0)
            SendMessageW(list, LVM_UPDATE, mark - 1, 0);
        SendMessageW(list, LVM_UPDATE, mark, 0);
        if (mark < rowCount - 1)
            SendMessageW(list, LVM_UPDATE, mark + 1, 0);
    }
    if (mark >= 0)
        SendMessageW(list, LVM_UPDATE, mark, 0);
}

bool ListControlImpl::boItemHorizontalPixelPosGet(std::size_t column, int& x, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    // The scroll position is the origin in every list: the position of a
    // row would not move with a list that has too few rows to scroll.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    int origin = 0;
    if (GetScrollInfo(data.hwnd(), SB_HORZ, &info))
        origin = -info.nPos;
    int sum = 0;
    for (std::size_t c = 0; c < column; ++c)
        sum += columnWidth(data.hwnd(), c);
    x = origin + sum;
    return true;
}

bool ListControlImpl::getItemFromPoint(zuq::ui::Position const& position, std::size_t& row,
                                       std::size_t& column, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    LVHITTESTINFO hit{};
    hit.pt = POINT{position.x, position.y};
    if (SendMessageW(data.hwnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0)
        return false;
    if (SendMessageW(data.hwnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0)
        return false;
    row = static_cast<std::size_t>(hit.iItem);
    if (data.control->isSortColumnActive())
        row = getUnsortedItemIndexFromSorted(row, data);
    column = static_cast<std::size_t>(std::max(0, hit.iSubItem));
    return true;
}

zuq::ui::Rectangle ListControlImpl::getItemRectangle(std::size_t row, std::size_t column,
                                                     ListControlData const& data)
{
    if (!isAttached(data))
        return {};
    HWND const list = data.hwnd();
    HWND const header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    auto const columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    if (!assert::check(static_cast<int>(column) < columns, "Column index out of range."))
        return {};
    if (!assert::check(static_cast<int>(row) < static_cast<int>(rows::count(list)),
                       "Row index out of range."))
        return {};
    auto const position = findPosition(row, data);
    if (!position)
        return {};
    RECT rect{};
    rect.top = static_cast<LONG>(column);
    rect.left = LVIR_LABEL;
    if (!SendMessageW(list, LVM_GETSUBITEMRECT, *position, reinterpret_cast<LPARAM>(&rect)))
        return {};
    return zuq::ui::Rectangle{rect.left, rect.right, rect.top, rect.bottom};
}

} // namespace zuq::platform::windows
