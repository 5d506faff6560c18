// Check boxes in two or three states. The engine writes the state the user
// is to see and keeps the tree view's own step from running: Windows steps
// 1 -> 2 -> 3 -> 1 with three images, this system 1 <-> 2 and never to 3, so
// a state written "one step before" would land differently on each.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeWalk.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Ui/Controls/TreeControl.h"

#include <map>

namespace zuq::platform::windows
{

using namespace tree;
using zuq::ui::CheckState;

namespace
{

constexpr DWORD partialCheckBoxesStyle = 0x80; // TVS_EX_PARTIALCHECKBOXES

// An unchecked box and a value outside the enumeration both leave the switch and get the unchecked
// image.
UINT stateImageOf(CheckState state)
{
    switch (state)
    {
    case CheckState::checked: return checkedImage;
    case CheckState::indeterminate: return indeterminateImage;
    case CheckState::unchecked: break;
    }
    return uncheckedImage;
}

// Without icons and custom boxes, every state write sets image 1 as well.
void applyImageRule(zuq::ui::TreeControlInterface const& control, UINT& mask, int& image)
{
    if (control.getImageIdFromType(zuq::ui::TreeControlInterface::checkedBox).isNull() && !control.hasIcons())
    {
        // The bit is added to the mask, so the caller's own fields stay selected; without it the
        // tree view would ignore the image number.
        mask |= TVIF_IMAGE;
        image = 1;
    }
}

} // namespace

bool TreeControlImpl::hasCheckboxes(WindowHandle const& handle)
{
    // The validity test comes first, so an invalid handle gives false and its style is never read.
    return handle.isValid() && hasStyle(handle.get(), TVS_CHECKBOXES);
}

// Turns an existing tree view into one with three box states. It must run before TVS_CHECKBOXES is
// set by anyone else, because the partial style has to be in place when the tree view sets up its
// boxes. From then on m_triState makes parents take their state from their children.
void TreeControlImpl::enableTriStateCheckBoxes(WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return;
    HWND const hwnd = handle.get();
    assert::check(!hasStyle(hwnd, TVS_CHECKBOXES),
                  "Tree control must not be set up with check boxes if tri-state "
                  "check boxes are to be supported.");
    // The first argument is the mask of bits to change, so the other extended styles keep their
    // values.
    SendMessageW(hwnd, TVM_SETEXTENDEDSTYLE, partialCheckBoxesStyle, partialCheckBoxesStyle);
    SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | TVS_CHECKBOXES);
    m_triState = true;
    // This comes last because it works on the state image list that the tree view has once
    // TVS_CHECKBOXES is set.
    addIndeterminateImage(hwnd);
}

void TreeControlImpl::addIndeterminateImage(HWND hwnd)
{
    // Where the tree view's own list has no third box (no partial check
    // boxes), one is made from its unchecked box with a filled centre.
    auto const list = reinterpret_cast<HIMAGELIST>(SendMessageW(hwnd, TVM_GETIMAGELIST, TVSIL_STATE, 0));
    // Image numbers start at 0, so a count above indeterminateImage means that the third box is
    // already there. With boxes 1, 2 and 3, a list of four images needs nothing, while a list of
    // three (0 to 2) goes on.
    if (list == nullptr || ImageList_GetImageCount(list) > static_cast<int>(indeterminateImage))
        return;
    int width = 0;
    int height = 0;
    if (!ImageList_GetIconSize(list, &width, &height) || width <= 0 || height <= 0)
        return;
    WindowDc screen(nullptr);
    UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (!dc || !bitmap)
        return;
    // This colour both fills the bitmap and is the mask colour when it is added, so pixels that
    // nothing is drawn over become transparent.
    COLORREF const background = GetSysColor(COLOR_WINDOW);
    {
        // The selection lives only in this block: a bitmap must not be selected into a device
        // context when it is handed to an image list.
        DcSelection selection(dc.get(), bitmap.get());
        RECT const all{0, 0, width, height};
        UniqueBrush window(CreateSolidBrush(background));
        FillRect(dc.get(), &all, window.get());
        ImageList_Draw(list, uncheckedImage, dc.get(), 0, 0, ILD_NORMAL);
        // The centre mark scales with the box. For 16 x 16 the inset is (16 + 2) / 4 + 1 = 5, so
        // the mark runs from 5 up to but not including 11, a square of 6 pixels.
        int const inset = (std::min(width, height) + 2) / 4 + 1;
        RECT const centre{inset, inset, width - inset, height - inset};
        UniqueBrush mark(CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT)));
        FillRect(dc.get(), &centre, mark.get());
    }
    // The new image is appended, so it gets the number indeterminateImage only if the images
    // before it exist. With fewer it would land on a lower number and stand for another state, so
    // nothing is added.
    if (ImageList_GetImageCount(list) < static_cast<int>(indeterminateImage))
        return;
    ImageList_AddMasked(list, bitmap.get(), background);
}

// Translates the item's state image number back into a state. An item with any other image, such
// as one without a box, fails the assertion and counts as unchecked.
CheckState TreeControlImpl::getItemCheckState(HWND hwnd, HTREEITEM item) const
{
    switch (stateImageIndex(hwnd, item))
    {
    case uncheckedImage: return CheckState::unchecked;
    case checkedImage: return CheckState::checked;
    case indeterminateImage: return CheckState::indeterminate;
    default: break;
    }
    assert::fail("Unknown item check state.");
    return CheckState::unchecked;
}

bool TreeControlImpl::writeStateImage(HWND hwnd, HTREEITEM item, UINT stateImage, TreeControlData const& data)
{
    // The state image number sits in bits 12 to 15 of the item state, so image 2 is written as
    // 0x2000. The state mask limits the write to those bits, and flags such as expanded or
    // selected are left alone.
    TVITEMW record{};
    record.mask = TVIF_STATE | TVIF_HANDLE;
    record.hItem = item;
    record.state = INDEXTOSTATEIMAGEMASK(stateImage);
    record.stateMask = stateImageMask;
    applyImageRule(*data.control, record.mask, record.iImage);
    return SendMessageW(hwnd, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record)) != 0;
}

// Reports through the return value whether the node has an item at all; `checked` is written only
// when it does. An indeterminate box counts as checked here, since the test is for anything other
// than the unchecked image.
bool TreeControlImpl::getNodeCheckState(Node const& node, bool& checked, WindowHandle const& handle)
{
    if (!checkHandle(handle))
        return false;
    HTREEITEM const item = hItemFind(node, handle);
    if (item == nullptr)
        return false;
    checked = stateImageIndex(handle.get(), item) != uncheckedImage;
    return true;
}

// Sets the box of a node and, depending on depth, of the items below it. If the node has no item
// yet, its path is built first and the lookup repeated; false means that it still has none or that
// the write failed.
bool TreeControlImpl::setNodeCheckState(Node const& node, bool checked, int depth,
                                        TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HTREEITEM item = hItemFind(node, *data.handle);
    if (item == nullptr)
    {
        if (!buildNodePath(node, data))
            return false;
        item = hItemFind(node, *data.handle);
        if (item == nullptr)
            return false;
    }
    // The depth counts levels below the item: 0 is the item alone, 1 adds its direct children, and
    // a negative value takes in all built levels.
    return boNodeCheckStateSet2(item, checked, depth, data);
}

// Writes the images directly, so the user-interface tree is not told and parents are not
// recalculated. The result speaks for this item alone; a failed write further down is not passed
// up.
bool TreeControlImpl::boNodeCheckStateSet2(HTREEITEM item, bool checked, int depth,
                                           TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HWND const hwnd = data.hwnd();
    bool const written = writeStateImage(hwnd, item, checked ? checkedImage : uncheckedImage, data);
    if (depth == 0)
        return written;
    HTREEITEM const first = firstChild(hwnd, item);
    // A dummy child stands for a level that is not built yet, so there is nothing below to write
    // to.
    if (first == nullptr || itemParam(hwnd, first) == dummyChildMarker)
        return written;
    // A negative depth stays at -1 and so never runs out, while a positive one counts down: 2
    // becomes 1 for the children and 0 for the grandchildren, where the recursion ends.
    int const next = depth < 0 ? -1 : depth - 1;
    for (HTREEITEM child = first; child != nullptr; child = nextSibling(hwnd, child))
        boNodeCheckStateSet2(child, checked, next, data);
    return written;
}

// Fills in the box part of an item record before the item is inserted; it sends nothing itself.
// The record's other mask bits and state bits are kept.
void TreeControlImpl::setCheckBoxStateForNodeToBeAdded(Node const& node, TVITEMEXW& item,
                                                       TreeControlData const& data)
{
    assert::check(hasCheckboxes(*data.handle),
                  "Should only be called when the tree control is set up with check boxes.");
    item.mask |= TVIF_STATE;
    item.stateMask |= stateImageMask;
    applyImageRule(*data.control, item.mask, item.iImage);
    bool checked = false;
    auto const* parent = dynamic_cast<NodeParent const*>(&node);
    // When this holds, the node's callback is not asked and the box starts unchecked, because in
    // tri-state mode a parent's box is derived from its children. All three conditions are needed:
    // a node without children is still asked, and so is a parent when the pre-build depth is not
    // 0.
    bool const followsChildren = m_triState && data.control->getMaxPreBuildDepth() == 0 &&
                                 parent != nullptr && parent->getChildCount() > 0;
    if (!followsChildren)
    {
        auto const& isChecked = data.control->getNodeCheckStateFunction();
        // Without a callback the box starts unchecked.
        checked = isChecked ? isChecked(node) : false;
    }
    // The old image number is cleared before the new one is put in; merely combining 1 and 2 would
    // give 3, the indeterminate image.
    item.state =
        (item.state & ~stateImageMask) | INDEXTOSTATEIMAGEMASK(checked ? checkedImage : uncheckedImage);
}

// Brings the boxes in line with the callback in two passes. The first writes what the callback
// says; in tri-state mode the second then works out the parents from those leaves, so the order
// cannot be swapped. Without a callback nothing changes.
void TreeControlImpl::updateCheckboxStates(TreeControlData const& data)
{
    if (!checkHandle(*data.handle) || !data.control->getNodeCheckStateFunction())
        return;
    HWND const hwnd = data.hwnd();
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
        vCheckStatesUpdateTraverse(top, data);
    if (m_triState)
        updateNonLeafNodesCheckBoxStatesWhenPartialCheckBoxesEnabled(data);
}

// Writes the callback's answer to this item and then goes down to its children. With two states
// all items are asked; with three only leaves are, and parents are left for the later pass.
void TreeControlImpl::vCheckStatesUpdateTraverse(HTREEITEM item, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return;
    auto const& isChecked = data.control->getNodeCheckStateFunction();
    if (!assert::check(static_cast<bool>(isChecked), "Check box state callback not given."))
        return;
    HWND const hwnd = data.hwnd();
    // An unbuilt parent (only a dummy below it) counts as a leaf.
    HTREEITEM const first = firstChild(hwnd, item);
    bool const leaf = first == nullptr || isMarkerItem(hwnd, first);
    if (leaf || !m_triState)
    {
        LPARAM const param = itemParam(hwnd, item).value_or(0);
        assert::check(param != 0, "No ZUQ node associated with Windows tree item.");
        Node const* node = nodeFromParam(param, item);
        // An item without a node ends this branch: neither it nor anything below it is updated.
        if (node == nullptr)
            return;
        assert::check(writeStateImage(hwnd, item, isChecked(*node) ? checkedImage : uncheckedImage, data),
                      "Error updating tree view item check box state.");
    }
    if (leaf)
        return;
    for (HTREEITEM child = first; child != nullptr; child = nextSibling(hwnd, child))
        vCheckStatesUpdateTraverse(child, data);
}

// Derives each parent's box from its children in one walk from the bottom up. The map holds, for a
// parent, the combined state of the children seen so far. The changes are not reported, since they
// follow from the callback's data and not from the user.
void TreeControlImpl::updateNonLeafNodesCheckBoxStatesWhenPartialCheckBoxesEnabled(
    TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    std::map<HTREEITEM, CheckState> states;
    auto const contribute = [&](HTREEITEM item, CheckState state)
    {
        HTREEITEM const parent = parentItem(hwnd, item);
        if (parent == nullptr)
            return;
        // The first child sets the parent's entry and a differing one turns it to indeterminate
        // for good. Checked, unchecked, checked gives checked, then indeterminate, and the last
        // child differs from that and leaves it so.
        auto const [entry, first] = states.emplace(parent, state);
        if (!first && entry->second != state)
            entry->second = CheckState::indeterminate;
    };
    walkTree(hwnd, WalkMode::childrenFirst,
             [&](HTREEITEM item)
             {
                 // An unbuilt parent counts as a leaf, as in the first pass, so its own box is
                 // read and not worked out from the dummy.
                 HTREEITEM const first = firstChild(hwnd, item);
                 bool const leaf = first == nullptr || isMarkerItem(hwnd, first);
                 CheckState state = CheckState::unchecked;
                 if (leaf)
                     state = getItemCheckState(hwnd, item);
                 else if (auto const found = states.find(item); found != states.end())
                 {
                     state = found->second;
                     setTreeItemCheckState(item, state, false, data);
                 }
                 else
                     assert::fail("Non-leaf check state should have been set when processing child items.");
                 // The item's final state is handed up, so an indeterminate child makes its parent
                 // indeterminate as well.
                 contribute(item, state);
                 return false;
             });
    // Top-level items are settled from the states their children handed up. One that already shows
    // its state is left alone by setTreeItemCheckState, and one without an entry keeps its box.
    for (HTREEITEM top = firstChild(hwnd, TVI_ROOT); top != nullptr; top = nextSibling(hwnd, top))
        if (auto const found = states.find(top); found != states.end())
            setTreeItemCheckState(top, found->second, false, data);
}

// Changes a box only if it shows something else. That also keeps reports to real changes: with
// `report` set, the user-interface tree hears nothing of an item that was already in the wanted
// state.
void TreeControlImpl::setTreeItemCheckState(HTREEITEM item, CheckState state, bool report,
                                            TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    if (getItemCheckState(hwnd, item) == state)
        return;
    assert::check(state != CheckState::indeterminate || m_triState, "Tri-state check box style not set.");
    writeStateImage(hwnd, item, stateImageOf(state), data);
    if (!report)
        return;
    // The report carries only a bool, so a change to indeterminate is reported as not checked.
    if (auto* tree = data.tree())
        if (Node* node = getNodeFromTreeItem(hwnd, item))
            tree->onNodeCheckStateChanged(*node, state == CheckState::checked);
}

// Takes a mouse position in client coordinates from lParam. An empty result means that the click
// was not on a box and has not been handled; 0 means that it was dealt with here.
std::optional<LRESULT> TreeControlImpl::onStateIconClick(LPARAM lParam, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    // The casts to short keep the sign: 0xFFFF is -1, not 65535.
    TVHITTESTINFO const hit =
        hitTest(hwnd, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    HTREEITEM const item = hit.hItem;
    if (item == nullptr || (hit.flags & TVHT_ONITEMSTATEICON) == 0)
        return std::nullopt;
    // Handled here, so that the tree view's own step never runs.
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    onItemCheckBoxClicked(item, data);
    return 0;
}

void TreeControlImpl::onCheckBoxClicked(TreeControlData const& data)
{
    // Box clicks on a subclassed tree view are taken before the tree view
    // sees them. One that still arrives here is handled, and the tree view's
    // own step that follows is undone once it has run.
    HWND const hwnd = data.hwnd();
    // The position comes from the message being handled and is in screen coordinates, which are
    // negative on a monitor to the left of or above the main one. It is therefore read as signed
    // and then mapped to the client area.
    DWORD const position = GetMessagePos();
    POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    MapWindowPoints(nullptr, hwnd, &point, 1);
    TVHITTESTINFO const hit = hitTest(hwnd, point);
    HTREEITEM const item = hit.hItem;
    if (item == nullptr || (hit.flags & TVHT_ONITEMSTATEICON) == 0)
        return;
    onItemCheckBoxClicked(item, data);
    // The image is read after the click has been handled, so it is the state to return to. A
    // second click on the same item before the restore replaces the entry.
    m_pendingCheckStates[item] = stateImageIndex(hwnd, item);
    // Posted and not sent, so that it is taken from the queue after the current message, and with
    // it the tree view's own step, is finished.
    PostMessageW(hwnd, restoreCheckStatesMessage(), 0, 0);
}

// Writes the remembered images back without a report, since the change was already reported when
// the click was handled.
void TreeControlImpl::restorePendingCheckStates(TreeControlData const& data)
{
    // The map is emptied before the writes, so with several messages posted the first restores all
    // entries and the later ones find none.
    auto const pending = std::exchange(m_pendingCheckStates, {});
    for (auto const& [item, stateImage] : pending)
        writeStateImage(data.hwnd(), item, stateImage, data);
}

// The system gives the same number for this name each time and keeps it apart from other
// registered names, so it cannot clash with the tree view's own messages. It is registered once,
// on first use.
UINT TreeControlImpl::restoreCheckStatesMessage()
{
    static UINT const message = RegisterWindowMessageW(L"ZuqTreeRestoreCheckStates");
    return message;
}

// Carries out a click: the item itself first, then, in tri-state mode, the items below it, and
// last its ancestors, whose states depend on the others. Items without a node or without a box are
// ignored.
void TreeControlImpl::onItemCheckBoxClicked(HTREEITEM item, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const param = itemParam(hwnd, item);
    if (!param.has_value() || nodeFromParam(*param, item) == nullptr)
        return;
    UINT const index = stateImageIndex(hwnd, item);
    if (index == noBox)
        return;
    // Without its user-interface tree the box still changes; nobody hears of it.
    assert::check(data.tree() != nullptr, "TreeControl object doesn't exist.");
    // Unchecked goes to checked; checked and indeterminate go to unchecked.
    CheckState const wanted = index == uncheckedImage ? CheckState::unchecked : CheckState::checked;
    // `wanted` holds the present state with indeterminate folded into checked, and this takes its
    // opposite. Image 3 gives checked there and so unchecked here.
    CheckState const next = wanted == CheckState::unchecked ? CheckState::checked : CheckState::unchecked;
    setTreeItemCheckState(item, next, true, data);
    if (!m_triState)
        return;
    updateChildNodeCheckBoxStates(next == CheckState::checked, item, data);
    if (HTREEITEM const parent = parentItem(hwnd, item))
        onChildNodeCheckStateChanged(parent, item, next, data);
}

// Gives the whole built subtree the item's new state. Each item whose box really changes is
// reported on its own; the item itself was set by the caller.
void TreeControlImpl::updateChildNodeCheckBoxStates(bool checked, HTREEITEM item, TreeControlData const& data)
{
    walkSubtree(data.hwnd(), item, WalkMode::childrenFirst,
                [&](HTREEITEM child)
                {
                    setTreeItemCheckState(child, checked ? CheckState::checked : CheckState::unchecked, true,
                                          data);
                    return false;
                });
}

// Climbs from the changed child to the top and recalculates each ancestor from its direct
// children. With children A checked and B just changed to checked, the parent becomes checked; had
// A been unchecked, it would become indeterminate, and so would all ancestors above it.
void TreeControlImpl::onChildNodeCheckStateChanged(HTREEITEM parent, HTREEITEM child, CheckState childState,
                                                   TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    while (parent != nullptr)
    {
        std::optional<CheckState> result;
        walkSubtree(hwnd, parent, WalkMode::directChildren,
                    [&](HTREEITEM sibling)
                    {
                        // The changed child's state is taken from the caller; the siblings are
                        // read from their boxes.
                        CheckState const state =
                            sibling == child ? childState : getItemCheckState(hwnd, sibling);
                        if (!result.has_value())
                            result = state;
                        else if (*result != state)
                        {
                            result = CheckState::indeterminate;
                            // Two differing children already settle the result, so the remaining
                            // siblings need not be read.
                            return true;
                        }
                        return false;
                    });
        if (!assert::check(result.has_value(),
                           "Item must have at least one child when this function is called."))
            return;
        setTreeItemCheckState(parent, *result, true, data);
        // The parent becomes the changed child of the next level up, together with the state just
        // worked out for it.
        child = parent;
        childState = *result;
        parent = parentItem(hwnd, parent);
    }
}

} // namespace zuq::platform::windows
