#pragma once

// Small list-view row messages shared by the list engine's files.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

namespace zuq::platform::windows::rows
{

// LVM_GETITEMCOUNT, 0 when negative.
inline std::size_t count(HWND list)
{
    auto const n = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// The item data (the unsorted row) of a position; 0 when the query fails.
inline std::size_t itemData(HWND list, int position)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position;
    if (!SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<std::size_t>(item.lParam);
}

inline void setItemData(HWND list, int position, std::size_t value)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position;
    item.lParam = static_cast<LPARAM>(value);
    SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// Position -1 means every row.
inline void setState(HWND list, int position, UINT state, UINT mask)
{
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
}

inline void clearSelectionAndFocus(HWND list)
{
    setState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

} // namespace zuq::platform::windows::rows
