/*
 * Checks trackbars through real controls: their tick styles and ranges, and the events they raise
 * for mouse and keyboard input. The first test compares the platform interface with the window's
 * style bits and messages. The other two record event positions in local vectors, play input into
 * the window and wait for the end event before judging the results, since input arrives through
 * the message queue. Their handlers must be cleared before those vectors go out of scope.
 */
#include "ControlsFixture.h"

#include "Ui/Controls/Trackbar.h"

#include <commctrl.h>

#include <algorithm>

using zuq::ui::TrackbarTickMarkMode;

namespace zuq::test
{
namespace
{

// Reduces the window style to the two tick bits. Zero stands for end marks only, TBS_NOTICKS for
// no marks and TBS_AUTOTICKS for all of them.
LONG_PTR tickBits(HWND hwnd)
{
    return GetWindowLongPtrW(hwnd, GWL_STYLE) & (TBS_AUTOTICKS | TBS_NOTICKS);
}

TEST_F(ControlsTest, TrackbarTickModesRangesAndSelection)
{
    HWND const hwnd = createControl(TRACKBAR_CLASSW, TBS_AUTOTICKS, {10, 10, 300, 40});
    auto& bar = *attach(hwnd, std::make_shared<zuq::ui::Trackbar>())->trackbarInterface();
    bar.setMinMaxPositionRange(10, 50);
    bar.setTickMarkMode(TrackbarTickMarkMode::ends);
    EXPECT_EQ(tickBits(hwnd), 0);
    EXPECT_EQ(SendMessageW(hwnd, TBM_GETNUMTICS, 0, 0), 2) << "only the two end marks";
    bar.setTickMarkMode(TrackbarTickMarkMode::none);
    EXPECT_EQ(tickBits(hwnd), TBS_NOTICKS);
    bar.setTickMarkMode(TrackbarTickMarkMode::all);
    EXPECT_EQ(tickBits(hwnd), TBS_AUTOTICKS);
    // The value 9 is no named mode; after it the style must still be that of all tick marks.
    bar.setTickMarkMode(static_cast<TrackbarTickMarkMode>(9));
    EXPECT_EQ(tickBits(hwnd), TBS_AUTOTICKS);

    bar.setPosition(30);
    EXPECT_EQ(bar.getPosition(), 30u);
    bar.enableSelectableRange(15, 25);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & TBS_ENABLESELRANGE, 0);
    EXPECT_EQ(bar.getStartOfSelectableRange(), 15u);
    EXPECT_EQ(bar.getEndOfSelectableRange(), 25u);
    bar.disableSelectableRange();
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_STYLE) & TBS_ENABLESELRANGE, 0);
}

TEST_F(ControlsTest, DraggingTheThumbReportsFullPositions)
{
    // Larger than the 16 bits in which a scroll message carries its position. Cut to 16 bits,
    // 100,000 would be reported as 34,464.
    constexpr unsigned maximum = 100'000;
    HWND const hwnd = createControl(TRACKBAR_CLASSW, 0, {10, 10, 310, 40});
    auto trackbar = attach(hwnd, std::make_shared<zuq::ui::Trackbar>());
    trackbar->trackbarInterface()->setMinMaxPositionRange(0, maximum);
    std::vector<unsigned> tracked, ended;
    trackbar->thumbTrackEvent.add([&](auto&, unsigned position) { tracked.push_back(position); });
    trackbar->endTrackEvent.add([&](auto&, unsigned position) { ended.push_back(position); });

    RECT thumb{};
    SendMessageW(hwnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The drag has to begin on the thumb itself, so its middle is taken from the control; a press
    // on the channel would be a page step instead.
    POINT const grip{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    moveMouse(hwnd, grip);
    pressButton(MouseButton::left);
    moveMouse(hwnd, {grip.x + 100, grip.y});
    // Far enough to the right for the thumb to reach the end of its range, so the last tracked
    // position is the maximum.
    moveMouse(hwnd, {300, grip.y});
    releaseButton(MouseButton::left);
    ASSERT_TRUE(waitFor([&] { return !ended.empty(); }));

    ASSERT_FALSE(tracked.empty());
    EXPECT_EQ(tracked.back(), maximum) << "above 65,535 nothing wraps";
    // Windows ends a drag with one TB_ENDTRACK; some trackbars send a second
    // when they lose the capture. Each reports the final position.
    EXPECT_TRUE(
        std::all_of(ended.begin(), ended.end(), [](unsigned position) { return position == maximum; }));
    // The handlers hold references to the two vectors, which are destroyed before the trackbar
    // because they were declared after it.
    trackbar->thumbTrackEvent.clear();
    trackbar->endTrackEvent.clear();
}

TEST_F(ControlsTest, KeyStepsReportOnlyWhereTheyEnd)
{
    HWND const hwnd = createControl(TRACKBAR_CLASSW, 0, {10, 10, 310, 40});
    auto trackbar = attach(hwnd, std::make_shared<zuq::ui::Trackbar>());
    auto& bar = *trackbar->trackbarInterface();
    bar.setMinMaxPositionRange(0, 100);
    // Fixed step sizes make the results exact: from 50 a line step gives 51, and a page step of 20
    // then gives 71.
    SendMessageW(hwnd, TBM_SETLINESIZE, 0, 1);
    SendMessageW(hwnd, TBM_SETPAGESIZE, 0, 20);
    bar.setPosition(50);
    std::vector<unsigned> tracked, ended;
    trackbar->thumbTrackEvent.add([&](auto&, unsigned position) { tracked.push_back(position); });
    trackbar->endTrackEvent.add([&](auto&, unsigned position) { ended.push_back(position); });
    ASSERT_TRUE(focusWindow(hwnd));

    // A line step and a page step: the key's own scroll code reports nothing,
    // its release ends the step with the position reached.
    pressKey(VK_RIGHT);
    // Waiting for the first step to end keeps the two keys apart, so each one adds its own entry.
    ASSERT_TRUE(waitFor([&] { return ended.size() == 1; }));
    pressKey(VK_NEXT);
    ASSERT_TRUE(waitFor([&] { return ended.size() == 2; }));
    EXPECT_TRUE(tracked.empty());
    EXPECT_EQ(ended, (std::vector<unsigned>{51, 71}));
    EXPECT_EQ(bar.getPosition(), 71u);
    trackbar->thumbTrackEvent.clear();
    trackbar->endTrackEvent.clear();
}

} // namespace
} // namespace zuq::test
