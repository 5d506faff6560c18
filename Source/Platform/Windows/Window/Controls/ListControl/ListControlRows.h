#pragma once

// Small list-view row messages shared by the list engine's files.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

namespace zuq::platform::windows::rows
{

// Sends to the list view, or calls its own procedure when `direct` is given:
// the many row reads of a bulk operation need not pass through its subclass.
inline LRESULT send(HWND list, WNDPROC direct, UINT message, WPARAM wParam, LPARAM lParam)
{
    return direct != nullptr ? CallWindowProcW(direct, list, message, wParam, lParam)
                             : SendMessageW(list, message, wParam, lParam);
}

// LVM_GETITEMCOUNT, 0 when negative.
inline std::size_t count(HWND list)
{
    auto const n = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// The item data (the unsorted row) of a position; 0 when the query fails.
inline std::size_t itemData(HWND list, int position, WNDPROC direct = nullptr)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position;
    if (!send(list, direct, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<std::size_t>(item.lParam);
}

inline void setItemData(HWND list, int position, std::size_t value, WNDPROC direct = nullptr)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position;
    item.lParam = static_cast<LPARAM>(value);
    send(list, direct, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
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
