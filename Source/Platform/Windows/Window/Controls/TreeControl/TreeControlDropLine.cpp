// The drop line that drag-and-drop feedback draws between items: one line
// for every tree view of the process, since only one drag runs at a time.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

struct DropLine
{
    RECT rectangle{};
    int y = 0;
    bool drawn = false;
};

DropLine& dropLine()
{
    static DropLine line;
    return line;
}

} // namespace

std::optional<std::pair<HTREEITEM, bool>>
TreeControlImpl::getDropInsertNode(HWND hwnd, std::optional<zuq::ui::Position> position)
{
    POINT point{};
    if (position.has_value())
        point = {position->x, position->y};
    else
    {
        GetCursorPos(&point);
        ScreenToClient(hwnd, &point);
    }
    HTREEITEM const item = hitTest(hwnd, point).hItem;
    if (item == nullptr)
        return std::nullopt;
    RECT const row = itemRect(hwnd, item, false).value_or(RECT{});
    return std::pair{item, point.y > row.top + (row.bottom - row.top) / 2};
}

std::pair<int, int> TreeControlImpl::getNodeLine(HWND hwnd, HTREEITEM item)
{
    RECT const text = itemRect(hwnd, item, true).value_or(RECT{});
    RECT const row = itemRect(hwnd, item, false).value_or(RECT{});
    int const x = text.left;
    return {x, row.right - x - row.left};
}

void TreeControlImpl::drawLine(HTREEITEM item, bool after, HWND hwnd)
{
    RECT const row = itemRect(hwnd, item, false).value_or(RECT{});
    int const y = after ? row.bottom : row.top;
    DropLine& line = dropLine();
    if (line.drawn && line.y == y)
        return;
    clearLine(hwnd);
    WindowDc dc(hwnd);
    if (!dc)
        return;
    auto const [x, width] = getNodeLine(hwnd, item);
    MoveToEx(dc.get(), x, y, nullptr);
    LineTo(dc.get(), x + width, y);
    line.rectangle = {x, y - 1, x + width, y + 1};
    line.y = y;
    line.drawn = true;
}

void TreeControlImpl::clearLine(HWND hwnd)
{
    DropLine& line = dropLine();
    InvalidateRect(hwnd, &line.rectangle, TRUE);
    UpdateWindow(hwnd);
    line.drawn = false;
    line.rectangle = {};
}

void TreeControlImpl::drawDropIndicatorLine(HWND hwnd, std::optional<zuq::ui::Position> position)
{
    if (auto const drop = getDropInsertNode(hwnd, position))
        drawLine(drop->first, drop->second, hwnd);
    else
        clearLine(hwnd);
}

} // namespace zuq::platform::windows
