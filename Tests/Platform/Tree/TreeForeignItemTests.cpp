// Items that other code puts into the tree view (a host sending
// TVM_INSERTITEMW to the control's window) carry parameters of their own:
// values that point at nothing, or the very value that one of the control's
// own items carries. The control answers no node for them and asks the host
// nothing about them, and its own items go on working beside them.
#include "TreeFixture.h"

#include "Ui/Window/LabelEditState.h"

#include <map>
#include <set>

using zuq::platform::windows::TreeControlImpl;

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;
using Node = zuq::node::NodeInterface;

// Parameters no node of the control has; taken as pointers they point at
// nothing.
constexpr LPARAM foreignParam = 0x12345678;
constexpr LPARAM foreignChildParam = 0x1234567C;

// What the foreign items carry: values of their own, or those of the
// control's own items (a host that files its node pointers in items of
// its own).
enum class Foreign
{
    strangeValues,
    ownValues,
};
constexpr Foreign foreignKinds[] = {Foreign::strangeValues, Foreign::ownValues};

char const* describe(Foreign kind)
{
    return kind == Foreign::ownValues ? "values of own items" : "strange values";
}

class TreeForeignItemTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        root.addMany(3, "n");
        root.child(0).add("n0c");
        makeTree(0, true);
        watchHost();
        focusWindow(tree());
    }

    // A fresh tree with a foreign top-level item (text of its own) and a
    // foreign child below it (text on demand). With own values they carry
    // what the items of n1 and n2 carry, as read from the tree view.
    void buildWithForeignItems(Foreign kind)
    {
        foreignItems.clear();
        names.clear();
        collectNodes(root);
        ASSERT_TRUE(build());
        events.clear();
        twin = itemOf(root.child(1));
        LPARAM const param = kind == Foreign::ownValues ? paramOf(twin) : foreignParam;
        LPARAM const childParam =
            kind == Foreign::ownValues ? paramOf(itemOf(root.child(2))) : foreignChildParam;
        foreign = insertForeign(TVI_ROOT, param, L"foreign");
        foreignChild = insertForeign(foreign, childParam);
    }

    void collectNodes(TestNode const& node)
    {
        names[&node] = node.name;
        for (std::size_t index = 0; index < node.getChildCount(); ++index)
            collectNodes(node.child(index));
    }

    // The name of a node the test owns; anything else is recorded as a call
    // into the host for a node it never had, without touching it.
    std::string knownName(Node const* node)
    {
        auto const found = names.find(node);
        if (found != names.end())
            return found->second;
        strangers.push_back(reinterpret_cast<LPARAM>(node));
        return "<stranger>";
    }

    // Every question and report of the control, as "event:name".
    void watchHost()
    {
        auto const note = [this](char const* event, Node const& node)
        { events.push_back(std::string(event) + ":" + knownName(&node)); };
        ui().nodeTextEvent.add([this](auto&, Node const& node) { return knownName(&node); });
        ui().nodeBoldEvent.add(
            [this](auto&, Node const& node)
            {
                knownName(&node);
                return false;
            });
        ui().nodeTextColourEvent.add(
            [this](auto&, Node const& node)
            {
                knownName(&node);
                return std::optional<attr::Colour>();
            });
        ui().nodeToolTipEvent.add(
            [note](auto&, Node const& node)
            {
                note("tip", node);
                return std::string("tip");
            });
        ui().nodeSelectedEvent.add([note](auto&, Node& node) { note("selected", node); });
        ui().nodeDeselectedEvent.add([note](auto&, Node& node) { note("deselected", node); });
        ui().nodeExpandingEvent.add([note](auto&, Node& node) { note("expanding", node); });
        ui().nodeCollapsingEvent.add([note](auto&, Node& node) { note("collapsing", node); });
        ui().nodeCheckStateChangedEvent.add([note](auto&, Node& node, bool) { note("checked", node); });
        ui().nodeDoubleClickedEvent.add(
            [note](auto&, Node& node)
            {
                note("double-clicked", node);
                return zuq::ui::EventHandlerResult::handled;
            });
        ui().beginLabelEditEvent.add(
            [note](auto&, Node& node)
            {
                note("edit", node);
                return std::pair<bool, std::optional<std::string>>{true, std::nullopt};
            });
        ui().labelEditCancelledEvent.add([note](auto&, Node const& node) { note("cancelled", node); });
    }

    // An item as other code inserts it: last under `parent`, with `text` or
    // text on demand (null), an unchecked box and a parameter of its own.
    HTREEITEM insertForeign(HTREEITEM parent, LPARAM param, wchar_t const* text = nullptr)
    {
        std::wstring label = text != nullptr ? text : L"";
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.itemex.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
        insert.itemex.pszText = text != nullptr ? label.data() : LPSTR_TEXTCALLBACKW;
        insert.itemex.lParam = param;
        insert.itemex.state = INDEXTOSTATEIMAGEMASK(1);
        insert.itemex.stateMask = TVIS_STATEIMAGEMASK;
        auto* const item = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        EXPECT_NE(item, nullptr);
        foreignItems.insert(item);
        return item;
    }

    // The children of `parent`: the foreign items the test inserted, and
    // the others by the nodes their parameters name.
    Names childLabels(HTREEITEM parent)
    {
        Names labels;
        for (auto* item = TreeView_GetChild(tree(), parent); item != nullptr;
             item = TreeView_GetNextSibling(tree(), item))
        {
            LPARAM const param = paramOf(item);
            auto const found = names.find(reinterpret_cast<Node const*>(param));
            labels.push_back(foreignItems.contains(item)                  ? "<foreign>"
                             : found != names.end()                       ? found->second
                             : param == TreeControlImpl::dummyChildMarker ? "<dummy>"
                                                                          : "<unknown>");
        }
        return labels;
    }

    bool expanded(HTREEITEM item) const
    {
        return (TreeView_GetItemState(tree(), item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }
    bool editing() { return zuq::ui::details::WindowInterfaceFactory::labelEditState_().isActive(); }
    HWND editControl() const { return TreeView_GetEditControl(tree()); }

    std::map<Node const*, std::string> names;
    Names events;
    std::vector<LPARAM> strangers;
    std::set<HTREEITEM> foreignItems;
    HTREEITEM foreign = nullptr;
    HTREEITEM foreignChild = nullptr;
    HTREEITEM twin = nullptr; // n1's own item, whose value the foreign item may carry
};

TEST_F(TreeForeignItemTest, ClicksKeysAndQuestionsOnAForeignItemAskTheHostNothing)
{
    for (Foreign const kind : foreignKinds)
    {
        SCOPED_TRACE(describe(kind));
        buildWithForeignItems(kind);
        control().selectNode(root.child(1), false, false, false);
        events.clear();

        // Selected with a click: the old caret is deselected and nothing is selected.
        clickAtOnce(tree(), textPoint(foreign));
        ASSERT_TRUE(waitFor([&] { return TreeView_GetSelection(tree()) == foreign; }));
        EXPECT_EQ(control().selectedNode().first, nullptr);

        // Expanded and collapsed by keys.
        pressKey(VK_RIGHT);
        ASSERT_TRUE(waitFor([&] { return expanded(foreign); }));
        // Its child, text on demand, is painted and read like any item; the
        // host is not asked for its text, nor is the text of the node whose
        // value it may carry given.
        RedrawWindow(tree(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_NE(textOf(foreignChild), L"n2");
        pressKey(VK_LEFT);
        ASSERT_TRUE(waitFor([&] { return !expanded(foreign); }));

        // F2 starts no edit.
        pressKey(VK_F2);
        pumpMessages();
        EXPECT_FALSE(editing());
        EXPECT_EQ(editControl(), nullptr);

        // Its box clicked: no check report.
        clickAtOnce(tree(), boxPoint(foreign));
        pumpMessages();

        // Under the cursor: no node, no tooltip, no double-click answer.
        POINT const label = textPoint(foreign);
        moveMouse(tree(), label);
        EXPECT_EQ(control().getNodeUnderCursor(), nullptr);
        EXPECT_EQ(control().getNodeFromPoint({label.x, label.y}), nullptr);
        auto const drop = control().getDropInsertNode(zuq::ui::Position{label.x, label.y});
        ASSERT_TRUE(drop.has_value());
        EXPECT_EQ(drop->node, nullptr);
        wchar_t asked[] = L"asked";
        NMTTDISPINFOW tip{};
        tip.lpszText = asked;
        dynamic_cast<zuq::platform::windows::Window&>(control()).onGetToolTips(tip);
        EXPECT_EQ(tip.lpszText, asked);
        auto& windows = dynamic_cast<zuq::ui::WindowInterface&>(control());
        EXPECT_EQ(
            windows.onMouseButtonEvent(zuq::ui::MouseButtonEvent::leftDoubleClick, 0, {label.x, label.y}),
            std::nullopt);

        // The walks pass it by.
        Names visited;
        control().forEachNodeUntil(
            [&](Node& node, bool)
            {
                visited.push_back(knownName(&node));
                return false;
            });
        EXPECT_EQ(visited, (Names{"n0", "n1", "n2"}));

        EXPECT_EQ(events, (Names{"deselected:n1"}));
        EXPECT_TRUE(strangers.empty()) << "the host was asked about a node it never had";

        // The control's own items still work beside it, the one whose value
        // it may carry among them.
        events.clear();
        POINT const own = textPoint(twin);
        clickAtOnce(tree(), own);
        ASSERT_TRUE(waitFor([&] { return control().selectedNode().first == &root.child(1); }));
        EXPECT_EQ(control().getNodeFromPoint({own.x, own.y}), &root.child(1));
        pressKey(VK_F2);
        ASSERT_TRUE(waitFor([&] { return editing(); }));
        pressKey(VK_ESCAPE);
        ASSERT_TRUE(waitFor([&] { return !editing(); }));
        clickAtOnce(tree(), boxPoint(twin));
        ASSERT_TRUE(waitFor([&] { return events.size() >= 4; }));
        HTREEITEM const parent = itemOf(root.child(0));
        clickAtOnce(tree(), buttonPoint(parent));
        ASSERT_TRUE(waitFor([&] { return expanded(parent); }));
        EXPECT_EQ(events, (Names{"selected:n1", "edit:n1", "cancelled:n1", "checked:n1", "expanding:n0"}));
        moveMouse(tree(), own);
        tip.lpszText = asked;
        dynamic_cast<zuq::platform::windows::Window&>(control()).onGetToolTips(tip);
        EXPECT_STREQ(tip.lpszText, L"tip");
        EXPECT_TRUE(strangers.empty());
    }
}

// A level that is sorted as it is built sorts a foreign item after the
// nodes, by the node comparator as by the shown texts, and hands neither
// the comparator nor the host a foreign parameter as a node. Comparators see
// values, not items: a foreign item that carries the value of a node of that
// very level is compared as that node, and the nodes keep their order.
TEST_F(TreeForeignItemTest, ASortedLevelPutsAForeignItemLastAndComparesOnlyNodes)
{
    struct Case
    {
        bool comparator;
        Foreign kind;
        Names expected;
    };
    expectAssert("Not implemented.", -1);
    Names const byComparator{"n0c", "b", "a", "<foreign>"};
    Names const byText{"a", "b", "n0c", "<foreign>"};
    for (Case const& sort :
         {Case{true, Foreign::strangeValues, byComparator}, Case{false, Foreign::strangeValues, byText},
          Case{true, Foreign::ownValues, byComparator}, Case{false, Foreign::ownValues, byText}})
    {
        SCOPED_TRACE(std::string(sort.comparator ? "comparator, " : "texts, ") + describe(sort.kind));
        auto& level = root.child(0);
        level.clearChildren();
        level.add("n0c");
        level.add("b");
        level.add("a");
        names.clear();
        collectNodes(root);
        ASSERT_TRUE(build());
        foreignItems.clear();
        LPARAM param = foreignParam;
        if (sort.kind == Foreign::ownValues)
        {
            // The value b's item carries, read once the level is built; a
            // new build leaves the level unbuilt again.
            control().expandNode(level, zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
            HTREEITEM const own = itemOf(level.child(1));
            ASSERT_NE(own, nullptr);
            param = paramOf(own);
            ASSERT_TRUE(build());
        }
        control().setSorted(true);
        control().setNodeCompareFunction(nullptr);
        if (sort.comparator)
            control().setNodeCompareFunction([this](Node const& first, Node const& second)
                                             { return knownName(&second).compare(knownName(&first)); });
        // The level is unbuilt (a dummy below its item); the foreign item
        // joins it before it is built.
        HTREEITEM const parent = itemOf(level);
        HTREEITEM const inserted = insertForeign(parent, param);
        clickAtOnce(tree(), buttonPoint(parent));
        ASSERT_TRUE(waitFor([&] { return expanded(parent); }));
        Names shown = childLabels(parent);
        Names expected = sort.expected;
        if (sort.kind == Foreign::ownValues)
        {
            std::erase(shown, "<foreign>");
            std::erase(expected, "<foreign>");
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(paramOf(inserted), param) << "the foreign item lost its own value";
        EXPECT_TRUE(strangers.empty()) << "a foreign parameter was handed over as a node";
        control().setSorted(false);
    }
}

} // namespace
} // namespace zuq::test
