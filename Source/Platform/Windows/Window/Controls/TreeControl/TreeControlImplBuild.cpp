// Building items from nodes: the whole tree, one level on expansion, the
// placeholder of a level that ran out of time, and inserting.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/NodeParentCasts.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

// The one process-wide description function, handed out by reference so that the setter can
// replace it. As a local static it is constructed on the first call, so code that runs during
// static initialisation can already set it.
std::function<std::string()>& continueBuildDescription()
{
    static std::function<std::string()> function;
    return function;
}

// Decides whether an item needs an expand button. A node that does not cast to a node parent
// counts as having no children. The caller passes in the cast helper so that one serves a whole
// level.
bool hasChildren(NodeParentCasts& casts, zuq::node::NodeInterface const& node)
{
    auto const* parent = casts.cast(node);
    return parent != nullptr && parent->getChildCount() > 0;
}

} // namespace

TreeControlImpl::TreeControlImpl() = default;

TreeControlImpl::~TreeControlImpl() = default;

TreeControlWindowsInterface::~TreeControlWindowsInterface() = default;

void TreeControlImpl::vFuncNodeContinueBuildDescriptionSet(std::function<std::string()> function)
{
    // Setting an empty function is allowed and brings back the unset state, in which asking for
    // the description asserts.
    continueBuildDescription() = std::move(function);
}

std::string TreeControlImpl::sNodeContinueBuildDescription()
{
    auto const& function = continueBuildDescription();
    if (!assert::check(static_cast<bool>(function), "s_funcNodeContinueBuildDescription not set."))
        return {};
    return function();
}

// Throws away all items and image lists and builds the tree anew. It returns false before touching
// anything when the tree, its root or the window handle is unusable.
bool TreeControlImpl::buildFromRoot(TreeControlData const& data)
{
    auto* tree = data.tree();
    auto* root = tree != nullptr ? tree->getRootNode() : nullptr;
    if (!assert::check(root != nullptr, "Owner tree not set"))
        return false;
    auto const* rootParent = dynamic_cast<NodeParent const*>(root);
    if (!assert::check(rootParent != nullptr, "Tree has no root"))
        return false;
    if (!checkHandle(*data.handle))
        return false;

    // Locals are destroyed in reverse order, so on an early return the update is ended while
    // redrawing is still suspended.
    ScopeGuard redraw = tree->getInterface().suspendRedraw();
    tree->onUpdateStart();
    ScopeGuard updateEnd([tree] { tree->onUpdateEnd(); });

    // The order matters: the old items go before the image lists their indexes refer to, and the
    // new lists are there before the first insert, which looks up an image index for its node.
    deleteAllNodes(data);
    vImageListsDestroyIfCreated(data);
    createImageLists(data);

    // With a hidden root, TVI_ROOT stays the parent and the root's children become the top level.
    HTREEITEM parentItem = TVI_ROOT;
    if (data.control->isRootNodeShown())
    {
        TVINSERTSTRUCTW insert{};
        parentItem = insertNode(insert, *root, TVI_ROOT, std::nullopt, data);
        if (parentItem == nullptr)
            return false;
        // The root item shows the default icon when it has none of its own.
        if (data.control->hasIcons() && insert.itemex.iImage == I_IMAGECALLBACK)
            setItemImage(data.hwnd(), parentItem, 0);
    }
    // Depth is 1 on both routes and whether or not the root is shown: it numbers the level of the
    // root's children, which the pre-build limit is compared with.
    bool const built = data.control->hasEntireTreeBeenBuilt()
                           ? boSubTreeBuild(*rootParent, parentItem, 1, data)
                           : boNodeBuildChildren(*rootParent, parentItem, 0, 1, data);
    updateEnd.run();
    tree->getInterface().invalidate(true, false, false);
    return built;
}

// Builds one level. A `firstIndex` of 0 means a fresh level, a larger one the rest of a level that
// was cut off. True also covers a level that was built already and one that ends in the
// placeholder.
bool TreeControlImpl::boNodeBuildChildren(NodeParent const& parent, HTREEITEM parentItem,
                                          std::size_t firstIndex, std::size_t depth,
                                          TreeControlData const& data, HTREEITEM lastBuilt)
{
    auto const* tree = data.tree();
    assert::check(!data.control->hasEntireTreeBeenBuilt(),
                  "Should not be called when entire tree is to be built");
    assert::check(depth > 0, "Depth must be > 0");
    bool const hasRoot =
        assert::check(tree != nullptr && tree->getRootNode() != nullptr, "Owner tree not set.");
    if (!checkHandle(*data.handle) || depth == 0 || !hasRoot)
        return false;
    HWND const hwnd = data.hwnd();

    // The first child tells the state of the level: none or the dummy means unbuilt, anything else
    // means built. That makes expanding an item a second time harmless, since no child is inserted
    // twice.
    HTREEITEM const first = firstChild(hwnd, parentItem);
    if (firstIndex == 0 && first != nullptr)
    {
        if (itemParam(hwnd, first) != dummyChildMarker)
            return true;
        deleteItem(hwnd, first);
    }
    else if (firstIndex > 0 && lastBuilt == nullptr)
        lastBuilt = lastChild(hwnd, parentItem);

    // Comes before the count is read, so that the count and the fetches below see the prepared
    // children. The clock starts afterwards, so preparing is not charged to the time limit.
    parent.prepareChildren();
    std::size_t const count = parent.getChildCount();
    ULONGLONG const start = GetTickCount64();

    // The children are fetched within the time limit first, then inserted
    // together (see insertLevel).
    std::vector<Node*> children;
    children.reserve(count > firstIndex ? count - firstIndex : 0);
    std::size_t index = firstIndex;
    bool cutOff = false;
    for (; index < count; ++index)
    {
        // Looked at between fetches only, so a slow child is never interrupted. If child 0 takes
        // 2500 ms, it is kept, the check at index 1 sees 2500 >= 2000, and the level later goes on
        // at index 1.
        if (GetTickCount64() - start >= levelBuildLimitMs)
        {
            cutOff = true;
            break;
        }
        // A null child is skipped but still uses up its index, so `index` counts positions in the
        // parent and not items made.
        if (auto* child = parent.getChild(index))
            children.push_back(child);
    }

    // A limit of 0 means no limit. With a limit of 3, items at depths 1 and 2 can get an expand
    // button, while those at depth 3 get none and so end the tree there.
    std::uint64_t const maxDepth = data.control->getMaxPreBuildDepth();
    bool const childLevelsBuilt = maxDepth == 0 || depth < maxDepth;
    std::vector<HTREEITEM> const items = insertLevel(children, parentItem, lastBuilt, data);
    NodeParentCasts casts;
    for (std::size_t at = 0; at < items.size(); ++at)
        if (items[at] != nullptr && childLevelsBuilt && hasChildren(casts, *children[at]))
            insertMarker(data, items[at], TVI_FIRST, dummyChildMarker, false);

    // Sorts the whole level, including items from before a cut-off. It must come before the
    // placeholder is added, which would otherwise be sorted in among the nodes instead of staying
    // last.
    if (data.control->isSorted())
        sortChildren(parentItem, data);

    if (cutOff)
    {
        HTREEITEM const placeholder = insertMarker(data, parentItem, TVI_LAST, continueBuildMarker, true);
        if (placeholder != nullptr)
        {
            // The dummy gives the placeholder an expand button, and expanding it is what makes the
            // level go on.
            insertMarker(data, placeholder, TVI_FIRST, dummyChildMarker, false);
            // `index` is the first child not fetched yet. Only the address of the parent node is
            // kept, so that node must live as long as this entry can be used.
            m_continuations[placeholder] = Continuation{&parent, parentItem, index, depth};
        }
    }
    return true;
}

bool TreeControlImpl::boSubTreeBuild(NodeParent const& parent, HTREEITEM parentItem, std::size_t depth,
                                     TreeControlData const& data)
{
    NodeParentCasts casts;
    return buildSubTree(parent, parentItem, depth, data, casts);
}

// Inserts a whole level first and then descends into each child that has children of its own.
// There is no time limit here, and no dummy children, because the levels below are built at once.
bool TreeControlImpl::buildSubTree(NodeParent const& parent, HTREEITEM parentItem, std::size_t depth,
                                   TreeControlData const& data, NodeParentCasts& casts)
{
    auto const* tree = data.tree();
    assert::check(data.control->hasEntireTreeBeenBuilt(),
                  "Should only be called when entire tree is to be built.");
    assert::check(depth > 0, "Depth must be > 0");
    bool const hasRoot =
        assert::check(tree != nullptr && tree->getRootNode() != nullptr, "Owner tree not set");
    if (!checkHandle(*data.handle) || depth == 0 || !hasRoot)
        return false;

    // With a limit of 2, the call at depth 1 descends and the call at depth 2 inserts its items
    // and stops. 0 descends without limit.
    std::uint64_t const maxDepth = data.control->getMaxPreBuildDepth();
    std::size_t const count = parent.getChildCount();
    std::vector<Node*> children;
    children.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        if (auto* child = parent.getChild(index))
            children.push_back(child);

    // An empty level gives null here, which lets insertLevel take its route for new levels.
    std::vector<HTREEITEM> const items =
        insertLevel(children, parentItem, lastChild(data.hwnd(), parentItem), data);
    if (maxDepth == 0 || depth < maxDepth)
        for (std::size_t at = 0; at < items.size(); ++at)
        {
            if (items[at] == nullptr)
                continue;
            auto const* childParent = casts.cast(*children[at]);
            if (childParent != nullptr && childParent->getChildCount() > 0)
                buildSubTree(*childParent, items[at], depth + 1, data, casts);
        }

    if (data.control->isSorted())
        sortChildren(parentItem, data);
    return true;
}

// The answer runs parallel to `children`: the item at an index belongs to the child at that index,
// and callers rely on this to pair them.
std::vector<HTREEITEM> TreeControlImpl::insertLevel(std::vector<Node*> const& children, HTREEITEM parentItem,
                                                    HTREEITEM lastBuilt, TreeControlData const& data)
{
    // Each insert names the item it goes after, so that it costs the same
    // on every platform: appending (TVI_LAST) walks the whole sibling list
    // on Windows, and here a named item is looked for among all items from
    // the oldest on, while an insert at the front of the top level renumbers
    // every row. So a new level below an item is filled from the back at its
    // front; the top level, and the rest of a level cut off by the time
    // limit, get their first new item after the last one there, and the
    // others from the back right after that first one.
    std::vector<HTREEITEM> items(children.size(), nullptr);
    ItemLook const look = itemLook(data);
    std::size_t fromBack = 0;
    HTREEITEM after = lastBuilt != nullptr ? lastBuilt : TVI_FIRST;
    // Repeats until one insert succeeds, because the rest need a real item to go after. Children
    // A, B, C, D behind an existing X: A goes after X, then D, C and B each go right after A,
    // which gives X A B C D.
    if (lastBuilt != nullptr || parentItem == TVI_ROOT)
        while (fromBack < children.size())
        {
            TVINSERTSTRUCTW insert{};
            insert.hInsertAfter = after;
            items[fromBack] = insertNode(insert, *children[fromBack], parentItem, look, data);
            if (items[fromBack++] != nullptr)
            {
                after = items[fromBack - 1];
                break;
            }
        }
    // The test comes before the decrement: with 4 children and `fromBack` 1 the body runs for 3, 2
    // and 1. With `fromBack` 0 each child goes to the front, so the last one inserted, child 0,
    // ends up first.
    for (std::size_t at = children.size(); at-- > fromBack;)
    {
        TVINSERTSTRUCTW insert{};
        insert.hInsertAfter = after;
        items[at] = insertNode(insert, *children[at], parentItem, look, data);
    }
    return items;
}

// Works out the place and leaves the insert to the overload below. A place already in
// `insert.hInsertAfter` holds only when no position is given.
HTREEITEM TreeControlImpl::insertNode(TVINSERTSTRUCTW& insert, Node const& node, HTREEITEM parentItem,
                                      std::optional<int> const& position, TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return nullptr;
    HWND const hwnd = data.hwnd();

    insert.hParent = parentItem;
    if (position.has_value() || insert.hInsertAfter == nullptr)
    {
        HTREEITEM after = nullptr;
        // An empty optional never equals 0, so a missing position does not end up at the front.
        if (position == 0)
            after = TVI_FIRST;
        else if (position.has_value() && *position > 0)
        {
            // Position 1 goes after the first child without a step, position 2 takes one step and
            // goes after the second. A position beyond the end runs out of siblings and, like a
            // negative one, falls back to sorting or appending.
            after = firstChild(hwnd, parentItem);
            for (int step = 1; step < *position && after != nullptr; ++step)
                after = nextSibling(hwnd, after);
        }
        insert.hInsertAfter = after != nullptr ? after : (data.control->isSorted() ? TVI_SORT : TVI_LAST);
    }
    return insertNode(insert, node, parentItem, itemLook(data), data);
}

TreeControlImpl::ItemLook TreeControlImpl::itemLook(TreeControlData const& data)
{
    return {hasCheckboxes(*data.handle), data.control->hasIcons()};
}

// The item carries the node's address, so the node must outlive it. `insert` is also an output:
// buildFromRoot reads the chosen image from it afterwards.
HTREEITEM TreeControlImpl::insertNode(TVINSERTSTRUCTW& insert, Node const& node, HTREEITEM parentItem,
                                      ItemLook const& look, TreeControlData const& data)
{
    insert.hParent = parentItem;
    TVITEMEXW& item = insert.itemex;
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = reinterpret_cast<LPARAM>(&node);
    // The dialog's display-info answer for an image also clears the state
    // image, so an item with a check box never asks for its image.
    int const noImage = look.checkBoxes ? 0 : I_IMAGECALLBACK;
    item.iImage = noImage;
    if (look.icons)
    {
        item.mask |= TVIF_SELECTEDIMAGE;
        int const index = nodeImageIndex(node, data);
        // A negative index means the node has no image to show. The selected image is set to the
        // same one, so the icon stays the same when the item is selected.
        item.iImage = index >= 0 ? index : noImage;
        item.iSelectedImage = item.iImage;
    }
    if (look.checkBoxes)
        setCheckBoxStateForNodeToBeAdded(node, item, data);

    // The node is known before the tree view has its item, so that anything
    // the tree view asks of the new item while inserting it finds the node.
    bool const isNew = m_items.try_emplace(&node, nullptr).second;
    // The previous value is put back afterwards instead of null, so an insert made in the middle
    // of another leaves the outer one's node in place.
    Node const* const outer = std::exchange(m_inserting, &node);
    auto const made =
        reinterpret_cast<HTREEITEM>(data.send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    m_inserting = outer;
    // Looked up afresh, since the map may have changed during the send. After a failure the entry
    // goes only if this call added it: a node that was already shown keeps its earlier item.
    if (made != nullptr)
        m_items[&node] = made;
    else if (isNew)
        m_items.erase(&node);
    return made;
}

// Goes straight to the tree view and makes no entry in `m_items`, as a marker has no node to be
// found by. Its text is asked for on demand, like that of a node item.
HTREEITEM TreeControlImpl::insertMarker(TreeControlData const& data, HTREEITEM parentItem, HTREEITEM after,
                                        LPARAM marker, bool bold)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parentItem;
    insert.hInsertAfter = after;
    insert.itemex.mask = TVIF_TEXT | TVIF_PARAM | (bold ? TVIF_STATE : 0u);
    insert.itemex.pszText = LPSTR_TEXTCALLBACKW;
    insert.itemex.lParam = marker;
    insert.itemex.state = bold ? TVIS_BOLD : 0u;
    insert.itemex.stateMask = bold ? TVIS_BOLD : 0u;
    return reinterpret_cast<HTREEITEM>(data.send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Adds a single node below a parent that is already in the tree. True does not promise an item:
// below an unbuilt parent nothing is inserted yet.
bool TreeControlImpl::insertNode(Node const& parent, Node const& node, std::optional<int> const& position,
                                 TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return false;
    HWND const hwnd = data.hwnd();
    auto const* tree = data.tree();
    // A hidden root has no item to be found, so its children go directly below TVI_ROOT.
    bool const underRoot =
        tree != nullptr && tree->getRootNode() == &parent && !data.control->isRootNodeShown();
    HTREEITEM const parentItem = underRoot ? TVI_ROOT : hItemFind(parent, *data.handle);
    if (parentItem == nullptr)
        return false;
    std::uint64_t const maxDepth = data.control->getMaxPreBuildDepth();
    if (maxDepth != 0 && iItemDepth(parentItem, *data.handle) + 1 >= maxDepth)
        return false;
    // An unbuilt parent shows the node with the rest of its level when it
    // is expanded: an item now would be lost or doubled then.
    if (HTREEITEM const first = firstChild(hwnd, parentItem);
        first != nullptr && itemParam(hwnd, first) == dummyChildMarker)
        return true;
    TVINSERTSTRUCTW insert{};
    return insertNode(insert, node, parentItem, position, data) != nullptr;
}

// Chooses by the item's parameter: the placeholder has its level continued, a node that can have
// children has them built, and any other item is left alone.
void TreeControlImpl::vOnTreeItemExpand(HTREEITEM item, TreeControlData const& data)
{
    auto const* tree = data.tree();
    if (!assert::check(tree != nullptr && tree->getRootNode() != nullptr, "Owner tree not set"))
        return;
    if (!checkHandle(*data.handle))
        return;
    HWND const hwnd = data.hwnd();
    auto const param = itemParam(hwnd, item);
    if (!param.has_value())
        return;
    if (*param == continueBuildMarker)
    {
        // The placeholder must outlive its own notification: the level goes
        // on once the tree view has finished with it.
        if (m_continuations.contains(item))
            PostMessageW(hwnd, continueBuildMessage(), 0, reinterpret_cast<LPARAM>(item));
        return;
    }
    // The cast turns null into null, so the dummy marker, items of other code and nodes without
    // the parent interface all end here.
    if (auto const* parent = dynamic_cast<NodeParent const*>(nodeFromParam(*param, item)))
        boNodeBuildChildren(*parent, item, 0, iItemDepth(item, *data.handle) + 1, data);
}

void TreeControlImpl::continueBuild(HTREEITEM placeholder, TreeControlData const& data)
{
    // The message was posted, so the placeholder may be gone by now. The handle is only used as a
    // key until the entry is found.
    auto const found = m_continuations.find(placeholder);
    if (found == m_continuations.end())
        return;
    // A copy, because deleting the placeholder below drops its entry and would leave a reference
    // dangling.
    Continuation const continuation = found->second;
    HWND const hwnd = data.hwnd();
    ScopeGuard redraw = data.tree() != nullptr ? data.tree()->getInterface().suspendRedraw() : ScopeGuard();
    // The level goes on after its last item built so far.
    HTREEITEM const lastBuilt = nextItem(hwnd, placeholder, TVGN_PREVIOUS);
    // The neighbour had to be read first, as the placeholder leads to it. Removing the placeholder
    // now also keeps it from ending up in the middle of the level; if time runs out again, a new
    // one is added at the end.
    deleteItem(hwnd, placeholder);
    boNodeBuildChildren(*continuation.parent, continuation.parentItem, continuation.nextIndex,
                        continuation.depth, data, lastBuilt);
}

UINT TreeControlImpl::continueBuildMessage()
{
    // Windows gives a registered message a number that does not collide with the tree view's own
    // messages. It is registered once and stays the same for the process.
    static UINT const message = RegisterWindowMessageW(L"ZuqTreeContinueBuild");
    return message;
}

} // namespace zuq::platform::windows
