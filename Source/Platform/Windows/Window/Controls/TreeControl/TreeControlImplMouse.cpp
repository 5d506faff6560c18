// The tree view's messages that the engine sees first: its own posted
// messages, clicks on check boxes, and the mouse side of the emulated
// multi-selection (Ctrl and Shift clicks, ranges, the right button).
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"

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
    TVHITTESTINFO const hit = hitTest(hwnd, {LOWORD(lParam), HIWORD(lParam)});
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

} // namespace zuq::platform::windows
