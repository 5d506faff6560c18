#include "PlatformFixture.h"

#include "Core/Attributes/Colour.h"

using zuq::platform::windows::DialogControl;
using zuq::platform::windows::Window;

namespace zuq::test
{
namespace
{

class WindowOperationsTest : public PlatformTest
{
protected:
    Window& platformOf(std::shared_ptr<zuq::ui::Window> const& ui)
    {
        return dynamic_cast<Window&>(ui->getInterface());
    }
};

TEST_F(WindowOperationsTest, MovingAndResizingKeepTheOtherDimensions)
{
    HWND const hwnd = createChild(L"Static", 0, 1, {10, 10, 110, 60});
    auto ui = attachUi(hwnd);
    auto& window = platformOf(ui);
    EXPECT_FALSE(window.moveDelta(0, 0));
    EXPECT_TRUE(window.moveDelta(5, 7));
    EXPECT_EQ(window.getPlacement(), (zuq::ui::WindowPlacement{15, 17, 100, 50}));
    EXPECT_TRUE(window.resize(-10, 0));
    EXPECT_EQ(window.getPlacement(), (zuq::ui::WindowPlacement{15, 17, 90, 50}));
    expectAssert("Invalid value");
    EXPECT_FALSE(window.resize(-200, 0));
    EXPECT_TRUE(window.setSize(40, 30));
    EXPECT_EQ(window.getPlacement(), (zuq::ui::WindowPlacement{15, 17, 40, 30}));
    EXPECT_EQ(window.getPosWithinOwner(), (zuq::ui::Position{15, 17}));
}

TEST_F(WindowOperationsTest, ATopLevelWindowDoesNotMoveOffEveryMonitor)
{
    HWND const top = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr,
                                     nullptr, nullptr, nullptr);
    RECT before{};
    GetWindowRect(top, &before);
    EXPECT_FALSE(Window::moveDelta(top, -5000, 0));
    RECT after{};
    GetWindowRect(top, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_TRUE(Window::moveDelta(top, 10, 0));
    GetWindowRect(top, &after);
    EXPECT_EQ(after.left, before.left + 10);
    expectAssert("Window handle not given.");
    EXPECT_FALSE(Window::moveDelta(nullptr, 1, 1));
    DestroyWindow(top);
}

TEST_F(WindowOperationsTest, OffscreenOffsetBringsTheWindowBackInsideTheWorkArea)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    HWND const top = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, info.rcWork.right - 100, 100,
                                     300, 100, nullptr, nullptr, nullptr, nullptr);
    auto ui = attachUi(top);
    EXPECT_EQ(platformOf(ui).getOffscreenOffset(), (zuq::ui::Position{100 - 300 - 10, 0}));
    ui->detach(true);
}

LRESULT CALLBACK countRedraw(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
std::vector<WPARAM> s_redraws;
WNDPROC s_staticProc = nullptr;

LRESULT CALLBACK countRedraw(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETREDRAW)
        s_redraws.push_back(wParam);
    return CallWindowProcW(s_staticProc, hwnd, msg, wParam, lParam);
}

TEST_F(WindowOperationsTest, NestedRedrawGuardsSwitchRedrawingOnceEachWay)
{
    HWND const hwnd = createChild(L"Static");
    s_redraws.clear();
    s_staticProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&countRedraw)));
    auto ui = attachUi(hwnd);
    auto& window = platformOf(ui);
    {
        auto outer = window.suspendRedraw();
        {
            auto inner = window.suspendRedraw();
            EXPECT_TRUE(window.isRedrawSuspended());
        }
        EXPECT_TRUE(window.isRedrawSuspended());
        EXPECT_EQ(s_redraws, std::vector<WPARAM>{FALSE});
    }
    EXPECT_FALSE(window.isRedrawSuspended());
    EXPECT_EQ(s_redraws, (std::vector<WPARAM>{FALSE, TRUE}));
}

TEST_F(WindowOperationsTest, DisablingTheFocusedControlHandsTheFocusOn)
{
    HWND const first = createChild(L"Button", WS_TABSTOP, 1, {10, 10, 80, 30});
    HWND const second = createChild(L"Button", WS_TABSTOP, 2, {10, 40, 80, 60});
    auto ui = attachUi(first);
    SetFocus(first);
    platformOf(ui).enable(false);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_FALSE(IsWindowEnabled(first));
    DestroyWindow(second);
}

TEST_F(WindowOperationsTest, TextRoundTripsInUtf8)
{
    auto ui = attachUi(createChild(L"Static"));
    auto& window = platformOf(ui);
    window.setText("Grüße \xE2\x82\xAC");
    EXPECT_EQ(window.getText(), "Grüße \xE2\x82\xAC");
    window.setText("");
    EXPECT_EQ(window.getText(), "");
}

TEST_F(WindowOperationsTest, ConversionsJudgeSuccessByTheLastErrorNotByTheOffset)
{
    // The host's client origin as a child's parent: a child at (0, 0) maps
    // with offset (0, 0), which MapWindowPoints answers with 0.
    HWND const hwnd = createChild(L"Static", 0, 1, {0, 0, 50, 50});
    auto ui = attachUi(hwnd);
    auto& window = platformOf(ui);
    EXPECT_EQ(window.getClientAreaPlacement(), (zuq::ui::WindowPlacement{0, 0, 50, 50}));
    auto parent = attachUi(hostWindow(), false);
    auto mapped = window.convertPositionFromGivenWindowToThis(parent->getInterface(), {5, 6});
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ(*mapped, (zuq::ui::Position{5, 6}));
    auto screen = window.convertPositionFromThisToScreen({0, 0});
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(window.convertPositionFromScreenToThis(*screen), std::optional(zuq::ui::Position{0, 0}));
}

TEST_F(WindowOperationsTest, TabOrderNeedsAPlatformWindowToFollow)
{
    auto ui = attachUi(createChild(L"Static"));
    expectAssert("Window to insert after not set");
    platformOf(ui).setTabOrder(zuq::ui::TabOrder::after, nullptr);
    expectAssert("Unknown tab order state");
    platformOf(ui).setTabOrder(static_cast<zuq::ui::TabOrder>(9), nullptr);
}

TEST_F(WindowOperationsTest, DetachedWindowsAssertAndAnswerNeutrally)
{
    DialogControl<Window> window;
    expectAssert("Not attached to a window", 4);
    EXPECT_FALSE(window.hasFocus());
    EXPECT_EQ(window.getPlacement(), zuq::ui::WindowPlacement{});
    EXPECT_EQ(window.getText(), "");
    EXPECT_FALSE(window.convertPositionFromScreenToThis({1, 1}).has_value());
    EXPECT_FALSE(window.alwaysProcessOnPaint());
}

TEST_F(WindowOperationsTest, ProcessWideFlagsFollowTheirGuards)
{
    EXPECT_FALSE(Window::isOwnerDrawProcessingSuspended());
    {
        auto outer = Window::suspendOwnerDrawProcessing();
        auto inner = Window::suspendOwnerDrawProcessing();
        EXPECT_TRUE(Window::isOwnerDrawProcessingSuspended());
    }
    EXPECT_FALSE(Window::isOwnerDrawProcessingSuspended());
    HDC const screen = GetDC(nullptr);
    double const expected = GetDeviceCaps(screen, LOGPIXELSX) / 96.0;
    ReleaseDC(nullptr, screen);
    EXPECT_DOUBLE_EQ(Window::getDPIScaleFactor(), expected);
}

TEST_F(WindowOperationsTest, SelectionColourMovesTheFaceLightnessAwayFromTheWindow)
{
    // 240 grey face (lightness 0.94) on a white window: 0.13 darker.
    int const elements[] = {COLOR_3DFACE, COLOR_WINDOW};
    COLORREF const saved[] = {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOW)};
    COLORREF const test[] = {RGB(240, 240, 240), RGB(255, 255, 255)};
    SetSysColors(2, elements, test);
    COLORREF const colour = Window::getSelectionColourForNonFocusedControls();
    SetSysColors(2, elements, saved);
    // Changing the colours replaces the system colour brushes: make them again.
    for (int element = 0; element <= COLOR_MENUBAR; ++element)
        GetSysColorBrush(element);
    auto const hsl = zuq::attr::toHsl({GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    EXPECT_NEAR(hsl.lightness, 240.0 / 255.0 - 0.13, 1.0 / 255.0);
    EXPECT_EQ(Window::getSelectionColourForNonFocusedControls(), colour) << "computed once";
}

} // namespace
} // namespace zuq::test
