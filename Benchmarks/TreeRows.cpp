// Tree controls: building, opening a lazy tree and finding nodes, against
// bare tree-view messages doing the same work with text callbacks.
#include "BenchFactory.h"
#include "Rows.h"
#include "Timing.h"
#include "Support/Measuring.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Dialog/Dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace zuq::bench
{
namespace
{

using Node = zuq::node::NodeInterface;

// A node with `fanOut` children on each of `levels` levels, made on demand.
class BenchNode : public zuq::node::NodeParentInterface, public zuq::node::NodeLeafInterface
{
public:
    // The tree is defined by numbers alone: BenchNode(nullptr, 100, 3) stands for 100 children,
    // 10,000 grandchildren and 1,000,000 leaves, and none of them is allocated until someone asks
    // for a child. A node with levels 0 is a leaf.
    BenchNode(BenchNode* parent, std::size_t fanOut, std::size_t levels)
        : m_parent(parent)
        , m_fanOut(fanOut)
        , m_levels(levels)
    {
    }
    // Makes this node's children on first use, one level only; an index past the end, or any index
    // on a leaf, answers null.
    Node* getChild(std::size_t index) const override
    {
        prepareChildren();
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    // Answers from the numbers, without making children, so asking for a count doesn't spoil the
    // laziness that openLazyMillion measures.
    std::size_t getChildCount() const override { return m_levels > 0 ? m_fanOut : 0; }
    void prepareChildren() const override
    {
        // A second call does nothing, so pointers handed out by getChild stay valid for the life
        // of this node. The vector is mutable because filling it happens in const methods.
        if (m_levels == 0 || !m_children.empty())
            return;
        m_children.reserve(m_fanOut);
        for (std::size_t index = 0; index < m_fanOut; ++index)
            m_children.push_back(
                std::make_unique<BenchNode>(const_cast<BenchNode*>(this), m_fanOut, m_levels - 1));
    }
    zuq::node::NodeParentInterface* getParent() const override { return m_parent; }

private:
    // Not owned, and null for the root. The parent owns this node through m_children, so the
    // pointer can't outlive its target.
    BenchNode* m_parent;
    std::size_t m_fanOut;
    std::size_t m_levels;
    mutable std::vector<std::unique_ptr<BenchNode>> m_children;
};

// The same text that LibraryTree's nodeTextEvent handler returns, so both trees have the same
// labels to measure and draw.
wchar_t const s_text[] = L"node";

// The host window of a tree: the library's dialog procedure answers its
// notifications, or, for the bare tree, a fixed text.
std::shared_ptr<zuq::ui::Dialog> s_dialog;

// Relies on s_dialog, which LibraryTree sets. Each new LibraryTree replaces it, as it does the
// current factory, so two of them must not be alive at once.
LRESULT CALLBACK libraryParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
        return zuq::platform::windows::DialogCallback::iOnNotify(hwnd, s_dialog,
                                                                 *reinterpret_cast<NMHDR*>(lParam));
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK bareParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_GETDISPINFOW)
    {
        // The tree asks for text here because bareInsert stores LPSTR_TEXTCALLBACKW instead of a
        // string. The buffer belongs to the tree; _TRUNCATE cuts a text longer than cchTextMax
        // instead of failing.
        auto& info = *reinterpret_cast<NMTVDISPINFOW*>(lParam);
        if ((info.item.mask & TVIF_TEXT) != 0)
            wcsncpy_s(info.item.pszText, static_cast<size_t>(info.item.cchTextMax), s_text, _TRUNCATE);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct Host
{
    explicit Host(WNDPROC procedure)
    {
        INITCOMMONCONTROLSEX const controls{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        // A window class carries its procedure, so each of the two procedures needs a class name
        // of its own. When a later Host registers the same name again, the call fails harmlessly
        // and the class from the first time serves, with the same procedure.
        wchar_t const* name = procedure == &libraryParent ? L"ZuqBenchTreeLibrary" : L"ZuqBenchTreeBare";
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = name;
        RegisterClassW(&windowClass);
        parent = CreateWindowExW(0, name, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr, nullptr,
                                 nullptr, nullptr);
        // A tree view sends WM_NOTIFY to its parent, so the procedure given to the host decides
        // who answers for the items. Both windows are visible, since UpdateWindow paints nothing
        // in a hidden one and the timings include a paint.
        tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT,
                               0, 0, 300, 400, parent, nullptr, nullptr, nullptr);
    }
    // Destroying the parent destroys the tree with it.
    ~Host() { DestroyWindow(parent); }
    HWND parent = nullptr;
    HWND tree = nullptr;
};

// The library's tree control over `root` on a host of its own.
struct LibraryTree
{
    // The root is passed on by address and buildFromRoot later works from it, so the caller must
    // declare the root before this object to have it destroyed afterwards.
    explicit LibraryTree(Node& root)
        : host(&libraryParent)
    {
        zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory);
        s_dialog = std::make_shared<zuq::ui::Dialog>();
        using Platform = zuq::platform::windows::TreeControl<zuq::platform::windows::Window,
                                                             zuq::platform::windows::DialogControl>;
        ui->setInterface(std::make_unique<Platform>());
        ui->attach(zuq::platform::windows::WindowHandle(host.tree), true);
        ui->setRootNode(&root);
        ui->nodeTextEvent.add([](auto&, Node const&) { return std::string("node"); });
    }
    ~LibraryTree()
    {
        // Detaching comes first, while the native tree still exists. The members then go in
        // reverse order of declaration: ui, the host with its windows, and last the factory.
        ui->detach(true);
        zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    }
    zuq::ui::TreeControlInterface& control() { return *ui->treeInterface(); }
    BenchFactory factory;
    Host host;
    std::shared_ptr<zuq::ui::TreeControl> ui = std::make_shared<zuq::ui::TreeControl>();
};

HTREEITEM bareInsert(HWND tree, HTREEITEM parent, HTREEITEM after, LPARAM param, bool withButton)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // Text and image are both left to callbacks, so an insert stores no string and the label is
    // asked for only when the tree needs it.
    insert.itemex.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | (withButton ? TVIF_CHILDREN : 0u);
    insert.itemex.pszText = LPSTR_TEXTCALLBACKW;
    insert.itemex.iImage = I_IMAGECALLBACK;
    insert.itemex.cChildren = withButton ? 1 : 0;
    insert.itemex.lParam = param;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Bare inserts of `fanOut` items on each of `levels` levels, in the library's
// order: a whole level, then the level below each of its items.
void bareBuild(HWND tree, HTREEITEM parent, std::size_t fanOut, std::size_t levels)
{
    // Calls itself once for each item of the level just inserted. With fanOut 100 and levels 2 it
    // inserts 100 items, then 100 below each, 10,100 in all. The first level goes in
    // unconditionally, so levels must be at least 1.
    std::vector<HTREEITEM> items;
    items.reserve(fanOut);
    for (std::size_t index = 0; index < fanOut; ++index)
        items.push_back(bareInsert(tree, parent, TVI_LAST, static_cast<LPARAM>(index + 1), false));
    if (levels > 1)
        for (HTREEITEM item : items)
            bareBuild(tree, item, fanOut, levels - 1);
}

void prepareAll(BenchNode& node)
{
    // Makes the whole tree of nodes ahead of time. The cast can't give null here: the index is
    // below the child count and each child is a BenchNode.
    node.prepareChildren();
    for (std::size_t index = 0; index < node.getChildCount(); ++index)
        prepareAll(*dynamic_cast<BenchNode*>(node.getChild(index)));
}

int itemCount(HWND tree)
{
    return static_cast<int>(SendMessageW(tree, TVM_GETCOUNT, 0, 0));
}

// The library builds from `root` and paints once; answers the item count.
int timeLibraryBuild(Node& root, std::uint32_t flags, double& milliseconds)
{
    // Making the window and attaching the control stay outside the timed part. The flags must be
    // set before the build, which they steer: entireTreeBuilt for all levels, 0 for a lazy tree.
    // The count is read before the library tree goes at the end of this function.
    LibraryTree library(root);
    library.control().setFlags(flags);
    milliseconds = millisecondsOf(
        [&]
        {
            library.control().buildFromRoot();
            UpdateWindow(library.host.tree);
        });
    return itemCount(library.host.tree);
}

// Bare inserts with redraw off, then one paint.
template<typename Inserts> double timeBareBuild(HWND tree, Inserts&& inserts)
{
    return millisecondsOf(
        [&]
        {
            // With redraw off the tree doesn't paint after each insert. Turning it on again
            // doesn't repaint by itself, hence the InvalidateRect; UpdateWindow then paints at
            // once, so that the paint falls inside the measured time as it does for the library.
            SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
            inserts();
            SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(tree, nullptr, TRUE);
            UpdateWindow(tree);
        });
}

Measurement buildRow(std::size_t fanOut, std::size_t levels)
{
    // The library tree is already gone when the bare host is made, so the two never share the
    // screen or the current factory. Equal item counts are the test of the same result.
    BenchNode root(nullptr, fanOut, levels);
    root.prepareChildren();
    Measurement m;
    int const libraryCount =
        timeLibraryBuild(root, zuq::ui::TreeControlInterface::entireTreeBuilt, m.libraryMs);
    Host bare(&bareParent);
    m.bareMs = timeBareBuild(bare.tree, [&] { bareBuild(bare.tree, TVI_ROOT, fanOut, levels); });
    m.sameResult = libraryCount == itemCount(bare.tree);
    // Deleting TVI_ROOT removes every item; it happens after the timing and the count, so it
    // affects neither.
    SendMessageW(bare.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    return m;
}

Measurement openLazyMillion()
{
    // Three levels of 100 make the million leaves, but with flags 0 only the opening of the tree
    // is timed.
    BenchNode root(nullptr, 100, 3);
    Measurement m;
    int const libraryCount = timeLibraryBuild(root, 0, m.libraryMs);
    // Bare: the first level, each item with a hidden child for its button.
    Host bare(&bareParent);
    m.bareMs = timeBareBuild(bare.tree,
                             [&]
                             {
                                 // The inner insert makes a first-level item and its handle
                                 // becomes the parent of the outer one. That gives 100 items and
                                 // 100 hidden children, so the library must also count 200 for the
                                 // results to agree.
                                 for (int index = 0; index < 100; ++index)
                                     bareInsert(bare.tree,
                                                bareInsert(bare.tree, TVI_ROOT, TVI_LAST, index + 1, false),
                                                TVI_FIRST, -1, false);
                             });
    m.sameResult = libraryCount == itemCount(bare.tree);
    return m;
}

Measurement lookUpNodes()
{
    constexpr std::size_t total = 20000;
    constexpr std::size_t asked = 1000;
    BenchNode root(nullptr, total, 1);
    root.prepareChildren();
    LibraryTree library(root);
    library.control().setFlags(zuq::ui::TreeControlInterface::entireTreeBuilt);
    library.control().buildFromRoot();
    std::vector<Node const*> nodes;
    std::vector<HTREEITEM> items;
    // Takes evenly spread nodes: 20000 / 1000 is a step of 20, so the indices are 0, 20, 40 up to
    // 19980. The bare loop below uses the same step, so both sides ask about the same items.
    for (std::size_t index = 0; index < asked; ++index)
        nodes.push_back(root.getChild(index * (total / asked)));
    // Walking the siblings reaches every item because the tree is flat. It is done before the
    // timing, so the bare side pays only for the state query on a handle it already has.
    for (HTREEITEM item = TreeView_GetRoot(library.host.tree); item != nullptr;
         item = TreeView_GetNextSibling(library.host.tree, item))
        items.push_back(item);
    int libraryExpanded = 0;
    int bareExpanded = 0;
    Measurement m;
    m.libraryMs = millisecondsOf(
        [&]
        {
            for (auto const* node : nodes)
                libraryExpanded += library.control().isNodeExpanded(*node) ? 1 : 0;
        });
    m.bareMs = millisecondsOf(
        [&]
        {
            for (std::size_t index = 0; index < asked; ++index)
                bareExpanded +=
                    (TreeView_GetItemState(library.host.tree, items[index * (total / asked)], TVIS_EXPANDED) &
                     TVIS_EXPANDED) != 0;
        });
    m.sameResult = libraryExpanded == bareExpanded && items.size() == total;
    return m;
}

// The heap that a built item of the library takes beyond the tree view's
// own (10,000 items, 100 x 100), against the limit of 128 bytes: the row's
// "library" column holds our bytes an item, its "bare" column the limit.
Measurement bytesPerItem()
{
    constexpr double limit = 128.0;
    BenchNode root(nullptr, 100, 2);
    // All nodes are made before the first heap reading; otherwise their own memory would be
    // counted as the library's.
    prepareAll(root);
    Measurement m;
    std::size_t libraryBytes = 0;
    int libraryCount = 0;
    {
        LibraryTree library(root);
        library.control().setFlags(zuq::ui::TreeControlInterface::entireTreeBuilt);
        std::size_t const before = zuq::test::busyHeapBytes();
        library.control().buildFromRoot();
        // Read while the library tree is still alive, since leaving the block frees what is being
        // measured.
        libraryBytes = zuq::test::busyHeapBytes() - before;
        libraryCount = itemCount(library.host.tree);
    }
    Host bare(&bareParent);
    std::size_t const before = zuq::test::busyHeapBytes();
    bareBuild(bare.tree, TVI_ROOT, 100, 2);
    std::size_t const bareBytes = zuq::test::busyHeapBytes() - before;
    m.sameResult = libraryCount == itemCount(bare.tree) && libraryCount > 0;
    // Both trees hold the same items, so subtracting the bare bytes leaves what the library adds.
    // The conversion to double comes before the subtraction, which may then go below zero without
    // wrapping.
    m.libraryMs = (static_cast<double>(libraryBytes) - static_cast<double>(bareBytes)) / libraryCount;
    // The speed-up is bare / library, here 128 / our bytes. At 64 bytes an item it is 2.0, at 128
    // exactly 1.0, and above that the row misses its target of 1.0.
    m.bareMs = limit;
    return m;
}

// At most 1.3 times the bare time: a speed-up of 1 / 1.3.
constexpr double s_buildTarget = 1.0 / 1.3;

// The target is about 0.77: a bare time of 10 ms allows the library 13 ms.
RowRegistration const s_nested{"tree: build 100 x 100", s_buildTarget, [] { return buildRow(100, 2); }};
RowRegistration const s_flat{"tree: build 10,000 flat", s_buildTarget, [] { return buildRow(10000, 1); }};
RowRegistration const s_lazy{"tree: open lazy 1,000,000", s_buildTarget, &openLazyMillion};
// A target of 0.5 lets the library take twice the bare time.
RowRegistration const s_lookUp{"tree: look up 1,000 of 20,000", 0.5, &lookUpNodes};
RowRegistration const s_bytes{"tree: heap bytes an item, ours / 128", 1.0, &bytesPerItem};

} // namespace
} // namespace zuq::bench
