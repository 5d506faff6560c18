// Keys, double clicks, the context menu, label editing and tooltips.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

constexpr int spaceKey = 0x20;
constexpr int keyCodeMask = 0xFF;
// Where the context-menu key opens the menu, from the caret's text origin.
constexpr int menuKeyOffsetX = 5;
constexpr int menuKeyOffsetY = 13;

} // namespace

bool TreeControlImpl::startLabelEdit(Node const& node, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return false;
    HTREEITEM const item = hItemFind(node, handle);
    if (!assert::check(item != nullptr, "No item to edit."))
        return false;
    return SendMessageW(handle.get(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)) != 0;
}

void TreeControlImpl::vOnKeyDown(int key, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    if (key == VK_F2)
    {
        // The placeholder is no node and cannot be edited.
        HTREEITEM const caret = caretItem(hwnd);
        if (caret != nullptr && getNodeFromTreeItem(hwnd, caret) != nullptr)
            SendMessageW(hwnd, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(caret));
        return;
    }
    if ((key & keyCodeMask) == spaceKey && hasCheckboxes(*data.handle))
        for (HTREEITEM item : getAllSelectedItems(hwnd))
            onItemCheckBoxClicked(item, data);
}

std::optional<bool> TreeControlImpl::onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned keyFlags,
                                                        zuq::ui::Position const& position,
                                                        TreeControlData const& data)
{
    (void)keyFlags;
    if (event != zuq::ui::MouseButtonEvent::leftDoubleClick)
        return std::nullopt;
    HWND const hwnd = data.hwnd();
    TVHITTESTINFO const hit = hitTest(hwnd, {position.x, position.y});
    HTREEITEM const item = hit.hItem;
    if (item == nullptr || (hit.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) == 0)
        return std::nullopt;
    Node* const node = getNodeFromTreeItem(hwnd, item);
    auto* tree = data.tree();
    if (node == nullptr || tree == nullptr)
        return std::nullopt;
    if (!tree->eventHandlersEnabled())
        return true;
    auto const answer = tree->nodeDoubleClickedEvent.fire(*node);
    if (!answer.has_value())
        return true;
    switch (*answer)
    {
    case zuq::ui::EventHandlerResult::handled: return false;
    case zuq::ui::EventHandlerResult::notHandled: return true;
    }
    assert::fail("Unknown result value.");
    return true;
}

std::pair<bool, bool> TreeControlImpl::onContextMenuPreProcess(
    zuq::ui::Position& position, std::unique_ptr<zuq::ui::ContextMenuInfo>& info, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    bool const fromKey = position.x == -1 && position.y == -1;
    HTREEITEM item = nullptr;
    if (!fromKey)
    {
        POINT point{position.x, position.y};
        ScreenToClient(hwnd, &point);
        item = hitTest(hwnd, point).hItem;
        if (item == nullptr)
            return {false, false};
        selectCaret(hwnd, item);
    }
    else
    {
        item = caretItem(hwnd);
        // Without a caret there is nothing to show a menu for.
        if (!assert::check(item != nullptr, "Can't display popup when we don't have a node"))
            return {false, false};
    }
    auto const param = itemParam(hwnd, item);
    if (!param.has_value() || *param == continueBuildMarker)
        return {false, false};
    if (fromKey)
    {
        SendMessageW(hwnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        RECT const text = itemRect(hwnd, item, true).value_or(RECT{});
        POINT point{text.left + menuKeyOffsetX, text.top + menuKeyOffsetY};
        ClientToScreen(hwnd, &point);
        position = {point.x, point.y};
    }
    Node* const node = nodeFromParam(*param, item);
    assert::check(node != nullptr, "Can't display popup when we don't have a node");
    info = std::make_unique<zuq::ui::TreeControlContextMenuInfo>(node);
    return {true, fromKey};
}

void TreeControlImpl::onGetToolTips(NMTTDISPINFOW& info, TreeControlData const& data)
{
    auto* tree = data.tree();
    if (tree == nullptr || !tree->nodeToolTipEvent.hasHandlers() || !tree->eventHandlersEnabled())
        return;
    HWND const hwnd = data.hwnd();
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(hwnd, &cursor);
    auto const item = getItemFromPoint({cursor.x, cursor.y}, data);
    Node* const node = item.has_value() ? getNodeFromTreeItem(hwnd, *item) : nullptr;
    if (node == nullptr)
        return;
    std::string const text = tree->nodeToolTipEvent.fireOr(std::string(), *node);
    if (text.empty())
        return;
    m_toolTipText = zuq::str::toUtf16(text);
    info.lpszText = m_toolTipText.data();
}

} // namespace zuq::platform::windows
