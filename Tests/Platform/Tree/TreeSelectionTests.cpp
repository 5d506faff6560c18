/*
 * Checks which nodes count as selected, and which changes are reported, after clicks with and
 * without Ctrl and Shift, after deletes and rebuilds, and after direct calls. A tree view has one
 * caret of its own; the control keeps the additional items beside it and lists them in the order
 * of their handles, with the caret last. Reports are recorded as "+name" and "-name", and tests
 * often clear them after the preparing steps so that a comparison covers the step in question. The
 * last two tests use the plain fixture and build trees of their own.
 */
#include "TreeFixture.h"

#include <algorithm>

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

class TreeSelectionTest : public TreeTest
{
protected:
    // root: n0 .. n5; n1 has n1c0 and n1c1
    void SetUp() override
    {
        TreeTest::SetUp();
        root.addMany(6, "n");
        root.child(1).addMany(2, "n1c");
        makeTree();
        // Multiple selection is turned on between creating the tree and building it. Recording
        // starts after the build, so selection changes made by the build itself are not in the
        // list.
        control().enableMultiSelection();
        build();
        recordReports();
        focusWindow(tree());
    }
    // Looks the handle up at each call, so it also fits after a branch was rebuilt with new items.
    HTREEITEM item(std::size_t index) { return itemOf(root.child(index)); }
    void clickItem(std::size_t index, WORD modifier = 0) { clickWith(modifier, textPoint(item(index))); }
    void clickWith(WORD modifier, POINT point, MouseButton button = MouseButton::left)
    {
        clickAtOnce(tree(), point, button, modifier);
    }
    // Names in the order of their items' handles, as reports and lists come.
    Names inHandleOrder(std::vector<std::size_t> const& indices)
    {
        // Handles need not follow the order of the rows, so the expected order is worked out at
        // run time. If n4 has the lower handle, the indices 3 and 4 give n4, n3.
        std::vector<std::pair<HTREEITEM, std::string>> items;
        items.reserve(indices.size());
        for (std::size_t index : indices)
            items.emplace_back(item(index), root.child(index).name);
        // Pairs compare by handle first, and as handles of different items differ, the names never
        // decide.
        std::sort(items.begin(), items.end());
        Names names;
        for (auto const& entry : items)
            names.push_back(entry.second);
        return names;
    }
    // Takes the names by value and changes its own copy: "+" with n2, n3 gives "+n2", "+n3".
    static Names prefixed(std::string const& prefix, Names names)
    {
        for (auto& name : names)
            name.insert(0, prefix);
        return names;
    }
    Names selectedNames()
    {
        Names names;
        for (auto* node : control().getSelectedNodes())
            names.push_back(nameOf(*node));
        return names;
    }
    // Every node reported selected is reported deselected as often.
    bool reportsBalance(Names const& names) const
    {
        // Compares counts, not order. "+n1", "-n1", "+n1" fails with two against one, while a name
        // that was never reported passes with zero on both sides.
        return std::ranges::all_of(
            names, [&](std::string const& name)
            { return std::ranges::count(reports, "+" + name) == std::ranges::count(reports, "-" + name); });
    }
};

TEST_F(TreeSelectionTest, CtrlClicksAddAndRemoveWithoutMovingTheCaret)
{
    clickItem(0);
    EXPECT_EQ(reports, (Names{"+n0"}));
    reports.clear();
    clickItem(2, VK_CONTROL);
    clickItem(3, VK_CONTROL);
    clickItem(4, VK_CONTROL);
    clickItem(2, VK_CONTROL);
    // Each Ctrl click reports just the clicked node, and the second one on n2 takes it out again.
    EXPECT_EQ(reports, (Names{"+n2", "+n3", "+n4", "-n2"}));
    Names expected = inHandleOrder({3, 4});
    // n0 is added after the sorting because the caret comes last, whatever its handle is.
    expected.emplace_back("n0");
    EXPECT_EQ(selectedNames(), expected);
    EXPECT_EQ(control().selectedNode().first, &root.child(0));
}

TEST_F(TreeSelectionTest, ShiftClickSelectsTheVisibleRangeInEitherDirection)
{
    // This plain click makes n4 the anchor, from which both ranges below are measured.
    clickItem(4);
    reports.clear();
    clickItem(2, VK_SHIFT);
    // The range is n2 to n4, but n4 was selected already, so it is counted and not reported again.
    EXPECT_EQ(reports, prefixed("+", inHandleOrder({2, 3})));
    EXPECT_EQ(control().selectedNode().first, &root.child(2));
    EXPECT_EQ(control().getSelectionCount(), 3u);
    reports.clear();
    clickItem(5, VK_SHIFT);
    // The anchor is still n4 although the caret had moved to n2. The new range is n4 to n5: n2 and
    // n3 leave it and are reported first, then n5 enters, and n4 stays without a report.
    Names expected = prefixed("-", inHandleOrder({2, 3}));
    expected.emplace_back("+n5");
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(selectedNames(), (Names{"n4", "n5"}));
}

TEST_F(TreeSelectionTest, ShiftClickWhoseAnchorIsCollapsedAwayIsAPlainClickWithReports)
{
    control().expandNode(root.child(1), zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
    clickWith(0, textPoint(itemOf(root.child(1).child(0))));
    // Hides the anchor n1c0, so there is no visible range from it to n4. The reports are cleared
    // after this step, since collapsing can move the caret too.
    control().expandNode(root.child(1), zuq::ui::TreeControlInterface::ExpandCollapseMode::collapse);
    reports.clear();
    clickItem(4, VK_SHIFT);
    EXPECT_EQ(control().selectedNode().first, &root.child(4));
    // Searches for the entry instead of comparing the list, as other nodes may be reported
    // deselected along with it.
    EXPECT_NE(std::find(reports.begin(), reports.end(), "+n4"), reports.end());
    EXPECT_EQ(control().getSelectionCount(), 1u);
}

TEST_F(TreeSelectionTest, CtrlClickOnTheCaretMovesItToTheLowestAdditionalItem)
{
    clickItem(0);
    clickItem(2, VK_CONTROL);
    clickItem(3, VK_CONTROL);
    reports.clear();
    clickItem(0, VK_CONTROL);
    EXPECT_EQ(reports, (Names{"-n0"}));
    // The caret has to go to an item that is still selected. The lower handle decides, not the
    // upper row, and as that item was selected before, "-n0" is the one report.
    HTREEITEM const lower = std::min(item(2), item(3));
    EXPECT_EQ(TreeView_GetSelection(tree()), lower);
    EXPECT_EQ(control().getSelectionCount(), 2u);
}

TEST_F(TreeSelectionTest, RightClickSwapsWithinTheSelectionOrClearsIt)
{
    clickItem(0);
    clickItem(3, VK_CONTROL);
    reports.clear();
    clickWith(0, textPoint(item(3)), MouseButton::right);
    // n3 is part of the selection, so n0 and n3 merely swap roles: n3 becomes the caret and n0 an
    // additional item. Nothing enters or leaves, hence no report.
    EXPECT_EQ(reports, Names{});
    EXPECT_EQ(control().selectedNode().first, &root.child(3));
    EXPECT_EQ(selectedNames(), (Names{"n0", "n3"}));
    // n5 is outside the selection, so this right click gives up the old one, and n0 must be
    // reported as deselected.
    clickWith(0, textPoint(item(5)), MouseButton::right);
    EXPECT_NE(std::find(reports.begin(), reports.end(), "-n0"), reports.end());
}

TEST_F(TreeSelectionTest, DeletingAndFreeingASelectedBranchBalancesTheReports)
{
    control().expandNode(root.child(1), zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
    // Finds the point anew at each use, because earlier clicks may have scrolled the tree.
    auto const child = [&](std::size_t index) { return textPoint(itemOf(root.child(1).child(index))); };
    clickItem(0);
    clickWith(VK_CONTROL, child(1));
    clickItem(1, VK_CONTROL);
    clickWith(0, child(1), MouseButton::right); // the caret moves within the selection
    clickWith(VK_SHIFT, child(0));              // from the anchor n1 down to n1c0
    // A plain key moves the caret after the range was made, so the branch has been through
    // additional, anchor and caret states before it is deleted.
    pressKey(VK_DOWN);
    EXPECT_TRUE(control().deleteNode(root.child(1)));
    // The nodes are freed after their items are gone. From here on, a pointer to a child kept in
    // the selection would dangle.
    root.child(1).clearChildren();
    // n0 is left out because it lies outside the deleted branch and may rightly stay selected.
    EXPECT_TRUE(reportsBalance({"n1", "n1c0", "n1c1"})) << testing::PrintToString(reports);
    // The count and the list must agree after the delete, or one of them would still include a
    // removed item.
    EXPECT_EQ(selectedNames().size(), control().getSelectionCount());
    for (auto* node : control().getSelectedNodes())
        EXPECT_FALSE(TestNode::isFreed(node));
}

TEST_F(TreeSelectionTest, RebuildingABranchWhoseSelectedChildWasFreedTouchesNoFreedNode)
{
    control().expandNode(root.child(1), zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
    clickWith(0, textPoint(itemOf(root.child(1).child(0))));
    clickWith(VK_CONTROL, textPoint(itemOf(root.child(1).child(1))));
    // Here the nodes are freed while their items still exist and are selected. The rebuild must
    // therefore drop the old items without reading the nodes behind them.
    root.child(1).clearChildren();
    root.child(1).add("fresh");
    EXPECT_TRUE(control().rebuildBranch(root.child(1), 1));
    EXPECT_EQ(childNames(item(1)), (Names{"fresh"}));
    // Moves the caret once more, so that handling a selection change would come across any old
    // entry left by the rebuild.
    pressKey(VK_DOWN);
    for (auto* node : control().getSelectedNodes())
        EXPECT_FALSE(TestNode::isFreed(node));
}

TEST_F(TreeSelectionTest, SelectNodesMakesTheFirstTheCaretAndNeverListsTheCaretTwice)
{
    // Starts without a caret, so that selecting n2 is a real change and gets its report.
    control().resetSelection();
    reports.clear();
    std::vector<zuq::node::NodeInterface*> nodes{&root.child(2), &root.child(4), &root.child(2)};
    control().selectNodes(nodes, true, true);
    EXPECT_EQ(control().selectedNode().first, &root.child(2));
    // n2 comes first and becomes the caret, n4 becomes additional, and the second n2 is dropped
    // because it is the caret already. The list ends with the caret, while the reports begin with
    // it.
    EXPECT_EQ(selectedNames(), (Names{"n4", "n2"}));
    EXPECT_EQ(reports, (Names{"+n2", "+n4"}));
    // Goes through the tree view itself instead of the control. n4 turns from an additional item
    // into the caret and must lose its old entry, or it would be listed twice.
    TreeView_SelectItem(tree(), item(4));
    EXPECT_EQ(selectedNames(), (Names{"n4"}));
}

TEST_F(TreeSelectionTest, DeletingAllItemsEmptiesTheSelectionWithoutReports)
{
    clickItem(0);
    clickItem(2, VK_CONTROL);
    clickItem(4, VK_CONTROL);
    // Makes sure that something was selected, without which the empty results below would prove
    // nothing.
    ASSERT_EQ(control().getSelectionCount(), 3u);
    reports.clear();
    EXPECT_TRUE(control().deleteAllNodes());
    // Unlike deleting a single branch, deleting everything reports no deselection, so a listener
    // cannot count on a "-" for each "+" here.
    EXPECT_EQ(reports, Names{});
    EXPECT_EQ(control().getSelectionCount(), 0u);
    EXPECT_TRUE(control().getSelectedNodes().empty());
}

TEST_F(TreeTest, WithoutMultiSelectionTheCaretAloneIsSelected)
{
    root.addMany(3, "n");
    makeTree();
    build();
    // Removes any caret the build left, as without multiple selection the caret is the whole
    // selection.
    control().resetSelection();
    EXPECT_EQ(control().getSelectionCount(), 0u);
    EXPECT_TRUE(control().getSelectedNodes().empty());
    EXPECT_TRUE(control().selectNode(root.child(2), false, false, false));
    EXPECT_EQ(control().getSelectionCount(), 1u);
    EXPECT_EQ(control().getSelectedNodes(), std::vector<zuq::node::NodeInterface*>{&root.child(2)});
}

TEST_F(TreeTest, SelectingANodeScrollsItInFromItsTopAncestorOrKeepingTheHorizontalPosition)
{
    // One top node whose forty children are far wider than the tree.
    auto& top = root.add("top");
    top.addMany(40, std::string(100, 'w'));
    makeTree();
    build();
    control().expandNode(top, zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
    UpdateWindow(tree());
    auto const lastFullyVisible = [&]
    {
        // Walks from the first visible row. The visible count covers fully visible rows, so with
        // ten of them nine steps end on the tenth.
        auto item = TreeView_GetFirstVisible(tree());
        for (UINT row = 1; row < TreeView_GetVisibleCount(tree()); ++row)
            item = TreeView_GetNextVisible(tree(), item);
        return item;
    };
    HTREEITEM const target = itemOf(top.child(20));

    // Coming from the bottom, the item is scrolled in at the top row; shown
    // after its top ancestor, which is scrolled in first, at the bottom row.
    EXPECT_TRUE(control().selectNode(top.child(39), false, false, false));
    // Scrolling up from n39's place stops as soon as the item is in view, which puts it in the top
    // row.
    EXPECT_TRUE(control().selectNode(top.child(20), false, false, false));
    EXPECT_EQ(TreeView_GetFirstVisible(tree()), target);
    EXPECT_TRUE(control().selectNode(top.child(39), false, false, false));
    // The third argument brings the top ancestor into view first, so the tree then scrolls down
    // and the same item ends in the bottom row.
    EXPECT_TRUE(control().selectNode(top.child(20), false, true, false));
    EXPECT_EQ(lastFullyVisible(), target);
    EXPECT_EQ(control().selectedNode().first, &top.child(20));

    // Scrolled right past the items' texts: keeping the horizontal position
    // leaves it, and the style, as they were.
    LONG_PTR const style = GetWindowLongPtrW(tree(), GWL_STYLE);
    // Without a horizontal scroll bar, the position and style checks that follow would hold
    // trivially.
    ASSERT_NE(style & WS_HSCROLL, 0);
    for (int page = 0; page < 3; ++page)
        SendMessageW(tree(), WM_HSCROLL, SB_PAGERIGHT, 0);
    int const scrolled = GetScrollPos(tree(), SB_HORZ);
    ASSERT_GT(scrolled, 0);
    EXPECT_TRUE(control().selectNode(top.child(5), false, false, true));
    EXPECT_EQ(GetScrollPos(tree(), SB_HORZ), scrolled);
    // Keeping the position must not leave a changed window style behind.
    EXPECT_EQ(GetWindowLongPtrW(tree(), GWL_STYLE), style);
    // Without the fourth argument the tree scrolls back towards the text, which shows that the
    // argument made the difference above.
    EXPECT_TRUE(control().selectNode(top.child(6), false, false, false));
    EXPECT_LT(GetScrollPos(tree(), SB_HORZ), scrolled);

    SendMessageW(tree(), WM_HSCROLL, SB_PAGERIGHT, 0);
    // The tree must be away from the left edge first, or scrollLeft() would have nothing to do.
    ASSERT_GT(GetScrollPos(tree(), SB_HORZ), 0);
    control().scrollLeft();
    EXPECT_EQ(GetScrollPos(tree(), SB_HORZ), 0);
}

} // namespace
} // namespace zuq::test
