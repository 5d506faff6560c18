// Rows of a sorted list dragged by real input through real OLE drag loops.
#include "DragDropFixture.h"

#include "Platform/Windows/Window/DragDrop/DropTarget.h"

namespace zuq::test
{
namespace
{

using ListTarget = RecordingTarget<zuq::ui::ListViewTransferData>;

// The y is in the list's client coordinates, like the edges that rowRect gives. One pixel is
// sampled, at x 60, so the answer holds for that column alone and says nothing about the line's
// length.
bool isLineAt(HWND list, int y)
{
    return screenPixel(toScreen(list, {60, y})) == s_lineColour;
}

// Presses on `from`, waits for the drag to begin and glides to `to`.
void startDrag(DragScript& script, RecordingSource& source, POINT from, POINT to)
{
    // The count is taken before the press, so a second drag in the same script waits for its own
    // beginning: with one drag behind it the wait is for 2, not for the 1 already there.
    int const begun = source.begun;
    script.moveTo(from);
    script.pressLeft();
    // The short pull with the button down is what turns the press into a drag. The wait has to
    // follow it, since no drag begins while the pointer stands still.
    script.glideTo({from.x, from.y + 12});
    script.waitUntil([&] { return source.begun > begun; });
    script.glideTo(to);
}

// Escape held until the drag has ended, then the button let go: the drag
// loop looks at the key only when it next wakes.
void cancelDrag(DragScript& script, RecordingSource& source)
{
    script.keyDown(VK_ESCAPE);
    // This is met by any drag that has ended, so the helper fits the first drag of a test. After
    // an earlier one it would return at once, with the new drag still running.
    script.waitUntil([&] { return source.ended > 0; });
    script.keyUp(VK_ESCAPE);
    // Letting the button go any earlier would end the drag as a drop at the pointer's place
    // instead of a cancel.
    script.releaseLeft();
}

} // namespace

TEST_F(DragListTest, SortedRowIsCarriedAndTheLineFollowsWithoutTrace)
{
    makeSortedList();
    auto const target = std::make_shared<ListTarget>();
    list().getInterface().addDropTargetHandler(target, 0);
    // Positions count from 0, so this is the fifth row shown. Its two edges are where the line is
    // looked for.
    RECT const fourth = rowRect(4);
    // The script captures these flags by reference. They are declared before it, so they outlive
    // it even when an assertion leaves the test early, and they are read once the script has
    // finished.
    bool lineAtTop = false;
    bool lineMovedToBottom = false;
    DragScript script(
        [&](DragScript& hand)
        {
            startDrag(hand, source(), rowPoint(1, false), rowPoint(4, false));
            lineAtTop = hand.waitUntil([&] { return isLineAt(listHwnd(), fourth.top); });
            hand.glideTo(rowPoint(4, true));
            // Both halves are needed: the line has to arrive at the lower edge and the earlier one
            // has to be gone from the upper edge, or a trail of old lines would pass.
            lineMovedToBottom = hand.waitUntil(
                [&] { return isLineAt(listHwnd(), fourth.bottom) && !isLineAt(listHwnd(), fourth.top); });
            hand.releaseLeft();
            hand.waitUntil([&] { return source().ended > 0; });
        });
    // The remaining checks read what the script and the drag write, so they make sense only once
    // the script is through.
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_TRUE(lineAtTop);
    EXPECT_TRUE(lineMovedToBottom);
    // Position 1 shows unsorted row 4.
    ASSERT_TRUE(target->dropped.has_value());
    EXPECT_EQ(target->dropped->rows, (std::set<std::size_t>{4}));
    EXPECT_EQ(source().lastAction, DropAction::move);
    // Polled, because the repaint that removes the line may come after the drag has ended.
    EXPECT_TRUE(waitFor([&] { return !isLineAt(listHwnd(), fourth.bottom); }));
    EXPECT_FALSE(zuq::platform::windows::Window::isDragAndDropOngoing());
}

TEST_F(DragListTest, CtrlCopiesAndASecondDragReachesTheSecondPassWithItsOwnData)
{
    makeSortedList();
    auto const refusing = std::make_shared<RecordingTarget<zuq::ui::ListViewTransferData>>(0, false);
    struct SecondPassTarget : ListTarget
    {
        SecondPassTarget()
            : ListTarget(secondPass)
        {
        }
    };
    auto const second = std::make_shared<SecondPassTarget>();
    // Both handlers are registered with the same 0, so what sets them apart is the refusal of the
    // one and the pass of the other.
    list().getInterface().addDropTargetHandler(refusing, 0);
    list().getInterface().addDropTargetHandler(second, 0);
    DragScript script(
        [&](DragScript& hand)
        {
            startDrag(hand, source(), rowPoint(0, false), rowPoint(3, false));
            // An over counted here shows that the offer went past the refusing handler before
            // Control changes anything.
            hand.waitUntil([&] { return second->overs > 0; });
            hand.keyDown(VK_CONTROL);
            hand.glideTo(rowPoint(3, true));
            hand.releaseLeft();
            hand.waitUntil([&] { return source().ended == 1; });
            // Control stays down until the first drag has ended and is up before the second
            // begins, since the second is expected to end as a move.
            hand.keyUp(VK_CONTROL);
            startDrag(hand, source(), rowPoint(2, false), rowPoint(5, false));
            hand.releaseLeft();
            hand.waitUntil([&] { return source().ended == 2; });
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(30)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_EQ(second->drops, 2);
    EXPECT_GT(refusing->overs, 0);
    ASSERT_TRUE(second->dropped.has_value());
    // The second drag carried position 2, unsorted row 3, and nothing of the first.
    EXPECT_EQ(second->dropped->rows, (std::set<std::size_t>{3}));
    // Both records hold the action of the latest drag, so a move here also shows that the Control
    // of the first drag did not carry over.
    EXPECT_EQ(second->droppedAction, DropAction::move);
    EXPECT_EQ(source().lastAction, DropAction::move);
    // Neither handler may keep hold of the drag's data once the drag is over, the refusing one
    // included.
    EXPECT_EQ(refusing->getSourceData(), nullptr);
    EXPECT_EQ(second->getSourceData(), nullptr);
}

TEST_F(DragListTest, ControlHeldAtTheDropCopies)
{
    makeSortedList();
    auto const target = std::make_shared<ListTarget>();
    list().getInterface().addDropTargetHandler(target, 0);
    DragScript script(
        [&](DragScript& hand)
        {
            startDrag(hand, source(), rowPoint(0, false), rowPoint(3, false));
            hand.keyDown(VK_CONTROL);
            hand.glideTo(rowPoint(3, true));
            // The high bit says that the key is down now. Without this wait the button could go up
            // before the injected key has taken effect, and the drop would count as a move.
            hand.waitUntil([&] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; });
            hand.releaseLeft();
            hand.waitUntil([&] { return source().ended > 0; });
            hand.keyUp(VK_CONTROL);
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_EQ(target->droppedAction, DropAction::copy);
    EXPECT_EQ(source().lastAction, DropAction::copy);
}

TEST_F(DragListTest, EscapeCancelsAndClearsTheLine)
{
    makeSortedList();
    auto const target = std::make_shared<ListTarget>();
    list().getInterface().addDropTargetHandler(target, 0);
    RECT const third = rowRect(3);
    DragScript script(
        [&](DragScript& hand)
        {
            startDrag(hand, source(), rowPoint(0, false), rowPoint(3, false));
            // The line has to be seen before the cancel, or its absence afterwards would prove
            // nothing.
            hand.waitUntil([&] { return isLineAt(listHwnd(), third.top); });
            cancelDrag(hand, source());
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_EQ(target->drops, 0);
    EXPECT_EQ(source().lastAction, DropAction::none);
    EXPECT_TRUE(waitFor([&] { return !isLineAt(listHwnd(), third.top); }));
}

TEST_F(DragListTest, TheViewScrollsAtItsBottomEdgeAndTheTipFollows)
{
    // Forty rows are meant to overfill the view, as a list that fits has nothing to scroll.
    makeSortedList(40);
    auto const target = std::make_shared<ListTarget>();
    list().getInterface().addDropTargetHandler(target, 0);
    auto* platform = zuq::platform::windows::Window::fromHandle(listHwnd());
    HWND const tip = platform->dropTarget()->toolTip().hwnd();
    RECT window{};
    GetWindowRect(listHwnd(), &window);
    bool tipFollowed = false;
    RECT tipRect{};
    POINT there{};
    DragScript script(
        [&](DragScript& hand)
        {
            startDrag(hand, source(), rowPoint(0, false), rowPoint(2, false));
            there = rowPoint(2, false);
            // The tip is expected 32 pixels right of and 8 below the pointer: for a pointer at
            // (100, 200) its corner may lie from (131, 207) to (133, 209).
            tipFollowed = hand.waitUntil(
                [&]
                {
                    // Within a pixel: the tip's frame may stand one out.
                    return IsWindowVisible(tip) != FALSE && GetWindowRect(tip, &tipRect) &&
                           std::abs(tipRect.left - (there.x + 32)) <= 1 &&
                           std::abs(tipRect.top - (there.y + 8)) <= 1;
                });
            // Ten pixels above the bottom edge lies inside the scrolling band, which begins 24
            // pixels above it. The loop below shifts x between two neighbouring pixels so that
            // every pass is a real move, and it stops at the first scroll or after 40 moves.
            hand.glideTo({there.x, window.bottom - 10});
            // Each move in the band scrolls a step, as a hand trembles there.
            for (int step = 0; step < 40 && ListView_GetTopIndex(listHwnd()) == 0; ++step)
                hand.moveTo({there.x + step % 2, window.bottom - 10});
            hand.waitUntil([&] { return ListView_GetTopIndex(listHwnd()) > 0; });
            cancelDrag(hand, source());
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_TRUE(tipFollowed) << "tip at " << tipRect.left << "," << tipRect.top << " for " << there.x << ","
                             << there.y;
    EXPECT_GT(ListView_GetTopIndex(listHwnd()), 0);
    EXPECT_FALSE(IsWindowVisible(tip));
}

// A target whose handler destroys its own window during the drag.
TEST_F(DragListTest, ATargetDestroyedDuringTheDragHarmsNothing)
{
    makeSortedList();
    // The list is cut to a height of 150 so that it does not cover the second window, which starts
    // at 160.
    MoveWindow(listHwnd(), 0, 0, 380, 150, TRUE);
    // Not a static control: those are transparent to the mouse.
    HWND const area =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, 0, 160, 380, 120,
                        parentHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    auto const ui = std::make_shared<zuq::ui::Window>();
    ui->setInterface(
        std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>());
    ui->attach(zuq::platform::windows::WindowHandle(area), true);
    struct DestroyingTarget : ListTarget
    {
        // The base records the over first, then the window goes. The answer is still move, so the
        // missing drop later on is not due to a refusal by this handler.
        zuq::ui::DropAction onOver() override
        {
            ListTarget::onOver();
            // The pointer is cleared before detach runs, so a further over, even one arriving
            // during the destruction, does not detach a second time.
            if (window != nullptr)
                std::exchange(window, nullptr)->detach(true);
            return zuq::ui::DropAction::move;
        }
        // Not owned: the test's shared pointer keeps the object alive beyond the drag, and only
        // the native window goes early.
        zuq::ui::Window* window = nullptr;
    };
    auto const target = std::make_shared<DestroyingTarget>();
    target->window = ui.get();
    ui->getInterface().addDropTargetHandler(target, 0);
    DragScript script(
        [&](DragScript& hand)
        {
            // The end point is worked out before the drag begins, while the area still exists to
            // convert it.
            startDrag(hand, source(), rowPoint(0, false), toScreen(area, {50, 40}));
            hand.waitUntil([&] { return IsWindow(area) == FALSE; });
            // The area covered 160 to 280 down the parent, so y 230 keeps the pointer where the
            // destroyed window stood, and the button is let go over its former place.
            hand.glideTo(toScreen(parentHwnd(), {60, 230}));
            hand.releaseLeft();
            hand.waitUntil([&] { return source().ended > 0; });
        });
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_EQ(target->drops, 0);
    EXPECT_EQ(source().lastAction, DropAction::none);
    EXPECT_FALSE(zuq::platform::windows::Window::isDragAndDropOngoing());
}

} // namespace zuq::test
