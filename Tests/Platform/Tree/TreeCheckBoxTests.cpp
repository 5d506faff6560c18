/*
 * Drives a tree's check boxes by clicks, the space key and direct calls, in two-state and
 * tri-state mode, and compares state images, boolean node answers, painted pixels and the list of
 * reports. makeBoxes sets up the tree for the click and key tests; the later tests build their
 * own, as they need another shape or order of setup. A report is a string such as "q=1", and its
 * order counts except where a test sorts the list.
 */
#include "TreeFixture.h"

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

// Indexes of the state images, which a tree view counts from one; zero would mean that the item
// has no state image.
enum : UINT
{
    unchecked = 1,
    checked = 2,
    indeterminate = 3,
};

class TreeCheckBoxTest : public TreeTest
{
protected:
    // root: p (p0 p1 p2), q; p1 starts checked
    void makeBoxes(bool triState)
    {
        auto& p = root.add("p");
        p.addMany(3, "p");
        root.add("q");
        // A tree made with boxes asserts when tri-state is enabled, so the tri-state tree is made
        // without them.
        makeTree(0, !triState);
        if (triState)
            control().enableTriStateCheckBoxes();
        control().setNodeCheckStateFunction([](zuq::node::NodeInterface const& node)
                                            { return nameOf(node) == "p1"; });
        build();
        // The children get their items when p is expanded; before that itemP would have nothing to
        // find.
        control().expandNode(p, zuq::ui::TreeControlInterface::ExpandCollapseMode::expand);
        control().updateCheckboxStates();
        focusWindow(tree());
        recordReports();
    }
    TestNode& p() { return root.child(0); }
    HTREEITEM itemP(std::size_t index) { return itemOf(p().child(index)); }
    // An indeterminate node answers true as well, so only stateImage tells mixed from checked.
    bool nodeChecked(TestNode const& node)
    {
        bool value = false;
        EXPECT_TRUE(control().getNodeCheckState(node, value));
        return value;
    }
    COLORREF boxPixel(HTREEITEM item)
    {
        // Paints what is still pending, or the pixel could show the box as it was before the last
        // change.
        UpdateWindow(tree());
        return pixelAt(tree(), boxPoint(item));
    }
};

TEST_F(TreeCheckBoxTest, TwoStateClicksToggleTheBoxOnceAndReportWhatItShows)
{
    makeBoxes(false);
    HTREEITEM const q = itemOf(root.child(1));
    COLORREF const before = boxPixel(q);
    clickAtOnce(tree(), boxPoint(q));
    EXPECT_EQ(stateImage(q), checked);
    EXPECT_TRUE(nodeChecked(root.child(1)));
    EXPECT_NE(boxPixel(q), before);
    clickAtOnce(tree(), boxPoint(q));
    EXPECT_EQ(stateImage(q), unchecked);
    EXPECT_EQ(boxPixel(q), before);
    EXPECT_EQ(reports, (Names{"q=1", "q=0"}));
}

// Each selected box flips from its own state instead of taking a common value: p0 goes from 0 to
// 1, p1 from 1 to 0, and the unselected p2 stays.
TEST_F(TreeCheckBoxTest, SpaceTogglesEverySelectedBoxAndReportsEach)
{
    makeBoxes(false);
    control().enableMultiSelection();
    clickAtOnce(tree(), textPoint(itemP(0)));
    clickAtOnce(tree(), textPoint(itemP(1)), MouseButton::left, VK_CONTROL);
    reports.clear();
    pressKey(VK_SPACE);
    EXPECT_EQ(stateImage(itemP(0)), checked);
    EXPECT_EQ(stateImage(itemP(1)), unchecked);
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (Names{"p0=1", "p1=0"}));
    EXPECT_EQ(stateImage(itemP(2)), unchecked);
}

TEST_F(TreeCheckBoxTest, TriStateParentsFollowTheirChildrenUpAndDown)
{
    makeBoxes(true);
    HTREEITEM const parent = itemOf(p());
    EXPECT_EQ(stateImage(parent), indeterminate);
    EXPECT_TRUE(nodeChecked(p()));
    EXPECT_EQ(reports, Names{});
    COLORREF const mixed = boxPixel(parent);

    clickAtOnce(tree(), boxPoint(itemP(0)));
    clickAtOnce(tree(), boxPoint(itemP(2)));
    EXPECT_EQ(stateImage(parent), checked);
    // After p0 two of three children are checked, so p stays indeterminate and reports nothing; p2
    // completes the set, and p=1 follows the child's report.
    EXPECT_EQ(reports, (Names{"p0=1", "p2=1", "p=1"}));
    EXPECT_NE(boxPixel(parent), mixed);

    reports.clear();
    clickAtOnce(tree(), boxPoint(parent));
    EXPECT_EQ(stateImage(parent), unchecked);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(stateImage(itemP(index)), unchecked);
    // Going down, the parent reports first and its children follow in tree order.
    EXPECT_EQ(reports, (Names{"p=0", "p0=0", "p1=0", "p2=0"}));
}

TEST_F(TreeCheckBoxTest, TriStateSpaceTogglesEverySelectedBoxAndTheParentFollows)
{
    makeBoxes(true);
    control().enableMultiSelection();
    HTREEITEM const parent = itemOf(p());
    COLORREF const mixed = boxPixel(parent);
    COLORREF const uncheckedLook = boxPixel(itemP(0));
    clickAtOnce(tree(), textPoint(itemP(0)));
    clickAtOnce(tree(), textPoint(itemP(2)), MouseButton::left, VK_CONTROL);
    reports.clear();
    pressKey(VK_SPACE);
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_EQ(stateImage(itemP(index)), checked);
        EXPECT_TRUE(nodeChecked(p().child(index)));
    }
    EXPECT_EQ(stateImage(parent), checked);
    EXPECT_NE(boxPixel(parent), mixed);
    EXPECT_NE(boxPixel(itemP(0)), uncheckedLook);
    // The parent must report once, but its place among the children's reports is left open, so it
    // is taken out before the sorted rest is compared.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "p=1"), 1);
    std::erase(reports, "p=1");
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (Names{"p0=1", "p2=1"}));
}

TEST_F(TreeCheckBoxTest, ClickingAnIndeterminateParentUnchecksItsSubtree)
{
    makeBoxes(true);
    HTREEITEM const parent = itemOf(p());
    COLORREF const mixed = boxPixel(parent);
    clickAtOnce(tree(), boxPoint(parent));
    EXPECT_EQ(stateImage(parent), unchecked);
    EXPECT_EQ(stateImage(itemP(1)), unchecked);
    EXPECT_NE(boxPixel(parent), mixed);
    // Of the children only p1 was checked, so p0 and p2 do not change and send no report.
    EXPECT_EQ(reports, (Names{"p=0", "p1=0"}));
}

TEST_F(TreeCheckBoxTest, SetNodeCheckStateReachesTheGivenDepthWithoutReports)
{
    root.add("a").add("b").add("c");
    makeTree(0, true);
    build();
    control().expand(0);
    recordReports();
    auto& a = root.child(0);
    // The depth counts levels below the given node: 1 reaches b but not c, and -1 has no limit.
    EXPECT_TRUE(control().setNodeCheckState(a, true, 1));
    EXPECT_TRUE(nodeChecked(a));
    EXPECT_TRUE(nodeChecked(a.child(0)));
    EXPECT_FALSE(nodeChecked(a.child(0).child(0)));
    EXPECT_TRUE(control().setNodeCheckState(a, true, -1));
    EXPECT_TRUE(nodeChecked(a.child(0).child(0)));
    EXPECT_EQ(reports, Names{});
}

// The function answers true for every node, yet p, which has a child, starts unchecked. Unlike
// makeBoxes, this test does not call updateCheckboxStates after building.
TEST_F(TreeCheckBoxTest, ANewParentStartsUncheckedWithTriStateWhateverTheFunctionSays)
{
    root.add("p").add("p0");
    makeTree();
    control().enableTriStateCheckBoxes();
    control().setNodeCheckStateFunction([](zuq::node::NodeInterface const&) { return true; });
    build();
    EXPECT_EQ(stateImage(itemOf(root.child(0))), unchecked);
}

TEST_F(TreeCheckBoxTest, EnablingTriStateOnATreeWithBoxesAsserts)
{
    makeTree(0, true);
    expectAssert(
        "Tree control must not be set up with check boxes if tri-state check boxes are to be supported.");
    control().enableTriStateCheckBoxes();
    // The assert does not stop the call: tri-state is on afterwards.
    EXPECT_TRUE(engine().isTriStateEnabled());
}

} // namespace
} // namespace zuq::test
