// The line between rows that shows where dragged data would be dropped in a
// list view.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Platform/Windows/Window/Controls/Utils/DropLine.h"

namespace zuq::platform::windows
{
namespace
{

// One per thread: lists on two UI threads never share a line.
utils::DropLine& dropLine()
{
    thread_local utils::DropLine line;
    return line;
}

RECT rowBounds(HWND list, int row)
{
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    return bounds;
}

} // namespace

std::optional<std::pair<std::size_t, bool>>
ListControlImpl::getDropInsertRow(HWND list, std::optional<zuq::ui::Position> const& position)
{
    POINT point{};
    if (position)
        point = {position->x, position->y};
    else if (!GetCursorPos(&point) || !ScreenToClient(list, &point))
        return std::nullopt;
    LVHITTESTINFO hit{};
    hit.pt = point;
    int const row =
        static_cast<int>(SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (row < 0)
        return std::nullopt;
    RECT const bounds = rowBounds(list, row);
    bool const after = point.y > bounds.top + (bounds.bottom - bounds.top) / 2;
    return std::pair{static_cast<std::size_t>(row), after};
}

void ListControlImpl::drawDropIndicatorLine(HWND list, std::optional<zuq::ui::Position> const& position)
{
    if (auto const drop = getDropInsertRow(list, position))
        drawLine(static_cast<int>(drop->first), drop->second, list);
    else
        clearLine(list);
}

void ListControlImpl::drawLine(int row, bool after, HWND list)
{
    RECT const bounds = rowBounds(list, row);
    int const y = after ? bounds.bottom : bounds.top;
    utils::DropLine& line = dropLine();
    // No flicker while the cursor stays in one half of a row.
    if (line.y == y)
        return;
    line.clear(list);
    line.draw(list, y, getRowWidth(list));
}

void ListControlImpl::clearLine(HWND list)
{
    dropLine().clear(list);
}

int ListControlImpl::getRowWidth(HWND list)
{
    auto const header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    int const columns =
        header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    return width;
}

} // namespace zuq::platform::windows
