/*
 * Carries out a drop on each control of the page once an action has been chosen. A function first
 * checks that the data and the drop spot fit, and a refusal returns false before anything has
 * changed; otherwise it makes the change, reports one line and returns true. The list and the tree
 * have their data in the page state, so that data is changed first and the control refreshed from
 * it. The list box holds its own strings and is edited directly.
 */
#include "Pages/DragDropPageDrops.h"

#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <algorithm>

namespace zuq::gallery
{

using zuq::ui::DropAction;
using zuq::ui::Position;

bool dropRows(DragDropPageState& state, zuq::ui::ListViewTransferData const& data, Position at,
              DropAction action)
{
    auto* control = state.list->listInterface();
    auto const insert = control->getDropInsertRow(at);
    if (!insert || data.list != state.list)
        return false;
    // Row indices in the order now on screen. Existing entries of `state.rows` never change place;
    // a new order is expressed only through their `order` numbers.
    std::vector<std::size_t> shown;
    shown.reserve(state.rows.size());
    for (std::size_t position = 0; position < state.rows.size(); ++position)
        shown.push_back(control->getUnsortedItemIndexFromSorted(position));
    std::size_t const anchor = insert->first;
    // The anchor must survive the erase below: if it were among the moved rows, the search for it
    // would find nothing to insert beside.
    if (action == DropAction::move && data.rows.contains(anchor))
        return false;
    // Collected in screen order, so several dragged rows keep their order among themselves.
    std::vector<std::size_t> moved;
    for (std::size_t const row : shown)
        if (data.rows.contains(row))
            moved.push_back(row);
    if (action == DropAction::copy)
        for (std::size_t& row : moved)
        {
            // The 0 is overwritten by the renumbering below. `row` then points at the new entry,
            // so the original stays where it is.
            state.rows.push_back({0, state.rows[row].name + " (copy)"});
            row = state.rows.size() - 1;
        }
    else
        std::erase_if(shown, [&](std::size_t row) { return data.rows.contains(row); });
    // Searched after the erase, when positions have shifted. With rows 0 1 2 3 4 and row 0 moved
    // after row 2, `shown` is 1 2 3 4, the place is 2, and the result is 1 2 0 3 4; row 0 gets
    // order 3.
    auto place = std::ranges::find(shown, anchor);
    if (insert->second)
        ++place;
    shown.insert(place, moved.begin(), moved.end());
    for (std::size_t position = 0; position < shown.size(); ++position)
        state.rows[shown[position]].order = static_cast<int>(position) + 1;
    // Copies have lengthened `state.rows`, so the control gets the new count before it sorts.
    control->setItemCount(state.rows.size(), 0);
    control->performSort(0);
    state.showEvent(std::string(action == DropAction::copy ? "Copied " : "Moved ") +
                    std::to_string(data.rows.size()) + " row(s)");
    return true;
}

bool moveNode(DragDropPageState& state, zuq::ui::TreeViewTransferData const& data, Position at, DropAction)
{
    auto* control = state.tree->treeInterface();
    auto const insert = control->getDropInsertNode(at);
    auto* target = insert ? dynamic_cast<MovableNode*>(insert->node) : nullptr;
    // Only the first dragged node is moved. A null from either cast ends in the refusal below.
    auto* node = data.nodes.empty() ? nullptr : dynamic_cast<MovableNode*>(data.nodes.front());
    if (target == nullptr || node == nullptr || !MovableNode::move(*node, *target, insert->after))
        return false;
    // The control is rebuilt because the order of the nodes changed underneath it. `node` and
    // `target` stay valid, as a move hands over the owning pointer and not the node itself.
    control->deleteAllNodes();
    control->buildFromRoot();
    control->expand(0);
    state.showEvent("Moved " + node->name() + (insert->after ? " after " : " before ") + target->name());
    return true;
}

bool moveItem(DragDropPageState& state, zuq::ui::ListBoxTransferData const& data, Position, DropAction action)
{
    HWND const hwnd =
        zuq::platform::windows::WindowHandle::hWndFromHandle(state.box->getInterface().getWindowHandle());
    auto const insert = zuq::platform::windows::ListBoxImpl::getDropInsertRow(hwnd);
    auto* box = state.box->listBoxInterface();
    if (!insert || data.items.empty())
        return false;
    std::size_t const item = *data.items.begin();
    std::string const text = box->getItemString(item);
    // Counted with the dragged item still in the box. Moving item 1 after item 3 gives 4; deleting
    // item 1 shifts the rest up, so the insertion goes to 3.
    std::size_t target = insert->first + (insert->second ? 1 : 0);
    if (action == DropAction::move)
    {
        box->deleteItem(item);
        if (item < target)
            --target;
    }
    box->insertItem(text, target);
    box->selectItem(target);
    state.showEvent((action == DropAction::copy ? "Copied " : "Moved ") + text);
    return true;
}

bool listFiles(DragDropPageState& state, zuq::ui::FilePathsTransferData const& data, Position, DropAction)
{
    std::string text;
    for (auto const& path : data.paths)
    {
        // UTF-8 in `char8_t`, copied unit by unit because a `std::string` cannot be built from it
        // directly.
        std::u8string const name = path.u8string();
        text += std::string(name.begin(), name.end()) + "\r\n";
    }
    state.area->getInterface().setText(text);
    state.showEvent(std::to_string(data.paths.size()) + " file(s) dropped");
    return true;
}

} // namespace zuq::gallery
