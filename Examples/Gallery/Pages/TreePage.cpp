/*
 * Shows a native tree view inside a page window and binds it to the library's tree control, which
 * draws on a tree of nodes made on demand. createTreePage makes the page, hands a PageState to
 * TreePages, and then lets createTree make the native control, attach it, connect the handlers and
 * build from the root, in that order. Node names drive everything the user sees: text, tooltips,
 * sort order and reported events all read them through nameOf, and a label edit writes them back.
 * The page's state owns the root, and each node owns its children.
 */
#include "TreePage.h"
#include "Pages/ControlPage.h"
#include "Pages/Layout.h"
#include "Pages/PageWindow.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Dialog/Dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Node = zuq::node::NodeInterface;

constexpr wchar_t s_className[] = L"ZuqGalleryTreePage";
constexpr std::size_t s_fanOut = 100; // 100 x 100 x 100 nodes below the root
// Nodes of levels 0 to 2 have children and those of level 3 are leaves, so opening everything
// gives 100 + 10,000 + 1,000,000 nodes below the root.
constexpr std::size_t s_levels = 3;
constexpr int s_margin = 10;
// The tree view's indent at 96 DPI; Wine keeps it at every DPI, and the
// expand triangles, which grow with the rows, then lose their left edge.
constexpr int s_indent = 19;
constexpr int s_treeId = 1;

// A node whose children are made when its level is first shown.
class LazyNode : public zuq::node::NodeParentInterface, public zuq::node::NodeLeafInterface
{
public:
    LazyNode(std::string name, LazyNode* parent, std::size_t level)
        : m_name(std::move(name))
        , m_parent(parent)
        , m_level(level)
    {
    }
    // Asking for one child makes all 100 siblings. An index past the end, or any index on a leaf,
    // gives null.
    Node* getChild(std::size_t index) const override
    {
        prepareChildren();
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    // Answers from the level alone, so a node that was never opened reports 100 children without
    // making them.
    std::size_t getChildCount() const override { return m_level < s_levels ? s_fanOut : 0; }
    void prepareChildren() const override
    {
        // A filled vector marks the children as made; without this test a second call would append
        // another 100.
        if (!m_children.empty() || m_level >= s_levels)
            return;
        // A child takes its parent's name as it is now: "Node" gives "Node.0" to "Node.99".
        // Renaming a node later leaves the names of children already made as they were.
        for (std::size_t index = 0; index < s_fanOut; ++index)
            m_children.push_back(std::make_unique<LazyNode>(m_name + "." + std::to_string(index),
                                                            const_cast<LazyNode*>(this), m_level + 1));
    }
    zuq::node::NodeParentInterface* getParent() const override { return m_parent; }
    std::string const& name() const { return m_name; }
    void rename(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
    // Not owned. The parent owns this node through m_children, so a node must stay at its address
    // once it has children.
    LazyNode* m_parent;
    std::size_t m_level;
    // Mutable because the const getChild fills it on first use.
    mutable std::vector<std::unique_ptr<LazyNode>> m_children;
};

// Nodes of another type get an empty name instead of a failed cast.
std::string nameOf(Node const& node)
{
    auto const* lazy = dynamic_cast<LazyNode const*>(&node);
    return lazy != nullptr ? lazy->name() : std::string();
}

// The tree fills the page but for a margin, at every size of the page.
void fitTree(HWND page, int width, int height)
{
    // With a margin of 10, a page 300 wide gives a tree 280 wide; one 15 wide gives 0, not -5.
    int const margin = zuq::gallery::scaled(s_margin);
    MoveWindow(GetDlgItem(page, s_treeId), margin, margin, std::max(0, width - 2 * margin),
               std::max(0, height - 2 * margin), TRUE);
}

// Members are destroyed in reverse order, so the page lets go of the tree control before the root
// node whose address that control was given.
struct PageState
{
    std::function<void(std::string const&)> showEvent;
    LazyNode root{"Node", nullptr, 0};
    std::shared_ptr<zuq::ui::Dialog> dialog = std::make_shared<zuq::ui::Dialog>();
    std::shared_ptr<zuq::ui::TreeControl> tree = std::make_shared<zuq::ui::TreeControl>();

    void fit(HWND page, int width, int height) const { fitTree(page, width, height); }
    void detach() const { tree->detach(true); }
    // The tree's notifications go through the library's dialog procedure.
    LRESULT notify(HWND page, NMHDR& header)
    {
        return zuq::platform::windows::DialogCallback::iOnNotify(page, dialog, header);
    }
};

using TreePages = zuq::gallery::ControlPages<PageState>;

// The handlers capture a copy of showEvent rather than the state, so they hold no reference to the
// PageState.
void connect(PageState& state)
{
    auto& tree = *state.tree;
    auto show = state.showEvent;
    tree.nodeTextEvent.add([](auto&, Node const& node) { return nameOf(node); });
    tree.nodeSelectedEvent.add([show](auto&, Node& node) { show("Selected " + nameOf(node)); });
    tree.nodeDeselectedEvent.add([show](auto&, Node& node) { show("Deselected " + nameOf(node)); });
    tree.nodeCheckStateChangedEvent.add([show](auto&, Node& node, bool checked)
                                        { show(nameOf(node) + (checked ? " checked" : " unchecked")); });
    tree.endLabelEditEvent.add(
        [show](auto&, Node& node, std::string const& text)
        {
            // The node is renamed before the report, so later requests for its text, tooltip or
            // comparison see the new name.
            if (auto* lazy = dynamic_cast<LazyNode*>(&node))
                lazy->rename(text);
            show("Renamed to " + text);
        });
    tree.nodeToolTipEvent.add([](auto&, Node const& node) { return "The node " + nameOf(node); });
}

// The host's own tree control: the platform's template, told how to sort.
// The page's comparison of node names is all it needs, so the sort hook
// leaves the comparator that the engine sets.
class GalleryTreeControl : public zuq::platform::windows::TreeControl<zuq::platform::windows::Window,
                                                                      zuq::platform::windows::DialogControl>
{
public:
    void vSortCallbackSet(TVSORTCB&) override {}
};

void createTree(HWND page, HINSTANCE instance, PageState& state)
{
    // Created with no size, since fitTree places it afterwards; the id is what lets fitTree find
    // it with GetDlgItem.
    HWND const hwnd =
        CreateWindowExW(0, WC_TREEVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_EDITLABELS,
                        0, 0, 0, 0, page, reinterpret_cast<HMENU>(INT_PTR{s_treeId}), instance, nullptr);
    // Only ever widens the indent: a tree view that already uses a larger one keeps it.
    auto const indent = static_cast<int>(SendMessageW(hwnd, TVM_GETINDENT, 0, 0));
    SendMessageW(hwnd, TVM_SETINDENT, static_cast<WPARAM>(std::max(indent, zuq::gallery::scaled(s_indent))),
                 0);
    state.tree->setInterface(std::make_unique<GalleryTreeControl>());
    state.tree->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    state.tree->setRootNode(&state.root);
    // Connected before buildFromRoot, so the handlers are in place when the nodes are built.
    connect(state);
    auto* control = state.tree->treeInterface();
    if (control == nullptr)
        return;
    control->enableTriStateCheckBoxes();
    control->enableMultiSelection();
    control->setSorted(true);
    // Compares character by character, not by number: "Node.10" comes before "Node.2" because '1'
    // is less than '2'.
    control->setNodeCompareFunction([](Node const& first, Node const& second)
                                    { return nameOf(first).compare(nameOf(second)); });
    control->buildFromRoot();
}

} // namespace

HWND createTreePage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    HWND const page =
        zuq::gallery::createPageWindow(parent, instance, s_className, &TreePages::procedure, L"Trees");
    if (page == nullptr)
        return nullptr;
    auto state = std::make_unique<PageState>();
    // The handlers call showEvent without testing it, and calling an empty std::function throws,
    // so an empty one is replaced by one that does nothing.
    state->showEvent = showEvent ? std::move(showEvent) : [](std::string const&) {};
    auto& pageState = TreePages::add(page, std::move(state));
    createTree(page, instance, pageState);
    RECT client{};
    GetClientRect(page, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    fitTree(page, client.right, client.bottom);
    return page;
}
