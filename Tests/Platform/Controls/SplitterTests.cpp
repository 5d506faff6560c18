/*
 * Drags, saves, restores and paints a splitter bar inside the fixture's dialog. createSplitter
 * makes the bar's window and registers it with the dialog, which supplies the control object;
 * closeSplitter undoes both, so that the same id can be used again. The stock dialog refuses
 * moves, so tests that need the bar to move call allowMoves before they create it. Positions are
 * read from the window itself with barRect, and saved ones as a share of the dialog's size with
 * stored.
 */
#include "ControlsFixture.h"

#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Ui/Controls/SplitterControl.h"

#include <cmath>

using zuq::platform::windows::WindowHandle;
using zuq::ui::SplitterControl;
using zuq::ui::SplitterControlStoredSettings;

namespace zuq::test
{
namespace
{

constexpr int s_splitterId = 201;

// The key flags of the last mouse move that recordMouseKeys saw; a test sets it to 0 before
// probing.
WPARAM s_probedKeys = 0;

LRESULT CALLBACK recordMouseKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE)
        s_probedKeys = wParam;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A dialog that lets its splitters move (the library's dialog refuses).
class MovableDialog : public zuq::platform::windows::Dialog
{
public:
    // Agrees to every move it is asked about, so the limits that still hold with this dialog do
    // not come from here.
    bool canSplitterControlBeMovedNow(int, int, int) const override { return true; }
};

class SplitterTest : public ControlsTest
{
protected:
    void TearDown() override
    {
        // Needs the dialog, so it comes before the base tear-down.
        closeSplitter();
        ControlsTest::TearDown();
    }
    // The splitter's window goes, and the dialog forgets it.
    void closeSplitter()
    {
        // Finds nothing when no splitter was made or it is already closed, so the tear-down can
        // call this after a test that has closed its own.
        if (auto const splitter = dialog()->findControl<SplitterControl>(s_splitterId))
        {
            // The local pointer keeps the control alive through both steps: its window goes first,
            // then the dialog's entry for it.
            splitter->detach(true);
            dialog()->getInterface().getChildWindowManager().boWindowRemove(*splitter);
        }
        m_hwnd = nullptr;
    }
    void allowMoves()
    {
        // Detaching with false leaves the window standing, so the new platform dialog can be
        // attached to the same one. The old interface must let go of the window before it is
        // replaced.
        dialog()->detach(false);
        dialog()->setInterface(std::make_unique<MovableDialog>());
        dialog()->attach(WindowHandle(parentWindow()), false);
    }
    void resizeDialog(int width, int height) { MoveWindow(parentWindow(), 0, 0, width, height, TRUE); }
    // A vertical splitter registered with the dialog as a dialog would.
    std::shared_ptr<SplitterControl> createSplitter(RECT placement, bool vertical = true)
    {
        m_hwnd = createControl(L"SplitterControl", 0, placement, s_splitterId);
        dialog()->addDialogControl(WindowHandle(m_hwnd));
        // May be null if the dialog made no splitter for the window, which is why the tests check
        // the result before going on.
        auto splitter = dialog()->findControl<SplitterControl>(s_splitterId);
        if (splitter != nullptr)
            splitter->setOrientation(static_cast<int>(vertical ? zuq::ui::SplitterOrientation::vertical
                                                               : zuq::ui::SplitterOrientation::horizontal));
        return splitter;
    }
    RECT barRect() const
    {
        RECT bar{};
        GetWindowRect(m_hwnd, &bar);
        // Turns screen coordinates into the dialog's. A RECT is two points in a row, hence the
        // count of 2.
        MapWindowPoints(nullptr, parentWindow(), reinterpret_cast<POINT*>(&bar), 2);
        return bar;
    }
    static SplitterControlStoredSettings stored(SplitterControl& splitter)
    {
        // Owns the settings while the cast pointer looks into them; what is returned is a copy.
        // Settings of another type give default values.
        auto settings = splitter.dialogControlInterface()->getSettings();
        auto const* ours = dynamic_cast<SplitterControlStoredSettings const*>(settings.get());
        return ours != nullptr ? *ours : SplitterControlStoredSettings{};
    }
    void drag(int dx)
    {
        // In the dialog's coordinates: the bar moves away under the mouse.
        RECT const bar = barRect();
        POINT const grip{bar.left + 2, bar.top + 100};
        moveMouse(parentWindow(), grip);
        pressButton(MouseButton::left);
        // Goes in two steps, half way and then the rest: a drag of 60 stops at 30 on its way. The
        // grip is 100 pixels below the bar's top, so the bar must be longer than that.
        moveMouse(parentWindow(), {grip.x + dx / 2, grip.y});
        moveMouse(parentWindow(), {grip.x + dx, grip.y});
        releaseButton(MouseButton::left);
        pumpMessages();
    }

    // Flags of 0 press the key and KEYEVENTF_KEYUP releases it. The pressed state lasts beyond the
    // test, so each press needs its release.
    static void sendShift(DWORD flags)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_SHIFT;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof(input));
        pumpMessages();
    }

    HWND m_hwnd = nullptr;
};

class SplitterThicknessTest : public SplitterTest
{
protected:
    // A bar made 20 pixels wide and 300 high keeps its centre and height.
    void expectBarOfThickness(int thickness)
    {
        ASSERT_NE(createSplitter({100, 10, 120, 310}), nullptr);
        RECT const bar = barRect();
        EXPECT_EQ(bar.right - bar.left, thickness);
        // The bar is narrowed around its centre, in whole pixels: a thickness of 5 gives 100 + 15
        // / 2 = 107, and 7 gives 100 + 13 / 2 = 106.
        EXPECT_EQ(bar.left, 100 + (20 - thickness) / 2);
        EXPECT_EQ(bar.bottom - bar.top, 300);
    }
};

TEST_F(SplitterThicknessTest, At96DpiTheBarIsFivePixelsThick)
{
    // The expected thickness holds at this resolution alone, so any other must stop the test.
    ASSERT_EQ(screenDpi(), 96);
    expectBarOfThickness(5);
}

TEST_F(SplitterThicknessTest, At144DpiTheBarIsTheScaledFivePixelsThick)
{
    ASSERT_EQ(screenDpi(), 144);
    // 5 * 144 / 96 is 7.5, and the half pixel is dropped.
    expectBarOfThickness(7);
}

TEST_F(SplitterTest, DraggedAndReopenedAtAnotherSizeKeepsItsRelativePlace)
{
    allowMoves();
    resizeDialog(600, 400);
    auto splitter = createSplitter({140, 10, 160, 310});
    ASSERT_NE(splitter, nullptr);
    int moved = 0;
    dialog()->splitterMoveEvent.add(
        [&](auto&, int id, int dx, int dy)
        {
            EXPECT_EQ(id, s_splitterId);
            EXPECT_EQ(dy, 0);
            // Adds up the steps: the handler is told how far each one went, not the distance from
            // the start.
            moved += dx;
        });
    // Read back and not taken from the rectangle above, because creation narrows the 20-pixel bar
    // and so moves its left edge.
    int const startX = barRect().left;
    drag(60);
    ASSERT_TRUE(waitFor([&] { return barRect().left == startX + 60; })) << barRect().left;
    EXPECT_EQ(moved, 60) << "the dialog was told of every step";
    // The handler refers to a local variable and must not outlast it; moves made while restoring
    // are not to be counted either.
    dialog()->splitterMoveEvent.clear();
    // The position comes from the bar as it stands, so it is saved before the bar is closed.
    splitter->dialogControlInterface()->saveSettings();
    // At 96 DPI the bar starts at 147 and ends at 207, which is 0.345 of 600. In the dialog of 400
    // it must come back at 138.
    float const relative = static_cast<float>(startX + 60) / 600.0F;

    // The dialog closes (its controls go) and opens again, smaller.
    splitter.reset();
    closeSplitter();
    resizeDialog(400, 300);
    // Made at a different place, so that the position checked below can only come from the
    // settings.
    auto reopened = createSplitter({10, 10, 30, 210});
    ASSERT_NE(reopened, nullptr);
    auto* settingsSide = reopened->dialogControlInterface();
    auto const settings = settingsSide->loadSettings();
    ASSERT_NE(settings, nullptr);
    settingsSide->updateFromSettings(*settings);
    // The restored place is checked after this call, which follows the update just as when a
    // dialog opens: settings first, then the resizer.
    settingsSide->onDialogResizerInitialized();
    EXPECT_EQ(barRect().left, static_cast<int>(std::lround(relative * 400.0F)));
    // One pixel in 400 is 0.0025, so the tolerance just covers the rounding to a whole pixel.
    EXPECT_NEAR(stored(*reopened).relativePosition, relative, 0.003F);
}

TEST_F(SplitterTest, EmptyClientAreaKeepsTheLastPosition)
{
    resizeDialog(600, 400);
    auto splitter = createSplitter({150, 10, 155, 310});
    ASSERT_NE(splitter, nullptr);
    EXPECT_FLOAT_EQ(stored(*splitter).relativePosition, 0.25F);
    // With no width there is nothing to divide the position by, so the share of 150 / 600 = 0.25
    // must be kept from before.
    resizeDialog(0, 0);
    auto const kept = stored(*splitter);
    EXPECT_TRUE(kept.positionSet);
    EXPECT_FLOAT_EQ(kept.relativePosition, 0.25F);
}

TEST_F(SplitterTest, HorizontalBarSavesItsShareOfTheHeight)
{
    resizeDialog(600, 400);
    auto splitter = createSplitter({10, 100, 310, 105}, false);
    ASSERT_NE(splitter, nullptr);
    // A horizontal bar is measured down the dialog: 100 / 400 = 0.25. Measured across, its x of 10
    // would give far less.
    EXPECT_FLOAT_EQ(stored(*splitter).relativePosition, 0.25F);
}

TEST_F(SplitterTest, LibraryDialogRefusesEveryMove)
{
    resizeDialog(600, 400);
    // Made without allowMoves, so the library's own dialog is asked and the bar must stay where it
    // is.
    ASSERT_NE(createSplitter({140, 10, 145, 310}), nullptr);
    int const startX = barRect().left;
    drag(40);
    EXPECT_EQ(barRect().left, startX);
}

TEST_F(SplitterTest, ShiftDragMovesNothing)
{
    allowMoves();
    resizeDialog(600, 400);
    ASSERT_NE(createSplitter({140, 10, 145, 310}), nullptr);
    int const startX = barRect().left;
    sendShift(0);
    // Whether mouse messages carry the held Shift at all.
    registerClass(L"SplitterKeyProbe", &recordMouseKeys);
    HWND const probe = createControl(L"SplitterKeyProbe", 0, {300, 10, 400, 110}, 202);
    s_probedKeys = 0;
    moveMouse(probe, {20, 20});
    moveMouse(probe, {40, 40});
    bool const shiftSeen = waitFor([] { return (s_probedKeys & MK_SHIFT) != 0; });
    DestroyWindow(probe);
    if (!shiftSeen)
    {
        // The skip leaves the test at once, so Shift is released before it.
        sendShift(KEYEVENTF_KEYUP);
        GTEST_SKIP() << "mouse messages do not carry a Shift held through synthetic input";
    }
    drag(40);
    sendShift(KEYEVENTF_KEYUP);
    EXPECT_EQ(barRect().left, startX);
}

TEST_F(SplitterTest, MoveWithinFourPixelsOfTheEdgeIsRefused)
{
    allowMoves();
    resizeDialog(600, 400);
    RECT client{};
    GetClientRect(parentWindow(), &client);
    // A 5-pixel bar at x = 20: its left edge, less the 4-pixel margin, must
    // stay right of the dialog's edge; on the right its edge plus 4 left of it.
    struct Case
    {
        int dx;
        int expectedLeft;
    };
    // With a client width of 600: -15 puts the bar at 5, and 5 - 4 = 1 is still inside, while -16
    // gives 4 - 4 = 0 and is refused. On the right, 570 puts its right edge at 595, and 595 + 4 =
    // 599 is inside, while 571 gives 600 and is refused. A refused bar stays at 20.
    Case const cases[] = {
        {-15, 5}, {-16, 20}, {int(client.right) - 30, int(client.right) - 10}, {int(client.right) - 29, 20}};
    for (auto const& test : cases)
    {
        ASSERT_NE(createSplitter({20, 10, 25, 310}), nullptr);
        RECT const bar = barRect();
        POINT const grip{bar.left + 2, bar.top + 100};
        moveMouse(parentWindow(), grip);
        pressButton(MouseButton::left);
        // One step, so that no move on the way is allowed first.
        moveMouse(parentWindow(), {grip.x + test.dx, grip.y});
        releaseButton(MouseButton::left);
        pumpMessages();
        EXPECT_EQ(barRect().left, test.expectedLeft) << "dx " << test.dx;
        closeSplitter();
    }
}

TEST_F(SplitterTest, CursorShowsTheAxisOfTheMove)
{
    for (bool const vertical : {true, false})
    {
        ASSERT_NE(createSplitter(vertical ? RECT{100, 10, 105, 310} : RECT{10, 100, 310, 105}, vertical),
                  nullptr);
        HCURSOR const expected = LoadCursorW(nullptr, vertical ? IDC_SIZEWE : IDC_SIZENS);
        // Starts away from the bar, so that the next move enters it and Windows asks for the
        // cursor anew.
        moveMouse(parentWindow(), {20, 250});
        moveMouse(m_hwnd, {2, 2});
        EXPECT_TRUE(waitFor([&] { return GetCursor() == expected; })) << "vertical " << vertical;
        closeSplitter();
    }
    // A bar with no user-interface splitter takes the left-right cursor.
    m_hwnd = createControl(L"SplitterControl", 0, {100, 10, 105, 310}, s_splitterId);
    expectAssert("Not a SplitterControl.", -1);
    moveMouse(m_hwnd, {2, 2});
    EXPECT_TRUE(waitFor([] { return GetCursor() == LoadCursorW(nullptr, IDC_SIZEWE); }));
    // This bar was never registered with the dialog, so closeSplitter would not find it and the
    // window is destroyed directly.
    DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
}

TEST_F(SplitterTest, PaintsTheBackgroundAndACentreLine)
{
    COLORREF const shadow = GetSysColor(COLOR_BTNSHADOW);
    struct Case
    {
        bool vertical;
        zuq::ui::SplitterLine line;
    };
    Case const cases[] = {{true, zuq::ui::SplitterLine::centre},
                          {false, zuq::ui::SplitterLine::centre},
                          {true, zuq::ui::SplitterLine::none},
                          {false, zuq::ui::SplitterLine::none}};
    for (auto const& test : cases)
    {
        auto splitter =
            createSplitter(test.vertical ? RECT{100, 10, 105, 310} : RECT{10, 100, 310, 105}, test.vertical);
        ASSERT_NE(splitter, nullptr);
        splitter->setLineSetting(static_cast<int>(test.line));
        // The background is the parent's static-control brush, else the face colour.
        HDC const dc = GetDC(m_hwnd);
        // Puts the same question to the parent that a static control would, so the expected colour
        // follows the dialog's answer and is not fixed here.
        auto const answered = reinterpret_cast<HBRUSH>(SendMessageW(parentWindow(), WM_CTLCOLORSTATIC,
                                                                    reinterpret_cast<WPARAM>(dc),
                                                                    reinterpret_cast<LPARAM>(m_hwnd)));
        ReleaseDC(m_hwnd, dc);
        LOGBRUSH brush{};
        COLORREF const background = answered != nullptr && GetObjectW(answered, sizeof(brush), &brush) != 0
                                        ? brush.lbColor
                                        : GetSysColor(COLOR_BTNFACE);
        // If both colours were the same, a line could not be told from the background and the
        // pixel checks would prove nothing.
        ASSERT_NE(background, shadow);
        RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Five pixels thick: the line lies at trunc(5 * 0.5 + 0.5) = 3.
        POINT const onLine = test.vertical ? POINT{3, 150} : POINT{150, 3};
        POINT const beside = test.vertical ? POINT{1, 150} : POINT{150, 1};
        bool const lined = test.line == zuq::ui::SplitterLine::centre;
        EXPECT_EQ(pixelAt(m_hwnd, beside), background);
        EXPECT_EQ(pixelAt(m_hwnd, onLine), lined ? shadow : background)
            << "vertical " << test.vertical << " line " << static_cast<int>(test.line);
        splitter.reset();
        // Closed in each round, so that the next bar can be registered under the same id.
        closeSplitter();
    }
}

TEST_F(SplitterTest, ForeignSettingsAreRefused)
{
    auto splitter = createSplitter({140, 10, 145, 310});
    ASSERT_NE(splitter, nullptr);
    // Gives the same kind and id as the real splitter settings, so a lookup by those two finds it.
    // Only its type differs, and that must be enough to refuse it.
    class Other : public zuq::ui::DialogControlStoredSettingsInterface
    {
    public:
        std::string getKind() const override { return "SplitterControl"; }
        int getId() const override { return s_splitterId; }
        std::unique_ptr<DialogControlStoredSettingsInterface> clone() const override
        {
            return std::make_unique<Other>();
        }
    };
    dialog()->storeSettings(std::make_unique<Other>());
    expectAssert("Settings object not compatible with requested class.");
    // The stored object is found but is of the wrong class, so the caller gets null and not
    // settings it would misread.
    EXPECT_EQ(splitter->dialogControlInterface()->loadSettings(), nullptr);
    expectAssert("Not a splitter settings object.");
    splitter->dialogControlInterface()->updateFromSettings(Other{});
}

} // namespace
} // namespace zuq::test
