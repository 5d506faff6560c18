#include "PlatformFixture.h"

#include "Core/Utility/Exception.h"
#include "Ui/DeviceContext.h"
#include "Ui/DrawRecords.h"

using zuq::platform::windows::Window;
using zuq::ui::MouseButtonEvent;

namespace zuq::test
{
namespace
{

class WindowProcedureTest : public PlatformTest
{
protected:
    // A child whose own procedure records what reaches it past the platform.
    HWND createRecordedChild()
    {
        HWND const hwnd = createChild(L"Static", SS_NOTIFY, 100, {20, 20, 220, 120});
        s_recorded = this;
        s_original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&recordingProc)));
        return hwnd;
    }
    static LRESULT CALLBACK recordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        s_recorded->reached.push_back(msg);
        s_recorded->reachedKeys.emplace_back(msg, wParam);
        return CallWindowProcW(s_original, hwnd, msg, wParam, lParam);
    }
    bool reachedNative(UINT msg) const
    {
        return std::find(reached.begin(), reached.end(), msg) != reached.end();
    }

    std::vector<UINT> reached;
    std::vector<std::pair<UINT, WPARAM>> reachedKeys;
    static inline WindowProcedureTest* s_recorded = nullptr;
    static inline WNDPROC s_original = nullptr;
};

TEST_F(WindowProcedureTest, RealClicksReachTheHandlerWithKeyFlagsAndPosition)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    std::vector<std::pair<MouseButtonEvent, zuq::ui::Position>> events;
    ui->mouseButtonEvent.add(
        [&](auto&, MouseButtonEvent event, unsigned, zuq::ui::Position position)
        {
            events.emplace_back(event, position);
            return true;
        });
    click(hwnd, {30, 40});
    click(hwnd, {50, 20}, MouseButton::right);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].first, MouseButtonEvent::leftDown);
    EXPECT_EQ(events[0].second, (zuq::ui::Position{30, 40}));
    EXPECT_EQ(events[1].first, MouseButtonEvent::leftUp);
    EXPECT_EQ(events[2].first, MouseButtonEvent::rightDown);
    EXPECT_EQ(events[3].second, (zuq::ui::Position{50, 20}));
    EXPECT_TRUE(reachedNative(WM_LBUTTONDOWN));
}

TEST_F(WindowProcedureTest, AHandlerAnsweringFalseConsumesTheMessage)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    ui->mouseButtonEvent.add([](auto&, MouseButtonEvent, unsigned, zuq::ui::Position) { return false; });
    click(hwnd, {30, 40});
    EXPECT_FALSE(reachedNative(WM_LBUTTONDOWN));
    EXPECT_FALSE(reachedNative(WM_LBUTTONUP));
}

TEST_F(WindowProcedureTest, KeysReachTheHandlersAndDeleteIsAnnouncedFirst)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    std::vector<std::string> calls;
    ui->deleteKeyDownEvent.add([&](auto&) { calls.emplace_back("delete"); });
    ui->keyDownEvent.add(
        [&](auto&, unsigned key)
        {
            calls.push_back("down " + std::to_string(key));
            return key != VK_DELETE; // Delete is consumed: the native procedure never sees it
        });
    ui->keyUpEvent.add(
        [&](auto&, unsigned key)
        {
            calls.push_back("up " + std::to_string(key));
            return true;
        });
    ui->characterEvent.add(
        [&](auto&, unsigned c)
        {
            calls.push_back("char " + std::to_string(c));
            return true;
        });
    ASSERT_TRUE(focusWindow(hwnd));
    pressKey(VK_DELETE);
    pressKey('A');
    EXPECT_EQ(calls, (std::vector<std::string>{"delete", "down 46", "up 46", "down 65", "char 97", "up 65"}));
    auto const sawKey = [&](UINT msg, WPARAM key)
    { return std::find(reachedKeys.begin(), reachedKeys.end(), std::pair{msg, key}) != reachedKeys.end(); };
    EXPECT_FALSE(sawKey(WM_KEYDOWN, VK_DELETE));
    EXPECT_TRUE(sawKey(WM_KEYUP, VK_DELETE));
    EXPECT_TRUE(sawKey(WM_KEYDOWN, 'A'));
}

TEST_F(WindowProcedureTest, ACharacterHandlerEntryWithoutAFunctionConsumesTheCharacter)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    ui->characterEvent.add(nullptr);
    EXPECT_EQ(SendMessageW(hwnd, WM_CHAR, 'x', 0), 0);
    EXPECT_FALSE(reachedNative(WM_CHAR));
}

TEST_F(WindowProcedureTest, EveryShowHandlerRunsOldestFirstAndUnknownReasonsAreCalls)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    std::vector<std::string> calls;
    for (int i = 1; i <= 3; ++i)
        ui->showEvent.add(
            [&calls, i](auto&, bool shown, zuq::ui::WindowShowReason reason)
            {
                calls.push_back(std::to_string(i) + (shown ? "+" : "-") +
                                std::to_string(static_cast<int>(reason)));
            });
    SendMessageW(hwnd, WM_SHOWWINDOW, TRUE, 7);
    SendMessageW(hwnd, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    EXPECT_EQ(calls, (std::vector<std::string>{"1+0", "2+0", "3+0", "1-1", "2-1", "3-1"}));
    ui->detach(true); // destroying a window shows it hidden: the handlers must not outlive `calls`
}

TEST_F(WindowProcedureTest, MouseButtonsOutsideAModalDialogAreBlockedButMovesAreNot)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    int buttons = 0, moves = 0;
    ui->mouseButtonEvent.add([&](auto&, MouseButtonEvent, unsigned, zuq::ui::Position)
                             { return ++buttons, true; });
    ui->mouseMoveEvent.add([&](auto&, unsigned, zuq::ui::Position) { return ++moves, true; });
    HWND const modal = CreateWindowExW(0, L"Static", L"modal", WS_POPUP | WS_VISIBLE, 500, 500, 50, 50,
                                       nullptr, nullptr, nullptr, nullptr);
    factory().modal = modal;
    EXPECT_EQ(SendMessageW(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5)), 0);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(reachedNative(WM_LBUTTONDOWN));

    factory().modal = nullptr;
    factory().messageBoxShown = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    EXPECT_EQ(SendMessageW(hwnd, WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE)) << "a blocked paint is still validated";
    EXPECT_FALSE(reachedNative(WM_PAINT));
    factory().messageBoxShown = false;
    DestroyWindow(modal);
}

TEST_F(WindowProcedureTest, SignedContextMenuPositionsReachOnlyPopups)
{
    HWND const child = createRecordedChild();
    auto childUi = attachUi(child);
    HWND const popup = CreateWindowExW(0, L"Static", L"popup", WS_POPUP | WS_VISIBLE, 300, 300, 80, 80,
                                       hostWindow(), nullptr, nullptr, nullptr);
    auto popupUi = attachUi(popup);
    std::vector<zuq::ui::Position> positions;
    auto record = [&](auto&, zuq::ui::Position position, zuq::ui::ContextMenuInfo*)
    { positions.push_back(position); };
    childUi->contextMenuEvent.add(record);
    popupUi->contextMenuEvent.add(record);
    SendMessageW(child, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(child), MAKELPARAM(-10, 20));
    SendMessageW(popup, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(popup), MAKELPARAM(-10, 20));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], (zuq::ui::Position{-10, 20}));
}

TEST_F(WindowProcedureTest, AHandlerMayDestroyItsOwnWindow)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    ui->mouseButtonEvent.add(
        [&](auto&, MouseButtonEvent, unsigned, zuq::ui::Position)
        {
            ui->detach(true);
            return true;
        });
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(ui->isAttached());
}

TEST_F(WindowProcedureTest, AnExceptionInAHandlerIsReportedAndDoesNotCrossWindows)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    ui->keyUpEvent.add([](auto&, unsigned) -> bool { throw zuq::exception("handler failed"); });
    expectAssert("Exception stopped at a Windows boundary: handler failed");
    EXPECT_EQ(SendMessageW(hwnd, WM_KEYUP, 'A', 0), 0);
    EXPECT_TRUE(ui->isAttached());
}

TEST_F(WindowProcedureTest, PopupSizeChangesRepaintTheUncoveredHalves)
{
    HWND const popup = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 300, 300, 100, 60,
                                       hostWindow(), nullptr, nullptr, nullptr);
    auto ui = attachUi(popup);
    std::vector<zuq::ui::Size> sizes;
    RECT update{};
    ui->sizeChangedEvent.add(
        [&](auto&, zuq::ui::Size size)
        {
            sizes.push_back(size);
            GetUpdateRect(popup, &update, FALSE);
        });
    ValidateRect(popup, nullptr);
    SendMessageW(popup, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 60));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], (zuq::ui::Size{100, 60}));
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 0) << "the union of the right half and the bottom half";
    EXPECT_EQ(update.right, 100);
    EXPECT_EQ(update.bottom, 60);
    ui->detach(true);
}

TEST_F(WindowProcedureTest, PaintHandlersDrawThroughTheDeviceContextAndTheWindowPaintsBeneath)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    int paints = 0;
    ui->paintEvent.add(
        [&](auto&, zuq::ui::DeviceContext& dc)
        {
            ++paints;
            dc.drawFilledRectangle(zuq::attr::Colour(200, 10, 20), {5, 45, 5, 25});
            return true;
        });
    InvalidateRect(hwnd, nullptr, TRUE);
    EXPECT_EQ(pixelAt(hwnd, {20, 15}), RGB(200, 10, 20));
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(reachedNative(WM_PAINT)) << "default processing follows the handler";
    ui->detach(true);
}

TEST_F(WindowProcedureTest, AnEraseHandlerAnsweringFalseErasesNothingMore)
{
    HWND const hwnd = createRecordedChild();
    auto ui = attachUi(hwnd);
    ui->eraseBackgroundEvent.add([](auto&, zuq::ui::DeviceContext&) { return false; });
    HDC const dc = GetDC(hwnd);
    EXPECT_EQ(SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(hwnd, dc);
    EXPECT_FALSE(reachedNative(WM_ERASEBKGND));
}

TEST_F(WindowProcedureTest, OwnerDrawnChildrenReachTheParentsHandlerWithTheirRecord)
{
    HWND const parent = createChild(L"Static", 0, 1, {0, 0, 200, 100});
    auto ui = attachUi(parent);
    std::vector<int> drawn;
    ui->ownerDrawEvent.add(
        [&](auto&, zuq::ui::OwnerDrawData& record)
        {
            drawn.push_back(record.getControlId());
            if (auto rectangle = record.getDrawRectangle())
                record.getDeviceContext().drawFilledRectangle(zuq::attr::Colour(10, 160, 30), *rectangle);
            return true;
        });
    HWND const button = CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 60,
                                        30, parent, reinterpret_cast<HMENU>(77), nullptr, nullptr);
    EXPECT_EQ(pixelAt(button, {30, 15}), RGB(10, 160, 30));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 77);
    ui->detach(true);
}

TEST_F(WindowProcedureTest, ConversionsOfMessageParameters)
{
    EXPECT_EQ(Window::wMouseEventKeyFlags(MK_CONTROL | MK_RBUTTON), 1u | 16u);
    EXPECT_EQ(Window::wMouseEventKeyFlagsToWindows(2u | 4u), static_cast<unsigned>(MK_SHIFT | MK_LBUTTON));
    EXPECT_TRUE(Window::isMouseButtonMessage(WM_MBUTTONDBLCLK));
    EXPECT_FALSE(Window::isMouseButtonMessage(WM_MOUSEMOVE));
    EXPECT_EQ(Window::iScrollCodeFromWindowsCode(SB_PAGEDOWN), zuq::ui::ScrollCode::pageDown);
    expectAssert("Unknown scroll code");
    EXPECT_EQ(Window::iScrollCodeFromWindowsCode(99), zuq::ui::ScrollCode::top);
    EXPECT_FALSE(Window::mapWindowShowReason(5).has_value());
    EXPECT_EQ(Window::mapWindowShowReason(SW_OTHERUNZOOM), zuq::ui::WindowShowReason::otherUnzoom);
}

} // namespace
} // namespace zuq::test
