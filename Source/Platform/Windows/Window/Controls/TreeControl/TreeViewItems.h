#pragma once

// Small helpers over the tree view's item messages, shared by the engine's
// source files.
#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <optional>

namespace zuq::platform::windows::tree
{

constexpr UINT stateImageMask = TVIS_STATEIMAGEMASK; // bits 12 to 15
constexpr UINT stateImageShift = 12;

// The check-box images of the state image list, by their index in an
// item's state bits.
enum StateImage : UINT
{
    noBox = 0,
    uncheckedImage = 1,
    checkedImage = 2,
    indeterminateImage = 3,
};

inline HTREEITEM nextItem(HWND hwnd, HTREEITEM item, UINT relation)
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(hwnd, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}
inline HTREEITEM firstChild(HWND hwnd, HTREEITEM item)
{
    return nextItem(hwnd, item == TVI_ROOT ? nullptr : item, item == TVI_ROOT ? TVGN_ROOT : TVGN_CHILD);
}
inline HTREEITEM nextSibling(HWND hwnd, HTREEITEM item)
{
    return nextItem(hwnd, item, TVGN_NEXT);
}
// The last child of `item` (TVI_ROOT: the top level), by a walk; null when it has none.
inline HTREEITEM lastChild(HWND hwnd, HTREEITEM item)
{
    HTREEITEM last = nullptr;
    for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
        last = child;
    return last;
}
inline HTREEITEM parentItem(HWND hwnd, HTREEITEM item)
{
    return nextItem(hwnd, item, TVGN_PARENT);
}
inline HTREEITEM caretItem(HWND hwnd)
{
    return nextItem(hwnd, nullptr, TVGN_CARET);
}

// The item's parameter; empty when the item cannot be read.
inline std::optional<LPARAM> itemParam(HWND hwnd, HTREEITEM item)
{
    TVITEMW record{};
    record.mask = TVIF_PARAM | TVIF_HANDLE;
    record.hItem = item;
    if (item == nullptr || item == TVI_ROOT ||
        !SendMessageW(hwnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record)))
        return std::nullopt;
    return record.lParam;
}

inline UINT itemState(HWND hwnd, HTREEITEM item, UINT mask)
{
    return static_cast<UINT>(SendMessageW(hwnd, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

// The item's state image: its check box (StateImage).
inline UINT stateImageIndex(HWND hwnd, HTREEITEM item)
{
    return (itemState(hwnd, item, stateImageMask) & stateImageMask) >> stateImageShift;
}

// Sets the item's image and selected image to one index of the normal list.
inline void setItemImage(HWND hwnd, HTREEITEM item, int index)
{
    TVITEMW record{};
    record.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    record.hItem = item;
    record.iImage = index;
    record.iSelectedImage = index;
    SendMessageW(hwnd, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

inline bool isExpanded(HWND hwnd, HTREEITEM item)
{
    return (itemState(hwnd, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

inline bool expandItem(HWND hwnd, HTREEITEM item, UINT action)
{
    return SendMessageW(hwnd, TVM_EXPAND, action, reinterpret_cast<LPARAM>(item)) != 0;
}

inline bool selectCaret(HWND hwnd, HTREEITEM item)
{
    return SendMessageW(hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
}

// The item's row (whole line) or its text rectangle.
inline std::optional<RECT> itemRect(HWND hwnd, HTREEITEM item, bool textOnly)
{
    // The message takes the item in the rectangle's first bytes.
    RECT rect{};
    std::memcpy(&rect, &item, sizeof(HTREEITEM));
    if (!SendMessageW(hwnd, TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&rect)))
        return std::nullopt;
    return rect;
}

// What lies at `point` (client coordinates): the item in hItem (null for
// none) and where on it in flags (TVHT_ONITEMLABEL ...).
inline TVHITTESTINFO hitTest(HWND hwnd, POINT point)
{
    TVHITTESTINFO hit{};
    hit.pt = point;
    hit.hItem =
        reinterpret_cast<HTREEITEM>(SendMessageW(hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return hit;
}

inline void invalidateRow(HWND hwnd, HTREEITEM item)
{
    if (auto const rect = itemRect(hwnd, item, false))
        InvalidateRect(hwnd, &*rect, FALSE);
}

inline bool hasStyle(HWND hwnd, LONG_PTR style)
{
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & style) != 0;
}

// Asserts "Window handle not set." for a handle without a window.
inline bool checkHandle(WindowHandle const& handle)
{
    return assert::check(handle.isValid(), "Window handle not set.");
}

} // namespace zuq::platform::windows::tree
