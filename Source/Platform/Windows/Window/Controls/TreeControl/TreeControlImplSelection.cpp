// The caret, the emulated multi-selection beside it, and their reports.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

constexpr SHORT keyDownBit = static_cast<SHORT>(0x8000);

bool isKeyDown(int key)
{
    return (GetKeyState(key) & keyDownBit) != 0;
}

zuq::ui::Position pointOf(LPARAM lParam)
{
    return {static_cast<int>(LOWORD(lParam)), static_cast<int>(HIWORD(lParam))};
}

} // namespace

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
    return {nodeFromParam(record.lParam), (record.state & TVIS_EXPANDED) != 0};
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
        reportDeselected(nodeFromParam(notification.itemOld.lParam), data);
    }
    if (newItem != nullptr && !wasSelected && !m_caretByCtrlClick && !m_deletingAll)
        reportSelected(nodeFromParam(notification.itemNew.lParam), data);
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

std::optional<LRESULT> TreeControlImpl::onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                        TreeControlData const& data)
{
    (void)wParam;
    if (message == continueBuildMessage())
    {
        continueBuild(reinterpret_cast<HTREEITEM>(lParam), data);
        return 0;
    }
    if (message == restoreCheckStatesMessage())
    {
        restorePendingCheckStates(data);
        return 0;
    }
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && hasCheckboxes(*data.handle))
        if (auto const answer = onStateIconClick(lParam, data))
            return answer;
    if (!m_multiSelection)
        return std::nullopt;
    switch (message)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The selection colours depend on focus.
        if (!m_additionalSelection.empty())
            InvalidateRect(data.hwnd(), nullptr, FALSE);
        return std::nullopt;
    case WM_RBUTTONDOWN: return onRightButtonDown(lParam, data);
    case WM_LBUTTONDOWN: return onLeftButtonDown(lParam, data);
    default: return std::nullopt;
    }
}

std::optional<LRESULT> TreeControlImpl::onRightButtonDown(LPARAM lParam, TreeControlData const& data)
{
    if (m_additionalSelection.empty())
        return std::nullopt;
    auto const item = getItemFromPoint(pointOf(lParam), data);
    if (!item.has_value() || *item == caretItem(data.hwnd()))
        return std::nullopt;
    if (m_additionalSelection.contains(*item) && moveCaretWithinSelection(*item, data))
        return 0;
    clearAdditionalSelection(data.hwnd(), true, data);
    return std::nullopt;
}

bool TreeControlImpl::moveCaretWithinSelection(HTREEITEM item, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    m_additionalSelection.erase(item);
    HTREEITEM const oldCaret = caretItem(hwnd);
    m_caretByRightClick = true;
    ScopeGuard clearFlag([this] { m_caretByRightClick = false; });
    selectCaret(hwnd, item);
    Node* const oldNode = getNodeFromTreeItem(hwnd, oldCaret);
    if (oldNode == nullptr)
        return false;
    m_additionalSelection.emplace(oldCaret, oldNode);
    invalidateRow(hwnd, oldCaret);
    return true;
}

std::optional<LRESULT> TreeControlImpl::onLeftButtonDown(LPARAM lParam, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    TVHITTESTINFO hit{};
    hit.pt = {LOWORD(lParam), HIWORD(lParam)};
    SendMessageW(hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if ((hit.flags & (TVHT_ONITEMBUTTON | TVHT_ONITEMSTATEICON)) != 0)
        return std::nullopt;
    auto const found = getItemFromPoint(pointOf(lParam), data);
    if (!found.has_value())
        return std::nullopt;
    HTREEITEM const item = *found;
    bool const control = isKeyDown(VK_CONTROL);
    bool const shift = isKeyDown(VK_SHIFT);

    // An anchor collapsed out of sight gives no range: the click is a plain one.
    bool const range = shift && m_anchor != nullptr && itemRect(hwnd, m_anchor, false).has_value();
    if (range)
    {
        if (selectRangeStartingFromLastSelectedItem(item, data))
            return 0;
        m_anchor = item;
        return std::nullopt;
    }
    HTREEITEM const caret = caretItem(hwnd);
    if (control && item != caret)
    {
        if (addOrRemoveMultiSelectionNode(item, data))
            return 0;
        m_anchor = item;
        return std::nullopt;
    }
    if (control)
    {
        if (m_additionalSelection.empty())
        {
            m_anchor = item;
            return std::nullopt;
        }
        HTREEITEM const next = m_additionalSelection.begin()->first;
        m_additionalSelection.erase(m_additionalSelection.begin());
        m_caretByCtrlClick = true;
        ScopeGuard clearFlag([this] { m_caretByCtrlClick = false; });
        selectCaret(hwnd, next);
        return 0;
    }
    m_anchor = item;
    clearAdditionalSelection(hwnd, true, data);
    return std::nullopt;
}

bool TreeControlImpl::addOrRemoveMultiSelectionNode(HTREEITEM item, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    Node* const node = getNodeFromTreeItem(hwnd, item);
    if (node == nullptr)
        return false;
    if (auto const found = m_additionalSelection.find(item); found == m_additionalSelection.end())
    {
        m_anchor = item;
        m_additionalSelection.emplace(item, node);
        reportSelected(node, data);
    }
    else
    {
        m_additionalSelection.erase(found);
        reportDeselected(node, data);
    }
    invalidateRow(hwnd, item);
    return true;
}

bool TreeControlImpl::selectRangeStartingFromLastSelectedItem(HTREEITEM item, TreeControlData const& data)
{
    assert::check(m_anchor != nullptr, "Last selection item not set.");
    assert::check(item != nullptr, "Last item in selection range not set.");
    if (m_anchor == nullptr || item == nullptr || item == m_anchor)
        return false;
    HWND const hwnd = data.hwnd();
    m_rangeInProgress = true;
    ScopeGuard clearFlag([this] { m_rangeInProgress = false; });
    std::set<HTREEITEM> const before = getAllSelectedItems(hwnd);
    m_additionalSelection.clear();
    std::set<HTREEITEM> const range = getVisibleItemsWithinGivenRange(hwnd, m_anchor, item);

    for (HTREEITEM old : before)
        if (!range.contains(old))
        {
            invalidateRow(hwnd, old);
            reportDeselected(getNodeFromTreeItem(hwnd, old), data);
        }
    for (HTREEITEM added : range)
        if (!before.contains(added))
        {
            invalidateRow(hwnd, added);
            reportSelected(getNodeFromTreeItem(hwnd, added), data);
        }
    for (HTREEITEM member : range)
        if (member != item)
            if (Node* const node = getNodeFromTreeItem(hwnd, member))
                m_additionalSelection.emplace(member, node);
    selectCaret(hwnd, item);
    return true;
}

std::set<HTREEITEM> TreeControlImpl::getVisibleItemsWithinGivenRange(HWND hwnd, HTREEITEM from, HTREEITEM to)
{
    auto const fromRect = itemRect(hwnd, from, false);
    auto const toRect = itemRect(hwnd, to, false);
    bool const down = fromRect.has_value() && toRect.has_value() && toRect->top > fromRect->top;
    std::set<HTREEITEM> items;
    for (HTREEITEM item = from; item != nullptr;
         item = nextItem(hwnd, item, down ? TVGN_NEXTVISIBLE : TVGN_PREVIOUSVISIBLE))
    {
        items.insert(item);
        if (item == to)
            return items;
    }
    assert::fail("Unable to find the next visible tree item in the range.");
    return {};
}

void TreeControlImpl::scrollLeft(WindowHandle const& handle)
{
    if (checkHandle(handle))
        SendMessageW(handle.get(), WM_HSCROLL, SB_LEFT, 0);
}

} // namespace zuq::platform::windows
