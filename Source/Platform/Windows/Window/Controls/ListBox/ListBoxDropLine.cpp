// The insert line that shows where dragged data would be dropped in a list
// box.
#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"

#include "Platform/Windows/Window/Controls/Utils/DropLine.h"

#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

// One per thread: two UI threads never share a remembered line.
utils::DropLine& dropLine()
{
    thread_local utils::DropLine line;
    return line;
}

} // namespace

std::optional<std::pair<std::size_t, bool>> ListBoxImpl::getDropInsertRow(HWND hwnd)
{
    POINT cursor{};
    if (!GetCursorPos(&cursor))
        return std::nullopt;
    int const row = LBItemFromPt(hwnd, cursor, FALSE);
    if (row < 0)
        return std::nullopt;
    RECT item{};
    SendMessageW(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    ScreenToClient(hwnd, &cursor);
    bool const after = cursor.y > item.top + (item.bottom - item.top) / 2;
    return std::pair{static_cast<std::size_t>(row), after};
}

void ListBoxImpl::drawLine(int row, bool after, HWND hwnd)
{
    RECT item{};
    SendMessageW(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    int const y = after ? item.bottom : item.top;
    utils::DropLine& line = dropLine();
    // No flicker while the mouse moves within half a row.
    if (line.y == y)
        return;
    line.clear(hwnd);
    line.draw(hwnd, y, item.right - item.left);
}

void ListBoxImpl::drawDropIndicatorLine(HWND hwnd)
{
    auto const row = getDropInsertRow(hwnd);
    if (!row)
        clearLine(hwnd);
    else
        drawLine(static_cast<int>(row->first), row->second, hwnd);
}

void ListBoxImpl::clearLine(HWND hwnd)
{
    dropLine().clear(hwnd);
}

} // namespace zuq::platform::windows
