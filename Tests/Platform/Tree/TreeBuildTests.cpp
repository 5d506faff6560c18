#include "TreeFixture.h"

#include <array>

using zuq::platform::windows::TreeControlImpl;
using zuq::ui::TreeControlInterface;

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

class TreeBuildTest : public TreeTest
{
protected:
    // root: a (a0 a1 (a1x)), b, c (c0)
    void makeNodes()
    {
        auto& a = root.add("a");
        a.add("a0");
        a.add("a1").add("a1x");
        root.add("b");
        root.add("c").add("c0");
    }
};

TEST_F(TreeBuildTest, ALazyBuildMakesTheFirstLevelWithDummiesForParents)
{
    makeTree();
    makeNodes();
    ASSERT_TRUE(build());
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"a", "b", "c"}));
    EXPECT_EQ(childNames(itemOf(root.child(0))), (Names{"<dummy>"}));
    EXPECT_EQ(childNames(itemOf(root.child(1))), Names{});
    EXPECT_EQ(itemCount(), 5);
    EXPECT_EQ(root.child(0).fetched, 0);
}

TEST_F(TreeBuildTest, ClickingTheExpandButtonBuildsTheLevelOnce)
{
    makeTree();
    makeNodes();
    build();
    HTREEITEM const a = itemOf(root.child(0));
    click(tree(), buttonPoint(a));
    ASSERT_TRUE(waitFor([&] { return childNames(a) == Names{"a0", "a1"}; }));
    click(tree(), buttonPoint(a)); // collapse
    click(tree(), buttonPoint(a)); // expand again: already built
    EXPECT_EQ(childNames(a), (Names{"a0", "a1"}));
    EXPECT_EQ(root.child(0).prepared, 1);
    EXPECT_EQ(childNames(itemOf(root.child(0).child(1))), (Names{"<dummy>"}));
}

TEST_F(TreeBuildTest, TheWholeTreeIsBuiltAtOnceWithoutDummies)
{
    makeTree();
    makeNodes();
    build(TreeControlInterface::entireTreeBuilt);
    EXPECT_EQ(itemCount(), 7);
    EXPECT_EQ(childNames(itemOf(root.child(0).child(1))), (Names{"a1x"}));
}

TEST_F(TreeBuildTest, TheRootShownGetsAnItemOfItsOwnAndInsertedChildrenGoUnderIt)
{
    makeTree();
    makeNodes();
    build(TreeControlInterface::rootNodeShown);
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"root"}));
    EXPECT_EQ(childNames(itemOf(root)), (Names{"a", "b", "c"}));
    auto& d = root.add("d");
    EXPECT_TRUE(control().insertNode(root, d, std::nullopt));
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"root"}));
    EXPECT_EQ(childNames(itemOf(root)), (Names{"a", "b", "c", "d"}));
}

TEST_F(TreeBuildTest, InsertPositionsFirstAfterTheSecondAndPastTheEnd)
{
    makeTree();
    makeNodes();
    build();
    TestNode x("x"), y("y"), z("z");
    EXPECT_TRUE(control().insertNode(root, x, 0));
    EXPECT_TRUE(control().insertNode(root, y, 2));
    EXPECT_TRUE(control().insertNode(root, z, 9));
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"x", "a", "y", "b", "c", "z"}));
    control().deleteAllNodes();
}

TEST_F(TreeBuildTest, InsertingUnderAnUnbuiltParentShowsEveryChildOnceOnExpansion)
{
    makeTree();
    makeNodes();
    build();
    auto& a = root.child(0);
    auto& a2 = a.add("a2");
    EXPECT_TRUE(control().insertNode(a, a2, 0));
    control().expandNode(a, TreeControlInterface::ExpandCollapseMode::expand);
    EXPECT_EQ(childNames(itemOf(a)), (Names{"a0", "a1", "a2"}));
}

TEST_F(TreeBuildTest, TheMaximumPreBuildDepthStopsDummiesAndRefusesInserts)
{
    makeTree();
    makeNodes();
    control().setMaxPreBuildDepth(2);
    build();
    HTREEITEM const a = itemOf(root.child(0));
    EXPECT_EQ(childNames(a), (Names{"<dummy>"}));
    control().expandNode(root.child(0), TreeControlInterface::ExpandCollapseMode::expand);
    EXPECT_EQ(childNames(itemOf(root.child(0).child(1))), Names{});
    TestNode extra("extra");
    EXPECT_FALSE(control().insertNode(root, extra, std::nullopt));
}

TEST_F(TreeBuildTest, ANullChildIsSkippedInAWholeTreeBuild)
{
    struct Holes : TestNode
    {
        using TestNode::TestNode;
        zuq::node::NodeInterface* getChild(std::size_t index) const override
        {
            return index == 1 ? nullptr : TestNode::getChild(index);
        }
    };
    makeTree();
    Holes holes("holes", &root);
    holes.addMany(3, "h");
    ui().setRootNode(&holes);
    build(TreeControlInterface::entireTreeBuilt);
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"h0", "h2"}));
    control().deleteAllNodes();
}

// Nodes of several classes side by side: the parent part lies at a
// different place in each, and a leaf-only node has none. Each child must
// be seen as what it is, however many of its kind came before it.
class TreeMixedNodesTest : public TreeBuildTest
{
protected:
    struct Padding
    {
        virtual ~Padding() = default;
        double weight = 0.0;
    };
    struct Padded : Padding, TestNode
    {
        using TestNode::TestNode;
        std::string label = "padded";
    };
    struct LeafOnly : zuq::node::NodeLeafInterface
    {
        explicit LeafOnly(TestNode& parent)
            : m_parent(parent)
        {
        }
        zuq::node::NodeParentInterface* getParent() const override { return &m_parent; }
        TestNode& m_parent;
    };
    // Serves its own children in place of TestNode's: p0 (p0x), t1 (t1x), a
    // leaf-only node, p3, t4 (t4x), a leaf-only node.
    struct Mixed : TestNode
    {
        explicit Mixed(TestNode* parent)
            : TestNode("mixed", parent)
            , p0("p0", this)
            , t1("t1", this)
            , l2(*this)
            , p3("p3", this)
            , t4("t4", this)
            , l5(*this)
        {
            p0.add("p0x");
            t1.add("t1x");
            t4.add("t4x");
        }
        zuq::node::NodeInterface* getChild(std::size_t index) const override
        {
            std::array<zuq::node::NodeInterface const*, 6> const children{&p0, &t1, &l2, &p3, &t4, &l5};
            return index < children.size() ? const_cast<zuq::node::NodeInterface*>(children[index]) : nullptr;
        }
        std::size_t getChildCount() const override { return 6; }
        Padded p0;
        TestNode t1;
        LeafOnly l2;
        Padded p3;
        TestNode t4;
        LeafOnly l5;
    };
};

TEST_F(TreeMixedNodesTest, AWholeTreeBuildTellsEachKindOfNodeApart)
{
    makeTree();
    Mixed mixed(&root);
    ui().setRootNode(&mixed);
    build(TreeControlInterface::entireTreeBuilt);
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"p0", "t1", "<other>", "p3", "t4", "<other>"}));
    EXPECT_EQ(childNames(itemOf(mixed.p0)), (Names{"p0x"}));
    EXPECT_EQ(childNames(itemOf(mixed.t1)), (Names{"t1x"}));
    EXPECT_EQ(childNames(itemOf(mixed.p3)), Names{});
    EXPECT_EQ(childNames(itemOf(mixed.t4)), (Names{"t4x"}));
    EXPECT_EQ(itemCount(), 9);
    control().deleteAllNodes();
}

TEST_F(TreeMixedNodesTest, ALazyBuildGivesButtonsToParentsWithChildrenOnly)
{
    makeTree();
    Mixed mixed(&root);
    ui().setRootNode(&mixed);
    build();
    EXPECT_EQ(childNames(itemOf(mixed.p0)), (Names{"<dummy>"}));
    EXPECT_EQ(childNames(itemOf(mixed.t1)), (Names{"<dummy>"}));
    EXPECT_EQ(childNames(itemOf(mixed.l2)), Names{});
    EXPECT_EQ(childNames(itemOf(mixed.p3)), Names{});
    EXPECT_EQ(childNames(itemOf(mixed.t4)), (Names{"<dummy>"}));
    control().expandNode(mixed.p0, TreeControlInterface::ExpandCollapseMode::expand);
    EXPECT_EQ(childNames(itemOf(mixed.p0)), (Names{"p0x"}));
    control().deleteAllNodes();
}

TEST_F(TreeBuildTest, SortingUsesTheCompareFunctionOnceALevelAndTheHookAsserts)
{
    makeTree();
    root.add("b");
    root.add("c");
    root.add("a");
    int compared = 0;
    control().setSorted(true);
    control().setNodeCompareFunction(
        [&](zuq::node::NodeInterface const& first, zuq::node::NodeInterface const& second)
        {
            ++compared;
            return nameOf(second).compare(nameOf(first)); // descending
        });
    expectAssert("Not implemented.");
    build();
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"c", "b", "a"}));
    EXPECT_GT(compared, 0);
}

// An item inserted into a sorted level is placed by the tree view by its
// text, which it asks for before the insert has handed the item over.
TEST_F(TreeBuildTest, WithoutAComparatorASortedLevelAndAnInsertIntoItAreInTextOrder)
{
    makeTree();
    root.add("b");
    root.add("c");
    root.add("a");
    control().setSorted(true);
    expectAssert("Not implemented.");
    build();
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"a", "b", "c"}));
    auto& ab = root.add("ab");
    EXPECT_TRUE(control().insertNode(root, ab, std::nullopt));
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"a", "ab", "b", "c"}));
}

TEST_F(TreeBuildTest, ASlowSortedLevelEndsInTheBoldPlaceholderAndGoesOnInOrderByKeyOrMouse)
{
    makeTree();
    root.addMany(30, "n");
    for (std::size_t index = 0; index < 30; ++index)
        root.child(index).name = std::string(1, static_cast<char>('z' - index % 26)) + std::to_string(index);
    Names expected;
    for (std::size_t index = 0; index < 30; ++index)
        expected.push_back(root.child(index).name);
    std::sort(expected.begin(), expected.end());
    control().setSorted(true);
    control().setNodeCompareFunction([](auto const& first, auto const& second)
                                     { return nameOf(first).compare(nameOf(second)); });
    expectAssert("Not implemented.", -1);
    focusWindow(tree());
    for (bool const byMouse : {false, true})
    {
        root.fetchDelay = std::chrono::milliseconds(100);
        build();
        root.fetchDelay = std::chrono::milliseconds(0);
        Names const first = childNames(TVI_ROOT);
        ASSERT_EQ(first.back(), "<more>");
        ASSERT_LT(first.size(), 31u);
        HTREEITEM placeholder = nullptr;
        for (auto item = TreeView_GetRoot(tree()); item != nullptr;
             item = TreeView_GetNextSibling(tree(), item))
            placeholder = item;
        EXPECT_EQ(TreeView_GetItemState(tree(), placeholder, TVIS_BOLD) & TVIS_BOLD,
                  static_cast<UINT>(TVIS_BOLD));
        TreeView_EnsureVisible(tree(), placeholder);
        if (byMouse)
            click(tree(), buttonPoint(placeholder));
        else
        {
            TreeView_SelectItem(tree(), placeholder);
            pressKey(VK_RIGHT);
        }
        ASSERT_TRUE(waitFor([&] { return childNames(TVI_ROOT).size() == 30; }))
            << (byMouse ? "mouse" : "key");
        EXPECT_EQ(childNames(TVI_ROOT), expected);
    }
}

TEST_F(TreeBuildTest, ThePlaceholderShowsTheProcessWideTextOrNoneWithAnAssertion)
{
    makeTree();
    root.addMany(30, "n");
    root.fetchDelay = std::chrono::milliseconds(100);
    build();
    root.fetchDelay = std::chrono::milliseconds(0);
    auto placeholder = TreeView_GetRoot(tree());
    while (auto const next = TreeView_GetNextSibling(tree(), placeholder))
        placeholder = next;
    ASSERT_EQ(paramOf(placeholder), TreeControlImpl::continueBuildMarker);
    // The text is asked for each time it is read (the item keeps none).
    auto const shownText = [&] { return textOf(placeholder); };
    EXPECT_EQ(shownText(), L"More...");
    TreeControlImpl::vFuncNodeContinueBuildDescriptionSet(nullptr);
    expectAssert("s_funcNodeContinueBuildDescription not set.", -1);
    EXPECT_EQ(shownText(), L"");
}

TEST_F(TreeBuildTest, SelectingADeepUnbuiltNodeBuildsOnlyItsPath)
{
    makeTree();
    auto& deep = root.add("p").add("q").add("r");
    root.child(0).addMany(5, "p");
    root.add("other").addMany(5, "o");
    build();
    EXPECT_TRUE(control().selectNode(deep, false, false, false));
    EXPECT_EQ(control().selectedNode().first, &deep);
    // p, q (+5 siblings), r, other (+ its dummy).
    EXPECT_EQ(itemCount(), 1 + 6 + 1 + 1 + 1);
    EXPECT_EQ(root.child(1).prepared, 0);
}

TEST_F(TreeBuildTest, DeletingANodeLeavesNoTraceOfItsSubtree)
{
    makeTree();
    makeNodes();
    build(TreeControlInterface::entireTreeBuilt);
    auto& a = root.child(0);
    EXPECT_TRUE(control().deleteNode(a));
    EXPECT_EQ(childNames(TVI_ROOT), (Names{"b", "c"}));
    EXPECT_FALSE(control().isNodeExpanded(a.child(1)));
    bool checked = false;
    EXPECT_FALSE(control().getNodeCheckState(a.child(0), checked));
    EXPECT_EQ(engine().trackedItemCount(), 3u);
}

TEST_F(TreeBuildTest, ASubtreeSearchFindsTheItemItselfAndWhatLiesBelowItOnly)
{
    makeTree();
    makeNodes();
    build(TreeControlInterface::entireTreeBuilt);
    auto& a = root.child(0);
    HTREEITEM const aItem = itemOf(a);
    zuq::platform::windows::WindowHandle const handle(tree());
    EXPECT_EQ(engine().hItemFindInSubTree(aItem, a, handle), aItem);
    EXPECT_EQ(engine().hItemFindInSubTree(aItem, a.child(1).child(0), handle), itemOf(a.child(1).child(0)));
    EXPECT_EQ(engine().hItemFindInSubTree(aItem, root.child(1), handle), nullptr);
    EXPECT_EQ(engine().hItemFindInSubTree(itemOf(a.child(0)), a, handle), nullptr);
}

TEST_F(TreeBuildTest, PathsAreBuiltOnRequestAndTheQueriesAnswerAsTheTreeStands)
{
    makeTree();
    makeNodes();
    build();
    TreeView_SelectItem(tree(), nullptr);
    EXPECT_EQ(control().getDepthOfSelectedNode(), 0u);
    auto& a1x = root.child(0).child(1).child(0);
    EXPECT_FALSE(control().hasNodeBeenBuilt(a1x, false));
    EXPECT_EQ(itemOf(a1x), nullptr);
    EXPECT_TRUE(control().hasNodeBeenBuilt(a1x, true));
    EXPECT_NE(itemOf(a1x), nullptr);
    EXPECT_TRUE(control().selectNode(a1x, false, false, false));
    EXPECT_EQ(control().getDepthOfSelectedNode(), 3u);

    // A node without a parent has no path to build; one whose ancestor has no item cannot get one.
    zuq::node::NodeInterface const plain{};
    EXPECT_TRUE(control().buildNodePath(plain));
    TestNode stranger("stranger");
    auto& lost = stranger.add("lost").add("deeper");
    EXPECT_FALSE(control().buildNodePath(lost));
    EXPECT_FALSE(control().hasNodeBeenBuilt(lost, true));
}

TEST_F(TreeBuildTest, RebuildingABranchShowsItsNewChildrenAndKeepsTheSelection)
{
    makeTree();
    makeNodes();
    build();
    auto& c = root.child(2);
    control().selectNode(root.child(1), false, false, false);
    c.add("c1");
    EXPECT_TRUE(control().rebuildBranch(c, 1));
    EXPECT_EQ(childNames(itemOf(c)), (Names{"c0", "c1"}));
    EXPECT_EQ(control().selectedNode().first, &root.child(1));
}

TEST_F(TreeBuildTest, WithoutAnOwnerRootBuildingAsserts)
{
    makeTree();
    ui().setRootNode(nullptr);
    expectAssert("Owner tree not set");
    EXPECT_FALSE(build());
}

} // namespace
} // namespace zuq::test
