/*
 * Visits tree items along their sibling links and lets the callback's answer stop part of the
 * walk. walkTree handles the top level and hands deeper levels to the recursive walkSubtree. The
 * next sibling is read after the callback returns, so a callback must not delete the item it is
 * given.
 */
#include "Platform/Windows/Window/Controls/TreeControl/TreeWalk.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

namespace zuq::platform::windows::tree
{

bool isMarkerItem(HWND hwnd, HTREEITEM item)
{
    // An item whose parameter cannot be read counts as a marker and is skipped.
    auto const param = itemParam(hwnd, item);
    return !param.has_value() || *param == TreeControlImpl::dummyChildMarker ||
           *param == TreeControlImpl::continueBuildMarker;
}

HTREEITEM walkSubtree(HWND hwnd, HTREEITEM item, WalkMode mode, ItemFunction const& function)
{
    for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
    {
        if (isMarkerItem(hwnd, child))
            continue;
        if (mode == WalkMode::directChildren)
        {
            if (function(child))
                return child;
            continue;
        }
        // The nested answer is dropped: with A holding A1 and A2, true for A1 skips A2, yet A is
        // still visited next.
        walkSubtree(hwnd, child, mode, function);
        if (function(child))
            return item;
    }
    return nullptr;
}

HTREEITEM walkTree(HWND hwnd, WalkMode mode, ItemFunction const& function)
{
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
    {
        if (mode == WalkMode::directChildren)
        {
            if (!isMarkerItem(hwnd, top) && function(top))
                return top;
            continue;
        }
        if (HTREEITEM const answer = walkSubtree(hwnd, top, mode, function))
            return answer;
    }
    return nullptr;
}

} // namespace zuq::platform::windows::tree
