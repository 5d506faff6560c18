// List-box items and tree nodes dragged by real input.
#include "DragDropFixture.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"
#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"

namespace zuq::test
{
namespace
{

using BoxTarget = RecordingTarget<zuq::ui::ListBoxTransferData>;
using TreeTarget = RecordingTarget<zuq::ui::TreeViewTransferData>;

// Returns a screen point a quarter of the item's height inside its upper or lower edge, well clear
// of the middle where the halves meet. An item from 16 to 32 has a quarter of 4, giving y 20 for
// the upper half and 28 for the lower.
POINT boxItemPoint(HWND box, int item, bool lowerHalf)
{
    RECT rect{};
    SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
    int const quarter = (rect.bottom - rect.top) / 4;
    return toScreen(box, {30, lowerHalf ? rect.bottom - quarter : rect.top + quarter});
}

} // namespace

TEST_F(ListTest, ListBoxItemIsSelectedCarriedAndItsLineCleared)
{
    // The style has no LBS_SORT, so the items stay in the order they are added: index 1 is "two"
    // and index 3 is "four".
    HWND const box = CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_BORDER, 10,
                                     10, 200, 200, parentHwnd(), reinterpret_cast<HMENU>(INT_PTR{300}),
                                     GetModuleHandleW(nullptr), nullptr);
    auto const listBox = std::make_shared<zuq::ui::ListBox>();
    listBox->setInterface(factory().pWindowInterface(zuq::ui::WindowClass::listBox));
    attachUi(box, true, listBox);
    for (char const* text : {"one", "two", "three", "four", "five"})
        listBox->listBoxInterface()->addItem(text);
    auto handler = std::make_unique<RecordingSource>();
    // The reference is taken before the handler is moved away. Moving the unique_ptr leaves the
    // object where it is, so the counters can still be read through it.
    RecordingSource& source = *handler;
    listBox->getInterface().setDropSourceHandler(std::move(handler));
    auto const target = std::make_shared<BoxTarget>();
    listBox->getInterface().addDropTargetHandler(target, 0);
    // Paints the items now, so that the pixels read during the drag come from a finished window.
    UpdateWindow(box);
    // Over the upper half of item 3 the drop would go in front of it, so the line is looked for
    // along this item's top edge.
    RECT fourth{};
    SendMessageW(box, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&fourth));
    // Declared before the script, which writes to it by reference, and therefore destroyed after
    // it.
    bool lineSeen = false;
    DragScript script(
        [&](DragScript& hand)
        {
            // Press and first move stay within item 1, from its upper to its lower half. The drag
            // thus begins on the item that is to be carried.
            hand.moveTo(boxItemPoint(box, 1, false));
            hand.pressLeft();
            hand.glideTo(boxItemPoint(box, 1, true));
            hand.waitUntil([&] { return source.begun > 0; });
            hand.glideTo(boxItemPoint(box, 3, false));
            // The line has to be seen while the button is still down, since the drop clears it.
            lineSeen =
                hand.waitUntil([&] { return screenPixel(toScreen(box, {40, fourth.top})) == s_lineColour; });
            hand.releaseLeft();
            hand.waitUntil([&] { return source.ended > 0; });
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_TRUE(lineSeen);
    ASSERT_TRUE(target->dropped.has_value());
    EXPECT_EQ(target->dropped->items, (std::set<std::size_t>{1}));
    EXPECT_EQ(listBox->listBoxInterface()->getSelectedItem(), std::optional<std::size_t>{1});
    EXPECT_EQ(source.lastAction, DropAction::move);
    // The repainting may come after the drop has been reported, so the pixel is waited for rather
    // than read once.
    EXPECT_TRUE(waitFor([&] { return screenPixel(toScreen(box, {40, fourth.top})) != s_lineColour; }));
    target->dropped.reset();
}

TEST_F(DragTreeTest, NodeIsCarriedTheTargetSelectedAndTheHighlightCleared)
{
    makeDragTree();
    auto const target = std::make_shared<TreeTarget>();
    ui().getInterface().addDropTargetHandler(target, 0);
    HTREEITEM const a = itemOf(root.child(0));
    HTREEITEM const c = itemOf(root.child(2));
    // The scroll bar style is added first so that the drag has something to take away. The same
    // value is what the tree must have again at the end.
    LONG_PTR const style = GetWindowLongPtrW(tree(), GWL_STYLE) | WS_HSCROLL;
    SetWindowLongPtrW(tree(), GWL_STYLE, style);
    bool cSelectedDuringDrag = false;
    bool noScrollBarDuringDrag = false;
    DragScript script(
        [&](DragScript& hand)
        {
            POINT const from = toScreen(tree(), textPoint(a));
            hand.moveTo(from);
            hand.pressLeft();
            hand.glideTo({from.x + 4, from.y + 14});
            hand.waitUntil([&] { return source->begun > 0; });
            // Both bits are checked because they change together: WS_HSCROLL goes and
            // TVS_NOHSCROLL comes for as long as the drag lasts.
            noScrollBarDuringDrag = hand.waitUntil(
                [&]
                {
                    LONG_PTR const now = GetWindowLongPtrW(tree(), GWL_STYLE);
                    return (now & WS_HSCROLL) == 0 && (now & TVS_NOHSCROLL) != 0;
                });
            hand.glideTo(toScreen(tree(), textPoint(c)));
            // The selection follows the cursor to c during the drag, although a is the node being
            // carried.
            cSelectedDuringDrag = hand.waitUntil([&] { return TreeView_GetSelection(tree()) == c; });
            hand.releaseLeft();
            hand.waitUntil([&] { return source->ended > 0; });
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_TRUE(cSelectedDuringDrag);
    EXPECT_TRUE(noScrollBarDuringDrag);
    EXPECT_EQ(GetWindowLongPtrW(tree(), GWL_STYLE), style);
    ASSERT_TRUE(target->dropped.has_value());
    ASSERT_EQ(target->dropped->nodes.size(), 1u);
    // Nodes are carried as pointers into the model, so the check is for the very same node and not
    // for an equal name.
    EXPECT_EQ(target->dropped->nodes.front(), &root.child(0));
    EXPECT_TRUE(waitFor([&] { return TreeView_GetDropHilight(tree()) == nullptr; }));
    // The transfer data has a shared pointer to the tree, so the recorded copy is let go here
    // instead of holding on to the control.
    target->dropped.reset();
}

TEST_F(DragTreeTest, TheTreeScrollsAtItsBottomEdge)
{
    // Sixty more nodes make the tree longer than its window, without which there would be nothing
    // to scroll.
    makeDragTree(60);
    auto const target = std::make_shared<TreeTarget>();
    ui().getInterface().addDropTargetHandler(target, 0);
    auto const first = TreeView_GetFirstVisible(tree());
    RECT window{};
    GetWindowRect(tree(), &window);
    DragScript script(
        [&](DragScript& hand)
        {
            POINT const from = toScreen(tree(), textPoint(itemOf(root.child(0))));
            hand.moveTo(from);
            hand.pressLeft();
            hand.glideTo({from.x + 4, from.y + 14});
            hand.waitUntil([&] { return source->begun > 0; });
            // Twelve pixels above the window's bottom lies within the scrolling band. The loop
            // that follows shifts x by 0 and 1 in turn, so that successive moves in it differ, and
            // it gives up after 40 if the view never changes.
            hand.glideTo({from.x, window.bottom - 12});
            // Each move in the band brings the next item into view.
            for (int step = 0; step < 40 && TreeView_GetFirstVisible(tree()) == first; ++step)
                hand.moveTo({from.x + step % 2, window.bottom - 12});
            hand.waitUntil([&] { return TreeView_GetFirstVisible(tree()) != first; });
            // Escape has to come while the button is down: releasing first would drop the node.
            // The key is let go only after the source has heard of the end.
            hand.keyDown(VK_ESCAPE);
            hand.waitUntil([&] { return source->ended > 0; });
            hand.keyUp(VK_ESCAPE);
            hand.releaseLeft();
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_NE(TreeView_GetFirstVisible(tree()), first);
    EXPECT_EQ(source->lastAction, DropAction::none);
    EXPECT_TRUE(waitFor([&] { return TreeView_GetDropHilight(tree()) == nullptr; }));
}

TEST_F(DragTreeTest, TheTreeBringsThePreviousItemIntoViewOnlyWithinTenPixelsOfItsTop)
{
    makeDragTree(60);
    zuq::ui::TreeViewTransferData data;
    data.tree = std::dynamic_pointer_cast<zuq::ui::TreeControl>(
        zuq::platform::windows::getUiWindowFromHandle(tree()));
    ASSERT_NE(data.tree, nullptr);
    zuq::platform::windows::TreeViewAutoScrollDragDropFeedback feedback;
    // Scrolling down to child 40 leaves items above the view. The check that follows makes sure
    // the first visible item is not the root, which has none before it.
    TreeView_EnsureVisible(tree(), itemOf(root.child(40)));
    auto const first = TreeView_GetFirstVisible(tree());
    ASSERT_NE(first, TreeView_GetRoot(tree()));
    RECT window{};
    GetWindowRect(tree(), &window);
    // Gives feedback once with the cursor at the given screen row, with no drag running, and
    // returns the item then at the top of the view.
    auto const firstVisibleWithCursorAt = [&](int screenY)
    {
        giveFeedbackWithCursorAt(tree(), screenY, feedback, data);
        return TreeView_GetFirstVisible(tree());
    };
    // Ten pixels below the top is already outside the band and nine is inside. The outer row comes
    // first because it must not scroll, so the second check still starts from the same item.
    EXPECT_EQ(firstVisibleWithCursorAt(window.top + 10), first);
    EXPECT_EQ(firstVisibleWithCursorAt(window.top + 9), TreeView_GetPrevVisible(tree(), first));
}

} // namespace zuq::test
