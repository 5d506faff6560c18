// Scrolling and selecting in the control a drag came from.
#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

constexpr int s_listTopBand = 30;
constexpr int s_listBottomBand = 25;
constexpr int s_listScrollStep = 10;
constexpr int s_treeTopBand = 10;
constexpr int s_treeBottomBand = 30;

HTREEITEM treeItemUnderCursor(HWND tree, POINT cursor)
{
    TVHITTESTINFO hit{};
    hit.pt = cursor;
    ScreenToClient(tree, &hit.pt);
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

} // namespace

void ListViewAutoScrollDragDropFeedback::onFeedback(zuq::ui::ListViewTransferData const& data,
                                                    zuq::ui::DropAction)
{
    HWND const list = sourceWindowOf(data);
    POINT cursor{};
    RECT window{};
    if (list == nullptr || !GetCursorPos(&cursor) || !GetWindowRect(list, &window))
        return;
    int dy = 0;
    if (cursor.y < window.top + s_listTopBand)
        dy = -s_listScrollStep;
    else if (cursor.y > window.bottom - s_listBottomBand)
        dy = s_listScrollStep;
    if (dy == 0)
        return;
    // The line would scroll with the rows: it is drawn again where it belongs.
    ListControlImpl::clearLine(list);
    SendMessageW(list, LVM_SCROLL, 0, dy);
}

void TreeViewAutoScrollDragDropFeedback::onFeedback(zuq::ui::TreeViewTransferData const& data,
                                                    zuq::ui::DropAction)
{
    HWND const tree = sourceWindowOf(data);
    POINT cursor{};
    if (tree == nullptr || !GetCursorPos(&cursor))
        return;
    HTREEITEM item = treeItemUnderCursor(tree, cursor);
    RECT window{};
    if (item == nullptr || !GetWindowRect(tree, &window))
        return;
    if (cursor.y < window.top + s_treeTopBand)
        item = TreeView_GetPrevVisible(tree, item);
    else if (cursor.y > window.bottom - s_treeBottomBand)
        item = TreeView_GetNextVisible(tree, item);
    if (item != nullptr)
        TreeView_EnsureVisible(tree, item);
}

void TreeViewAutoSelectDragDropFeedback::onFeedback(zuq::ui::TreeViewTransferData const& data,
                                                    zuq::ui::DropAction)
{
    HWND const tree = sourceWindowOf(data);
    POINT cursor{};
    if (tree == nullptr || !GetCursorPos(&cursor))
        return;
    HTREEITEM const item = treeItemUnderCursor(tree, cursor);
    if (item == nullptr)
        return;
    TreeView_SelectDropTarget(tree, item);
    RECT window{};
    if (GetWindowRect(tree, &window))
        TreeView_SelectItem(tree, item);
}

void TreeViewAutoSelectDragDropFeedback::onEndDrag(zuq::ui::TreeViewTransferData const& data,
                                                   zuq::ui::DropAction)
{
    if (HWND const tree = sourceWindowOf(data))
        TreeView_SelectDropTarget(tree, nullptr);
}

} // namespace zuq::platform::windows
