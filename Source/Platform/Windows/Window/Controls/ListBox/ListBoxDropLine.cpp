// The insert line that shows where dragged data would be dropped in a list
// box.
#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"

#include "Platform/Windows/Utility/UniqueHandle.h"

#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

struct DropLine
{
    RECT strip{};
    std::optional<int> y;
};

// One per thread: two UI threads never share a remembered line.
DropLine& dropLine()
{
    thread_local DropLine line;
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
    auto& line = dropLine();
    // No flicker while the mouse moves within half a row.
    if (line.y == y)
        return;
    clearLine(hwnd);
    WindowDc const dc(hwnd);
    if (dc.get() == nullptr)
        return;
    int const width = item.right - item.left;
    MoveToEx(dc.get(), 0, y, nullptr);
    LineTo(dc.get(), width, y);
    line.strip = {0, y - 1, width, y + 1};
    line.y = y;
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
    auto& line = dropLine();
    InvalidateRect(hwnd, &line.strip, TRUE);
    UpdateWindow(hwnd);
    line = {};
}

} // namespace zuq::platform::windows
