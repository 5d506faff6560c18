// Finding, deleting and rebuilding items, and building the path to a node.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/TreeControl.h"

#include <algorithm>
#include <ranges>

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

std::shared_ptr<zuq::ui::TreeControl> uiTreeOf(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::TreeControl>(getUiWindowFromHandle(hwnd));
}

bool isWithin(HWND hwnd, HTREEITEM item, HTREEITEM ancestor)
{
    for (; item != nullptr; item = parentItem(hwnd, item))
        if (item == ancestor)
            return true;
    return ancestor == TVI_ROOT;
}

} // namespace

void TreeControlImpl::forgetSubtree(HWND hwnd, HTREEITEM item, std::vector<Node*>* deselected)
{
    for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
        forgetSubtree(hwnd, child, deselected);
    if (auto* node = getNodeFromTreeItem(hwnd, item))
        m_items.erase(node);
    if (auto const selected = m_additionalSelection.find(item); selected != m_additionalSelection.end())
    {
        if (deselected != nullptr)
            deselected->push_back(selected->second);
        m_additionalSelection.erase(selected);
    }
    if (m_anchor == item)
        m_anchor = nullptr;
    m_continuations.erase(item);
    m_pendingCheckStates.erase(item);
}

bool TreeControlImpl::deleteItem(HWND hwnd, HTREEITEM item, std::vector<Node*>* deselected)
{
    std::size_t const selectedBefore = m_additionalSelection.size();
    forgetSubtree(hwnd, item, deselected);
    if (m_additionalSelection.size() != selectedBefore)
        InvalidateRect(hwnd, nullptr, FALSE);
    return SendMessageW(hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
}

void TreeControlImpl::forgetAllItems()
{
    m_items.clear();
    m_continuations.clear();
    m_pendingCheckStates.clear();
    m_additionalSelection.clear();
    m_anchor = nullptr;
}

bool TreeControlImpl::deleteNode(Node const& node, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return false;
    HWND const hwnd = handle.get();
    HTREEITEM const item = hItemFind(node, handle);
    if (item == nullptr)
        return false;
    // The caret leaves the subtree before it goes, so that its node is
    // reported deselected while it still lives (the tree view's own choice
    // of a new caret reports nothing for the old one here).
    if (HTREEITEM const caret = caretItem(hwnd); caret != nullptr && isWithin(hwnd, caret, item))
    {
        HTREEITEM next = nextSibling(hwnd, item);
        if (next == nullptr)
            next = nextItem(hwnd, item, TVGN_PREVIOUS);
        if (next == nullptr)
            next = parentItem(hwnd, item);
        selectCaret(hwnd, next);
    }
    std::vector<Node*> deselected;
    bool const deleted = deleteItem(hwnd, item, &deselected);
    // The host frees the nodes only after their items are gone, so the
    // deselections can still be reported.
    if (auto const tree = uiTreeOf(hwnd); tree != nullptr && tree->eventHandlersEnabled())
        for (auto* gone : deselected)
            tree->nodeDeselectedEvent.fire(*gone);
    return deleted;
}

bool TreeControlImpl::deleteAllNodes(TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HWND const hwnd = data.hwnd();
    m_deletingAll = true;
    ScopeGuard clearFlag([this] { m_deletingAll = false; });
    m_anchor = nullptr;
    ScopeGuard redraw = data.tree() != nullptr ? data.tree()->getInterface().suspendRedraw() : ScopeGuard();
    selectCaret(hwnd, nullptr);
    m_additionalSelection.clear();
    bool const deleted = SendMessageW(hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)) != 0;
    forgetAllItems();
    return deleted;
}

bool TreeControlImpl::rebuildBranch(NodeParent const& branch, std::size_t expandDepth,
                                    TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HWND const hwnd = data.hwnd();
    auto const* tree = data.tree();
    Node const& branchNode = branch;
    bool const isHiddenRoot =
        tree != nullptr && tree->getRootNode() == &branchNode && !data.control->isRootNodeShown();
    HTREEITEM const item = isHiddenRoot ? TVI_ROOT : hItemFind(branchNode, *data.handle);
    if (item == nullptr)
        return false;
    m_anchor = nullptr;

    // The children may be freed already: while their items go, no caret
    // change is reported, and the selected node is looked for again only
    // among the items the rebuild makes.
    HTREEITEM const caret = caretItem(hwnd);
    Node* const selected = getNodeFromTreeItem(hwnd, caret);
    bool const caretInBranch = caret != nullptr && caret != item && isWithin(hwnd, caret, item);
    bool built = false;
    {
        m_rebuilding = true;
        ScopeGuard clearFlag([this] { m_rebuilding = false; });
        while (HTREEITEM const child = firstChild(hwnd, item))
            deleteItem(hwnd, child);
        built = data.control->hasEntireTreeBeenBuilt()
                    ? boSubTreeBuild(branch, item, iItemDepth(item, *data.handle), data)
                    : boNodeBuildChildren(branch, item, 0, iItemDepth(item, *data.handle), data);
        if (item != TVI_ROOT)
            expandNode(item, expandDepth, *data.handle);
        else
            for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
                expandNode(top, expandDepth, *data.handle);
        if (caretInBranch)
        {
            auto const found = m_items.find(selected);
            if (found != m_items.end())
                selectCaret(hwnd, found->second);
        }
    }
    if (selected != nullptr && !caretInBranch)
        selectNode(*selected, false, false, false, data);
    else if (caretInBranch && caretItem(hwnd) != nullptr && !m_items.contains(selected))
        reportSelected(getNodeFromTreeItem(hwnd, caretItem(hwnd)), data);
    return built;
}

HTREEITEM TreeControlImpl::hItemFind(Node const& node, WindowHandle const& handle) const
{
    if (!checkHandle(handle))
        return nullptr;
    auto const found = m_items.find(&node);
    return found != m_items.end() ? found->second : nullptr;
}

HTREEITEM TreeControlImpl::hItemFindInSubTree(HTREEITEM item, Node const& node,
                                              WindowHandle const& handle) const
{
    // The subtree holds the item itself, then its descendants.
    HTREEITEM const found = hItemFind(node, handle);
    if (found == nullptr || item == nullptr)
        return nullptr;
    return isWithin(handle.get(), found, item) ? found : nullptr;
}

HTREEITEM TreeControlImpl::findTreeItemFromNode(Node const& node, TreeControlData const& data)
{
    if (HTREEITEM const item = hItemFind(node, *data.handle))
        return item;
    if (data.control->hasEntireTreeBeenBuilt() || !buildNodePath(node, data))
        return nullptr;
    return hItemFind(node, *data.handle);
}

std::size_t TreeControlImpl::iItemDepth(HTREEITEM item, WindowHandle const& handle)
{
    if (!checkHandle(handle) || item == nullptr)
        return 0;
    if (item == TVI_ROOT)
        return 1;
    std::size_t depth = 0;
    for (; item != nullptr; item = parentItem(handle.get(), item))
        ++depth;
    return depth;
}

bool TreeControlImpl::buildNodePath(Node const& node, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    if (!assert::check(!data.control->hasEntireTreeBeenBuilt(), "Entire tree should be rebuilt."))
        return false;
    auto const* tree = data.tree();
    if (!assert::check(tree != nullptr && tree->getRootNode() != nullptr, "Owner tree not set"))
        return false;
    auto const* leaf = dynamic_cast<zuq::node::NodeLeafInterface const*>(&node);
    if (leaf == nullptr)
        return true;

    std::vector<Node const*> ancestors; // nearest first
    for (auto const* parent = leaf->getParent(); parent != nullptr;)
    {
        Node const& parentNode = *parent;
        ancestors.push_back(&parentNode);
        auto const* parentLeaf = dynamic_cast<zuq::node::NodeLeafInterface const*>(parent);
        parent = parentLeaf != nullptr ? parentLeaf->getParent() : nullptr;
    }
    if (!data.control->isRootNodeShown() && !ancestors.empty())
        ancestors.pop_back();

    HWND const hwnd = data.hwnd();
    // From the top down, as far as the first ancestor the tree lacks.
    return std::ranges::all_of(std::views::reverse(ancestors),
                               [&](Node const* ancestor)
                               {
                                   HTREEITEM const item = hItemFind(*ancestor, *data.handle);
                                   if (item == nullptr)
                                       return false;
                                   expandItem(hwnd, item, TVE_EXPAND);
                                   return true;
                               });
}

bool TreeControlImpl::hasNodeBeenBuilt(Node const& node, bool buildIfNeeded, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    if (hItemFind(node, *data.handle) != nullptr || !buildIfNeeded)
        return hItemFind(node, *data.handle) != nullptr;
    if (data.control->hasEntireTreeBeenBuilt() || !buildNodePath(node, data))
        return false;
    return hItemFind(node, *data.handle) != nullptr;
}

std::optional<HTREEITEM> TreeControlImpl::getItemFromPoint(zuq::ui::Position position,
                                                           TreeControlData const& data)
{
    if (!assert::check(data.handle != nullptr && data.handle->isValid(), "Not attached to a tree control."))
        return std::nullopt;
    HTREEITEM const item = hitTest(data.hwnd(), {position.x, position.y}).hItem;
    if (item == nullptr)
        return std::nullopt;
    return item;
}

TreeControlImpl::Node* TreeControlImpl::getNodeFromTreeItem(HWND hwnd, HTREEITEM item) const
{
    auto const param = itemParam(hwnd, item);
    return param.has_value() ? nodeFromParam(*param, item) : nullptr;
}

TreeControlImpl::Node* TreeControlImpl::nodeFromParam(LPARAM param, HTREEITEM item) const
{
    if (param == 0 || param == dummyChildMarker || param == continueBuildMarker || item == nullptr)
        return nullptr;
    // Anyone may insert items into the tree view with a parameter of their
    // own, even one that equals a node of ours: only the item we made for a
    // node is taken as that node. Until the insert of a node's item returns,
    // its handle is unknown, and what the tree view asks meanwhile with the
    // node's value is taken as being about that node.
    auto const found = m_items.find(reinterpret_cast<Node const*>(param));
    if (found == m_items.end() || (found->second != item && found->first != m_inserting))
        return nullptr;
    return reinterpret_cast<Node*>(param);
}

TreeControlImpl::Node* TreeControlImpl::nodeFromComparedParam(LPARAM param) const
{
    if (param == 0 || param == dummyChildMarker || param == continueBuildMarker)
        return nullptr;
    auto* const node = reinterpret_cast<Node*>(param);
    return m_items.contains(node) ? node : nullptr;
}

} // namespace zuq::platform::windows
