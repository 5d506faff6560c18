// The caret, the emulated multi-selection beside it, and their reports.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::platform::windows
{

using namespace tree;

void TreeControlImpl::reportSelected(Node* node, TreeControlData const& data)
{
    if (auto* tree = data.tree(); tree != nullptr && node != nullptr)
        tree->onNodeSelected(*node);
}

void TreeControlImpl::reportDeselected(Node* node, TreeControlData const& data)
{
    if (auto* tree = data.tree(); tree != nullptr && node != nullptr && tree->eventHandlersEnabled())
        tree->nodeDeselectedEvent.fire(*node);
}

bool TreeControlImpl::selectNode(Node const& node, bool expand, bool showTopAncestor,
                                 bool keepHorizontalPosition, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HWND const hwnd = data.hwnd();
    HTREEITEM item = hItemFind(node, *data.handle);
    if (item == nullptr)
    {
        if (data.control->hasEntireTreeBeenBuilt() || !buildNodePath(node, data))
            return false;
        item = hItemFind(node, *data.handle);
        if (item == nullptr)
            return false;
    }
    if (!selectCaret(hwnd, item))
        return false;
    if (expand)
        expandItem(hwnd, item, TVE_EXPAND);
    if (showTopAncestor)
    {
        HTREEITEM top = item;
        while (HTREEITEM const parent = parentItem(hwnd, top))
            top = parent;
        if (top != item)
            SendMessageW(hwnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(top));
    }
    ensureThatTreeItemIsVisible(hwnd, item, keepHorizontalPosition);
    return true;
}

void TreeControlImpl::ensureThatTreeItemIsVisible(HWND hwnd, HTREEITEM item, bool keepHorizontalPosition)
{
    LONG_PTR const style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    if (!keepHorizontalPosition || (style & WS_HSCROLL) == 0)
    {
        SendMessageW(hwnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        return;
    }
    SetWindowLongPtrW(hwnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_HSCROLL)) | TVS_NOHSCROLL);
    ScopeGuard restore([hwnd, style] { SetWindowLongPtrW(hwnd, GWL_STYLE, style); });
    SendMessageW(hwnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
}

void TreeControlImpl::resetSelection(TreeControlData const& data)
{
    if (checkHandle(*data.handle))
        selectCaret(data.hwnd(), nullptr);
    if (m_multiSelection && !m_additionalSelection.empty())
        clearAdditionalSelection(data.hwnd(), true, data);
}

void TreeControlImpl::clearAdditionalSelection(HWND hwnd, bool report, TreeControlData const& data)
{
    auto const selection = std::exchange(m_additionalSelection, {});
    if (report)
        for (auto const& [item, node] : selection)
            reportDeselected(node, data);
    if (hwnd != nullptr)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

std::pair<TreeControlImpl::Node*, bool> TreeControlImpl::selectedNode(WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return {nullptr, false};
    HWND const hwnd = handle.get();
    HTREEITEM const caret = caretItem(hwnd);
    if (caret == nullptr)
        return {nullptr, false};
    TVITEMW record{};
    record.mask = TVIF_STATE | TVIF_PARAM | TVIF_HANDLE;
    record.hItem = caret;
    record.stateMask = TVIS_EXPANDED;
    if (!SendMessageW(hwnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record)))
        return {nullptr, false};
    return {nodeFromParam(record.lParam, caret), (record.state & TVIS_EXPANDED) != 0};
}

std::size_t TreeControlImpl::getDepthOfSelectedNode(WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return 0;
    return iItemDepth(caretItem(handle.get()), handle);
}

std::size_t TreeControlImpl::getSelectionCount(WindowHandle const& handle)
{
    if (!m_multiSelection)
        return selectedNode(handle).first != nullptr ? 1 : 0;
    return getSelectedNodes(handle).size();
}

std::vector<TreeControlImpl::Node*> TreeControlImpl::getSelectedNodes(WindowHandle const& handle)
{
    HTREEITEM const caret = handle.isValid() ? caretItem(handle.get()) : nullptr;
    std::vector<Node*> nodes;
    nodes.reserve(m_additionalSelection.size() + 1);
    for (auto const& [item, node] : m_additionalSelection)
        if (item != caret)
            nodes.push_back(node);
    Node* const caretNode = selectedNode(handle).first;
    if (caretNode != nullptr)
        nodes.push_back(caretNode);
    else
        assert::check(m_additionalSelection.empty(), "One of the selected nodes must maintained by Windows.");
    return nodes;
}

std::set<HTREEITEM> TreeControlImpl::getAllSelectedItems(HWND hwnd) const
{
    std::set<HTREEITEM> items;
    for (auto const& entry : m_additionalSelection)
        items.insert(entry.first);
    if (HTREEITEM const caret = caretItem(hwnd))
        items.insert(caret);
    return items;
}

bool TreeControlImpl::isNodePartOfAdditionalSelection(HTREEITEM item) const
{
    return m_additionalSelection.contains(item);
}

void TreeControlImpl::onSelectionChanged(NMTREEVIEWW& notification, TreeControlData const& data)
{
    if (m_caretByRightClick || m_rangeInProgress || m_rebuilding)
        return;
    assert::check(notification.hdr.hwndFrom == data.hwnd(),
                  "Notification window handle doesn't correspond to our tree control.");
    HTREEITEM const oldItem = notification.itemOld.hItem;
    HTREEITEM const newItem = notification.itemNew.hItem;
    // The caret is never part of the additional selection as well; an item
    // that moves from there to the caret stays selected, without a report.
    bool const wasSelected = newItem != nullptr && m_additionalSelection.erase(newItem) != 0;
    if (!m_deletingAll && oldItem != nullptr)
    {
        if (m_anchor == oldItem)
            m_anchor = nullptr;
        reportDeselected(nodeFromParam(notification.itemOld.lParam, oldItem), data);
    }
    if (newItem != nullptr && !wasSelected && !m_caretByCtrlClick && !m_deletingAll)
        reportSelected(nodeFromParam(notification.itemNew.lParam, newItem), data);
}

void TreeControlImpl::selectNodes(std::vector<Node*> const& nodes, bool resetFirst, bool redraw,
                                  TreeControlData const& data)
{
    assert::check(m_multiSelection, "Should only be called when multi-selection is enabled.");
    if (!assert::check(!nodes.empty(), "At least one node must be selected."))
        return;
    if (resetFirst)
        resetSelection(data);
    HWND const hwnd = data.hwnd();
    bool const makeCaret = caretItem(hwnd) == nullptr;
    for (std::size_t index = 0; index < nodes.size(); ++index)
    {
        Node* const node = nodes[index];
        if (!assert::check(node != nullptr, "Node list contains nullptr!"))
            continue;
        if (index == 0 && makeCaret)
        {
            selectNode(*node, false, false, false, data);
            continue;
        }
        HTREEITEM const item = findTreeItemFromNode(*node, data);
        if (item != nullptr && item != caretItem(hwnd) && !m_additionalSelection.contains(item))
        {
            m_additionalSelection.emplace(item, node);
            reportSelected(node, data);
        }
    }
    if (redraw)
        InvalidateRect(hwnd, nullptr, FALSE);
}

void TreeControlImpl::scrollLeft(WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return;
    HWND const hwnd = handle.get();
    SendMessageW(hwnd, WM_HSCROLL, SB_LEFT, 0);
    // Wine's tree view ignores SB_LEFT; it takes the thumb to the start.
    if (GetScrollPos(hwnd, SB_HORZ) > 0)
        SendMessageW(hwnd, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
}

} // namespace zuq::platform::windows
