/*
 * Checks the custom drawing of tree rows by counting pixels of an exact colour in parts of a row.
 * Each drawing test changes some state, has the tree painted and polls with waitFor until the
 * expected colour appears or goes. Checks for a count of zero come after such a wait, since a
 * window not yet painted would pass them too. The last test draws nothing and sends the custom
 * draw notification to the parent by hand.
 */
#include "TreeFixture.h"

#include "Platform/Windows/Window/Window.h"

#include <gtest/gtest.h>

namespace zuq::test
{
namespace
{

// Has to equal the colour that SetUp's handler returns for "red", because pixels are counted by
// exact match.
constexpr COLORREF nodeRed = RGB(0xFF, 0, 0);

// "parent" has children, "leaf" none, "red" is drawn in red.
class TreeDrawTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        makeTree();
        root.add("parent").addMany(2, "child");
        root.add("leaf");
        root.add("red");
        // The handler is added before build, and an empty optional leaves a node in its default
        // colour.
        ui().nodeTextColourEvent.add(
            [](auto&, zuq::node::NodeInterface const& node) -> std::optional<attr::Colour>
            {
                if (nameOf(node) == "red")
                    return attr::Colour(0xFF, 0, 0);
                return std::nullopt;
            });
        control().enableMultiSelection();
        ASSERT_TRUE(build());
    }

    // Erases and paints before it returns, so ink from the previous state is not counted again.
    void repaint() { RedrawWindow(tree(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    // The part of the row left of the item's text.
    int countLeftOfText(HTREEITEM item, COLORREF colour)
    {
        RECT const text = itemRect(item, true);
        return countPixels({0, text.top, text.left, text.bottom}, colour);
    }

    int countInText(HTREEITEM item, COLORREF colour) { return countPixels(itemRect(item, true), colour); }

    // The triangle is drawn in the text colour too, so this one value finds both text and
    // triangles.
    COLORREF const ink = GetSysColor(COLOR_WINDOWTEXT);
};

TEST_F(TreeDrawTest, OnlyItemsWithChildrenGetATriangleAndExpandingFillsIt)
{
    HTREEITEM const parent = itemOf(root.child(0));
    HTREEITEM const leaf = itemOf(root.child(1));
    repaint();
    int collapsed = 0;
    EXPECT_TRUE(waitFor(
        [&]
        {
            // Keeps the last count, which is the measure for the expanded triangle below: a filled
            // one has more ink than an outline.
            collapsed = countLeftOfText(parent, ink);
            return collapsed > 0;
        }));
    // The tree view's own button and lines are clipped away.
    EXPECT_EQ(countLeftOfText(leaf, ink), 0);
    EXPECT_EQ(countLeftOfText(leaf, GetSysColor(COLOR_GRAYTEXT)), 0);

    SendMessageW(tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    repaint();
    EXPECT_TRUE(waitFor([&] { return countLeftOfText(parent, ink) > collapsed; }));
}

TEST_F(TreeDrawTest, ANodeColourPaintsItsTextUnlessTheTreeIsUpdating)
{
    HTREEITEM const red = itemOf(root.child(2));
    HTREEITEM const leaf = itemOf(root.child(1));
    repaint();
    EXPECT_TRUE(waitFor([&] { return countInText(red, nodeRed) > 0; }));
    EXPECT_EQ(countInText(leaf, nodeRed), 0);

    // Between start and end of an update the node's colour is not applied, so the red pixels must
    // vanish on the next paint. The two calls belong together.
    ui().onUpdateStart();
    repaint();
    EXPECT_TRUE(waitFor([&] { return countInText(red, nodeRed) == 0; }));
    EXPECT_EQ(countInText(red, nodeRed), 0);
    // Nor is anything clipped away: the tree view draws its own buttons.
    ui().onUpdateEnd();
}

TEST_F(TreeDrawTest, AnAdditionallySelectedItemIsPaintedAsSelected)
{
    focusWindow(tree());
    clickAtOnce(tree(), textPoint(itemOf(root.child(0))), MouseButton::left, 0);
    clickAtOnce(tree(), textPoint(itemOf(root.child(1))), MouseButton::left, VK_CONTROL);
    ASSERT_TRUE(waitFor([&] { return control().getSelectedNodes().size() == 2; }));
    auto const caret = TreeView_GetSelection(tree());
    // A tree view knows a single selected item, the caret; the other selected node is the one the
    // control has to paint itself. The test takes whichever of the two is not the caret.
    HTREEITEM const additional =
        caret == itemOf(root.child(0)) ? itemOf(root.child(1)) : itemOf(root.child(0));
    repaint();
    EXPECT_TRUE(waitFor([&] { return countInText(additional, GetSysColor(COLOR_HIGHLIGHT)) > 0; }));

    // The focus change alone repaints the additional item.
    SetFocus(GetParent(tree()));
    COLORREF const unfocused = zuq::platform::windows::Window::getSelectionColourForNonFocusedControls();
    EXPECT_TRUE(waitFor([&] { return countInText(additional, unfocused) > 0; }));
    EXPECT_EQ(countInText(additional, GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(TreeDrawTest, TheDialogAnswersPrePaintWithItemNotifications)
{
    NMTVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = tree();
    draw.nmcd.hdr.idFrom = GetDlgCtrlID(tree());
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    auto const send = [&]
    {
        return SendMessageW(GetParent(tree()), WM_NOTIFY, draw.nmcd.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&draw));
    };
    // This answer asks the tree view to send a notification for each item; without it the item
    // stages of custom drawing would not arrive.
    EXPECT_EQ(send(), CDRF_NOTIFYITEMDRAW);
    // Controls without an id are left to their default drawing.
    draw.nmcd.hdr.idFrom = 0;
    // The lambda holds draw by reference, so this call sends the changed id; zero is
    // CDRF_DODEFAULT.
    EXPECT_EQ(send(), 0);
}

} // namespace
} // namespace zuq::test
