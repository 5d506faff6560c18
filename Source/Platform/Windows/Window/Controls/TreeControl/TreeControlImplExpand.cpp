// Expanding and collapsing items, and the walks over nodes.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeWalk.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::platform::windows
{

using namespace tree;

// Expands from each top-level item down to the given depth, where 0 means no limit. Drawing is
// held back while the guard lives, so the steps in between are not shown; without a user-interface
// tree the guard is empty.
void TreeControlImpl::expand(std::size_t depth, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return;
    HWND const hwnd = data.hwnd();
    ScopeGuard redraw = data.tree() != nullptr ? data.tree()->getInterface().suspendRedraw() : ScopeGuard();
    // The caret item is remembered and selected again at the end, so that the expansion leaves the
    // selection where it was.
    HTREEITEM const caret = caretItem(hwnd);
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
        expandNode(top, depth, *data.handle);
    selectCaret(hwnd, caret);
}

// A node that has no item in the tree view is passed over; its path is not built for this.
void TreeControlImpl::expandNode(Node const& node, Mode mode, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return;
    if (HTREEITEM const item = hItemFind(node, handle))
        expandNode(item, mode, handle);
}

// The two plain modes touch this item alone; the two "all" modes go on through its whole subtree
// and skip items without children.
void TreeControlImpl::expandNode(HTREEITEM item, Mode mode, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return;
    HWND const hwnd = handle.get();
    switch (mode)
    {
    case Mode::expand: expandItem(hwnd, item, TVE_EXPAND); return;
    case Mode::collapse: expandItem(hwnd, item, TVE_COLLAPSE); return;
    case Mode::expandAll:
    case Mode::collapseAll:
        if (firstChild(hwnd, item) == nullptr)
            return;
        expandItem(hwnd, item, mode == Mode::expandAll ? TVE_EXPAND : TVE_COLLAPSE);
        // The expansion may have replaced a dummy by the built level.
        for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
            expandNode(child, mode, handle);
        return;
    }
    assert::fail("Unknown expand/collapse mode.");
}

// Depth counts levels to open: 1 opens this item, and 2 also opens its children. With 0 the
// recursion ends only at items without children, so levels built during expansion are opened too.
void TreeControlImpl::expandNode(HTREEITEM item, std::size_t depth, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return;
    HWND const hwnd = handle.get();
    if (firstChild(hwnd, item) == nullptr)
        return;
    expandItem(hwnd, item, TVE_EXPAND);
    if (depth == 1)
        return;
    // 0 has to stay 0: subtracting from it would wrap round to a huge number. The value 1 has
    // already returned above, so a limited depth never reaches 0 by counting down.
    std::size_t const next = depth == 0 ? 0 : depth - 1;
    for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
        expandNode(child, next, handle);
}

// A node without an item counts as not expanded.
bool TreeControlImpl::isNodeExpanded(Node const& node, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return false;
    HTREEITEM const item = hItemFind(node, handle);
    return item != nullptr && tree::isExpanded(handle.get(), item);
}

// Asks the callback for each node and expands or collapses its item to match; an empty answer
// leaves the item as it is. With a node given, its item and those below it are covered, otherwise
// the whole tree. A given node without an item changes nothing.
void TreeControlImpl::updateExpandedStates(
    Node const* node, std::function<std::optional<bool>(Node const&)> const& isExpandedFor,
    TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const apply = [&](HTREEITEM item)
    {
        if (auto const* itemNode = getNodeFromTreeItem(hwnd, item))
        {
            auto const wanted = isExpandedFor(*itemNode);
            // An item already in the wanted state is not sent a needless expand or collapse.
            if (wanted.has_value() && *wanted != tree::isExpanded(hwnd, item))
                expandItem(hwnd, item, *wanted ? TVE_EXPAND : TVE_COLLAPSE);
        }
        return false;
    };
    std::vector<HTREEITEM> starts;
    if (node != nullptr)
    {
        if (HTREEITEM const item = hItemFind(*node, *data.handle))
            starts.push_back(item);
    }
    else
        for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
            starts.push_back(top);
    for (HTREEITEM start : starts)
    {
        // The start item is handled before the walk below it, so a level that its expansion builds
        // is there when the walk begins.
        apply(start);
        walkSubtree(hwnd, start, WalkMode::childrenFirst, apply);
    }
}

// Calls the function for nodes whose own item is expanded. An ancestor may still be collapsed, so
// such a node need not be visible.
void TreeControlImpl::forEachExpandedNode(std::function<void(Node&)> const& function,
                                          TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const visit = [&](HTREEITEM item)
    {
        auto* node = getNodeFromTreeItem(hwnd, item);
        if (node != nullptr && tree::isExpanded(hwnd, item))
            function(*node);
        return false;
    };
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
    {
        visit(top);
        walkSubtree(hwnd, top, WalkMode::childrenFirst, visit);
    }
}

void TreeControlImpl::forEachNodeUntil(std::function<bool(Node&, bool)> const& function,
                                       TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const visit = [&](HTREEITEM item)
    {
        auto* node = getNodeFromTreeItem(hwnd, item);
        // An item without a node gives false and is passed over, so the function never has to deal
        // with a missing node.
        return node != nullptr && function(*node, tree::isExpanded(hwnd, item));
    };
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
    {
        if (visit(top))
            return;
        walkSubtree(hwnd, top, WalkMode::childrenFirst, visit);
    }
}

} // namespace zuq::platform::windows
