#pragma once

// Walks over the items of a tree view that skip marker items. Used by the
// expansion, check-box and icon code of the engine.
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"

#include <functional>

namespace zuq::platform::windows::tree
{

enum class WalkMode : int
{
    childrenFirst = 0, // each child's subtree before the child itself
    directChildren = 2,
};

using ItemFunction = std::function<bool(HTREEITEM)>;

// Walks the children of `item` (TVI_ROOT for the top level). In
// childrenFirst mode a true answer for a child ends its sibling loop and
// answers `item`; a true answer inside a child's subtree does not end the
// outer loop. In directChildren mode the walk ends at the child answered true.
HTREEITEM walkSubtree(HWND hwnd, HTREEITEM item, WalkMode mode, ItemFunction const& function);

// Over the top-level items: directChildren calls the function for each;
// childrenFirst walks each one's subtree (not the item itself) and ends when
// a subtree walk answers an item.
HTREEITEM walkTree(HWND hwnd, WalkMode mode, ItemFunction const& function);

bool isMarkerItem(HWND hwnd, HTREEITEM item);

} // namespace zuq::platform::windows::tree
