/*
 * Checks how nodes are expanded and collapsed and in what order the tree is walked, on one small
 * tree that SetUp builds anew for each test. Items below the top level come into being when their
 * parent is opened, so several tests check both the expanded state and which items exist. The
 * walking tests collect node names in a list and compare its exact order.
 */
#include "TreeFixture.h"

using Mode = zuq::ui::TreeControlInterface::ExpandCollapseMode;

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

class TreeExpandTest : public TreeTest
{
protected:
    // root: a (a0 (a00) a1), b (b0), c
    void SetUp() override
    {
        TreeTest::SetUp();
        auto& a = root.add("a");
        a.add("a0").add("a00");
        a.add("a1");
        root.add("b").add("b0");
        root.add("c");
        makeTree();
        build();
    }
    bool expanded(TestNode const& node) { return control().isNodeExpanded(node); }
    TestNode& a() { return root.child(0); }
    TestNode& b() { return root.child(1); }
};

TEST_F(TreeExpandTest, ExpandAllBuildsAndOpensTheWholeSubtreeAndCollapseAllClosesIt)
{
    control().expandNode(a(), Mode::expandAll);
    EXPECT_TRUE(expanded(a()));
    EXPECT_TRUE(expanded(a().child(0)));
    EXPECT_EQ(childNames(itemOf(a().child(0))), (Names{"a00"}));
    // Closes a0 as well; collapsing a alone could hide a0 while leaving it expanded.
    control().expandNode(a(), Mode::collapseAll);
    EXPECT_FALSE(expanded(a()));
    EXPECT_FALSE(expanded(a().child(0)));
}

// The childless c stays unexpanded and the call does no harm to later ones: b still opens and
// closes with the plain modes.
TEST_F(TreeExpandTest, ExpandAllOnAChildlessItemSendsNothing)
{
    control().expandNode(root.child(2), Mode::expandAll);
    EXPECT_FALSE(expanded(root.child(2)));
    control().expandNode(b(), Mode::expand);
    EXPECT_TRUE(expanded(b()));
    control().expandNode(b(), Mode::collapse);
    EXPECT_FALSE(expanded(b()));
}

TEST_F(TreeExpandTest, ExpandToADepthOpensThatManyLevelsAndKeepsTheCaret)
{
    control().selectNode(root.child(2), false, false, false);
    // One level opens a but not a0; zero, used next, sets no limit and opens a0 too.
    control().expand(1);
    EXPECT_TRUE(expanded(a()));
    EXPECT_FALSE(expanded(a().child(0)));
    control().expand(0);
    EXPECT_TRUE(expanded(a().child(0)));
    EXPECT_TRUE(expanded(b()));
    // The caret was put on c beforehand, and opening the other branches must not move it.
    EXPECT_EQ(control().selectedNode().first, &root.child(2));
}

TEST_F(TreeExpandTest, ForEachExpandedNodeListsChildrenBeforeTheirParent)
{
    control().expand(0);
    std::vector<std::string> names;
    control().forEachExpandedNode([&](zuq::node::NodeInterface& node) { names.push_back(nameOf(node)); });
    // The nodes a00, a1, b0 and c have no children and so are never expanded, which leaves three
    // names.
    EXPECT_EQ(names, (Names{"a", "a0", "b"}));
}

TEST_F(TreeExpandTest, ForEachNodeUntilSkipsTheLaterSiblingsOfTheStoppingNode)
{
    control().expand(0);
    std::vector<std::string> names;
    control().forEachNodeUntil(
        [&](zuq::node::NodeInterface& node, bool)
        {
            names.push_back(nameOf(node));
            return nameOf(node) == "a0";
        });
    // a0 answers true, which drops its later sibling a1; the walk still goes on with b, b0 and c.
    EXPECT_EQ(names, (Names{"a", "a00", "a0", "b", "b0", "c"}));
}

TEST_F(TreeExpandTest, UpdateExpandedStatesOpensAStartItemBeforeItsNewChildrenAreWalked)
{
    std::vector<std::string> asked;
    control().updateExpandedStates(nullptr,
                                   [&](zuq::node::NodeInterface const& node) -> std::optional<bool>
                                   {
                                       asked.push_back(nameOf(node));
                                       return true;
                                   });
    // Answering true for a opens it at once, so its new items a0 and a1 are asked next. a0 is
    // opened too and gets its item a00, but a00 itself is not asked.
    EXPECT_EQ(asked, (Names{"a", "a0", "a1", "b", "b0", "c"}));
    EXPECT_TRUE(expanded(a().child(0)));
    EXPECT_EQ(childNames(itemOf(a().child(0))), (Names{"a00"}));
}

TEST_F(TreeExpandTest, ANodeWithoutAnItemIsNeitherExpandedNorBuilt)
{
    EXPECT_FALSE(expanded(a().child(0)));
    // Since a is still closed, a0 has no item; expanding a0 neither creates one nor opens a on the
    // way.
    control().expandNode(a().child(0), Mode::expand);
    EXPECT_EQ(itemOf(a().child(0)), nullptr);
}

} // namespace
} // namespace zuq::test
