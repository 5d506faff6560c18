/*
 * Drives a link control with real mouse and keyboard input and checks its colours on the screen.
 * Each test gets a plain button inside a parent that passes notifications on, and a CountingLink
 * subclasses that button. Drawing and clicks therefore travel from the button to the parent and
 * back into the link object. What a click opens is read from a ShellProbe, which stands at the end
 * of the shell's path.
 */
#include "Support/Input.h"
#include "Support/Screen.h"
#include "Support/ShellProbe.h"
#include "Support/TestHost.h"

#include "Mfc/Controls/MfcLinkCtrl.h"
#include "Mfc/VisualManager/GlobalData.h"

namespace zuq::test
{
namespace
{

constexpr int s_linkId = 7;
constexpr RECT s_linkPlace{10, 10, 170, 34};
// In the button's client coordinates, whereas s_farAway is in the parent's and lies outside
// s_linkPlace.
POINT const s_onTheText{6, 12};
POINT const s_farAway{300, 200};

// A parent as MFC's windows are: it hands its children's WM_DRAWITEM and
// WM_COMMAND to their own objects.
LRESULT CALLBACK reflectingParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND child = nullptr;
    if (message == WM_DRAWITEM && lParam != 0)
        child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
    else if (message == WM_COMMAND)
        child = reinterpret_cast<HWND>(lParam);
    // For other messages child is still null, and they go on to DefWindowProcW, as do
    // notifications from a child without a permanent object.
    if (CWnd* const object = CWnd::FromHandlePermanent(child))
        return object->WindowProc(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CountingLink : public CMFCLinkCtrl
{
public:
    int clicks = 0;

protected:
    BOOL OnClicked() override
    {
        // Counted before the base class acts, so a click without an address counts too.
        ++clicks;
        return CMFCLinkCtrl::OnClicked();
    }
};

class LinkCtrlTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The shared fonts live for the process: made before the count.
        GetGlobalData();
        HostTest::SetUp();
        WNDCLASSW wc{};
        wc.lpfnWndProc = reflectingParent;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZuqMfcTestReflectingParent";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The result is not checked: from the second test on the class exists already, the call
        // fails and the first registration serves.
        RegisterClassW(&wc);
        RECT client{};
        GetClientRect(hostWindow(), &client);
        m_parent = CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                                   client.bottom, hostWindow(), nullptr, wc.hInstance, nullptr);
        m_button = CreateWindowExW(0, L"Button", L"Open the link", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                   s_linkPlace.left, s_linkPlace.top, s_linkPlace.right - s_linkPlace.left,
                                   s_linkPlace.bottom - s_linkPlace.top, m_parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(s_linkId)), nullptr, nullptr);
        // The button exists before the link object takes it over, so the control must set its own
        // drawing style here.
        ASSERT_TRUE(m_link.SubclassWindow(m_button));
        RedrawWindow(m_button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void TearDown() override
    {
        // The pointer leaves the link while its window still exists, so the next test does not
        // start with a hover.
        moveMouse(m_parent, s_farAway);
        // Destroys the button too, as its child, before the base class finishes the test.
        DestroyWindow(m_parent);
        HostTest::TearDown();
    }

    ScreenCapture shown()
    {
        // Painted at once, since the capture takes what is on the screen at that moment.
        RedrawWindow(m_button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return ScreenCapture(m_button);
    }

    HWND m_parent = nullptr;
    HWND m_button = nullptr;
    CountingLink m_link;
};

TEST_F(LinkCtrlTest, SubclassingMakesTheButtonOwnerDrawnInTheLinkColour)
{
    // The button type is a number in the low bits, not a flag, so the whole field is masked out
    // and compared.
    EXPECT_EQ(GetWindowLongPtrW(m_button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    auto const screen = shown();
    CGlobalData const& data = *GetGlobalData();
    EXPECT_GT(screen.count(data.clrHotLinkNormalText), 0) << "the underlined text";
    EXPECT_EQ(screen.count(data.clrHotLinkHoveredText), 0);
    // Two pixels in from the bottom right corner, beyond the end of the text.
    EXPECT_EQ(screen.at(screen.width() - 2, screen.height() - 2), GetSysColor(COLOR_BTNFACE))
        << "the parent's button background";
}

TEST_F(LinkCtrlTest, TheMouseOverItShowsTheHoverColourAndAHandTillItLeaves)
{
    CGlobalData const& data = *GetGlobalData();
    moveMouse(m_button, s_onTheText);
    ASSERT_TRUE(waitFor([&] { return m_link.IsHighlighted() != FALSE; }));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    auto const hovered = shown();
    EXPECT_GT(hovered.count(data.clrHotLinkHoveredText), 0);
    // The two counts together show that the whole text changed colour, not a part of it.
    EXPECT_EQ(hovered.count(data.clrHotLinkNormalText), 0);

    moveMouse(m_parent, s_farAway);
    // WM_MOUSELEAVE comes late under Wine.
    ASSERT_TRUE(waitFor([&] { return m_link.IsHighlighted() == FALSE; }));
    EXPECT_GT(shown().count(data.clrHotLinkNormalText), 0);
}

TEST_F(LinkCtrlTest, FocusDrawsARectangleAroundTheText)
{
    COLORREF const face = GetSysColor(COLOR_BTNFACE);
    // Counts background pixels: a focus rectangle can only lower this number while the text stays
    // the same.
    int const unfocused = shown().count(face);
    ASSERT_TRUE(focusWindow(m_button));
    // Windows can hide focus rectangles until the keyboard is used; clearing UISF_HIDEFOCUS makes
    // this window show them.
    SendMessageW(m_button, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    auto const focused = shown();
    EXPECT_LT(focused.count(face), unfocused) << "the dotted rectangle covers some background";
    EXPECT_EQ(focused.at(focused.width() - 1, focused.height() - 1), face) << "around the text only";
}

TEST_F(LinkCtrlTest, ClickAndSpaceOpenThePrefixAndURLThroughTheShellAndMarkItVisited)
{
    ShellProbe const probe;
    if (!probe.isRegistered())
        GTEST_SKIP() << "no URL scheme can be registered for the probe";
    m_link.SetURLPrefix(ShellProbe::prefix());
    m_link.SetURL(L"mouse");
    click(m_button, s_onTheText);
    ASSERT_TRUE(waitFor([&] { return m_link.clicks == 1; }));
    // The address arrives by way of the shell, so this wait is allowed far more time than the one
    // for the click.
    ASSERT_TRUE(waitFor([&] { return probe.openedAddresses().size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(probe.openedAddresses().front(), "zuqshellprobe:mouse");
    EXPECT_TRUE(m_link.m_bVisited);

    // A new address tells the second opening from the first: the probe's list must then end with
    // "zuqshellprobe:space".
    m_link.SetURL(L"space");
    ASSERT_TRUE(focusWindow(m_button));
    pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return m_link.clicks == 2; }));
    ASSERT_TRUE(waitFor([&] { return probe.openedAddresses().size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(probe.openedAddresses().back(), "zuqshellprobe:space");

    // The hover colour must go before the visited colour can be looked for.
    moveMouse(m_parent, s_farAway);
    ASSERT_TRUE(waitFor([&] { return m_link.IsHighlighted() == FALSE; }));
    EXPECT_GT(shown().count(GetGlobalData()->clrHotLinkVisitedText), 0);
}

TEST_F(LinkCtrlTest, WithoutAnAddressAClickOpensNothing)
{
    click(m_button, s_onTheText);
    // The click does reach OnClicked, so the unvisited state below is due to the missing address
    // and not to a lost click.
    ASSERT_TRUE(waitFor([&] { return m_link.clicks == 1; }));
    EXPECT_FALSE(m_link.m_bVisited);
}

} // namespace
} // namespace zuq::test
