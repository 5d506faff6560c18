#include "PlatformFixture.h"

#include "Mfc/Window/BasePane.h"
#include "Mfc/Window/MdiFrameWndEx.h"
#include "Platform/Windows/Window/WindowHandle.h"

using zuq::platform::windows::WindowHandle;
using zuq::ui::WindowClass;

namespace zuq::test
{
namespace
{

class DerivedHandle : public WindowHandle
{
public:
    using WindowHandle::WindowHandle;
};

class WindowHandleTest : public PlatformTest
{
protected:
    // A disabled button among enabled siblings makes GDI objects that the
    // system keeps for the rest of the process: make them before counting.
    static void SetUpTestSuite()
    {
        HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                          nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < 3; ++i)
            CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | (i == 1 ? WS_DISABLED : 0), 10,
                            10 + 30 * i, 70, 20, host, nullptr, nullptr, nullptr);
        pumpMessages();
        DestroyWindow(host);
        pumpMessages();
    }
};

TEST_F(WindowHandleTest, OnlyTheExactPlatformTypeGivesItsHwnd)
{
    HWND const hwnd = hostWindow();
    EXPECT_EQ(WindowHandle::hWndFromHandle(WindowHandle(hwnd)), hwnd);
    expectAssert("Not a zuq::platform::windows::WindowHandle.");
    EXPECT_EQ(WindowHandle::hWndFromHandle(DerivedHandle(hwnd)), nullptr);
    EXPECT_FALSE(WindowHandle(hwnd).isSame(DerivedHandle(hwnd)));
    EXPECT_TRUE(WindowHandle(hwnd).isSame(WindowHandle(hwnd)));
}

LRESULT CALLBACK plainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void registerClass(wchar_t const* name)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = plainProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

TEST_F(WindowHandleTest, WindowClassFollowsClassNameAndStyle)
{
    registerClass(L"Afx:ToolBar");
    registerClass(L"Afx:ToolBar:1234");
    registerClass(L"qtWindowIcon");
    struct Case
    {
        wchar_t const* className;
        DWORD style;
        WindowClass expected;
    } const cases[] = {
        {L"Button", BS_PUSHBUTTON, WindowClass::pushButton},
        {L"Button", BS_DEFSPLITBUTTON, WindowClass::splitButton},
        {L"Button", BS_AUTORADIOBUTTON, WindowClass::radioButton},
        {L"Button", BS_AUTO3STATE, WindowClass::checkBox},
        {L"Button", BS_GROUPBOX, WindowClass::groupBox},
        {L"Button", BS_OWNERDRAW, WindowClass::other},
        {L"Edit", 0, WindowClass::editBox},
        {L"Static", SS_BITMAP, WindowClass::image},
        {L"Static", SS_OWNERDRAW, WindowClass::image},
        {L"Static", SS_CENTER, WindowClass::staticText},
        {L"LISTBOX", 0, WindowClass::listBox},
        {L"SysListView32", 0, WindowClass::listControl},
        {L"SysTreeView32", 0, WindowClass::treeControl},
        {L"ComboBox", 0, WindowClass::comboBox},
        {L"msctls_trackbar32", 0, WindowClass::trackbar},
        {L"SysTabControl32", 0, WindowClass::tabControl},
        {L"Afx:ToolBar", 0, WindowClass::other},
        {L"Afx:ToolBar:1234", 0, WindowClass::toolBar},
        {L"qtWindowIcon", 0, WindowClass::other},
    };
    for (auto const& c : cases)
    {
        HWND const hwnd = createChild(c.className, c.style);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(WindowHandle(hwnd).getWindowClass(), c.expected) << "class " << c.className;
        DestroyWindow(hwnd);
    }
    EXPECT_EQ(WindowHandle().getWindowClass(), WindowClass::other);
}

TEST_F(WindowHandleTest, ClientRectangleIsInScreenCoordinates)
{
    HWND const hwnd = createChild(L"Static", 0, 1, {30, 20, 230, 100});
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    zuq::ui::Rectangle rectangle;
    ASSERT_TRUE(WindowHandle(hwnd).getClientRectangle(rectangle));
    EXPECT_EQ(rectangle, (zuq::ui::Rectangle{origin.x, origin.x + 200, origin.y, origin.y + 80}));

    expectAssert("Window handle not set", 2);
    zuq::ui::Rectangle untouched{1, 2, 3, 4};
    EXPECT_FALSE(WindowHandle().getClientRectangle(untouched));
    EXPECT_EQ(untouched, (zuq::ui::Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(WindowHandle().getChildWindow(1), nullptr);
    DestroyWindow(hwnd);
}

TEST_F(WindowHandleTest, StepsToTheNextEnabledControlOrBackToTheStart)
{
    HWND const first = createChild(L"Button", WS_TABSTOP, 1, {10, 10, 80, 30});
    HWND const second = createChild(L"Button", WS_TABSTOP | WS_DISABLED, 2, {10, 40, 80, 60});
    HWND const third = createChild(L"Button", WS_TABSTOP, 3, {10, 70, 80, 90});
    WindowHandle host(hostWindow());
    host.activateNextOrPreviousEnabledControl(1, false);
    EXPECT_EQ(GetFocus(), third) << "the disabled control is stepped over";

    EnableWindow(third, FALSE);
    SetFocus(nullptr);
    host.activateNextOrPreviousEnabledControl(1, false);
    EXPECT_EQ(GetFocus(), first) << "with every other control disabled the focus goes back to the start";
    DestroyWindow(first);
    DestroyWindow(second);
    DestroyWindow(third);
}

TEST_F(WindowHandleTest, MouseCaptureAnswersThePreviousHolder)
{
    HWND const a = createChild(L"Static", 0, 1);
    HWND const b = createChild(L"Static", 0, 2);
    ReleaseCapture();
    WindowHandle handleA(a), handleB(b);
    EXPECT_EQ(handleA.setMouseCapture(), nullptr);
    EXPECT_TRUE(handleA.hasMouseCapture());
    auto previous = handleB.setMouseCapture();
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(previous->isSame(handleA));
    handleA.releaseMouseCapture(); // not the holder: nothing happens
    EXPECT_TRUE(handleB.hasMouseCapture());
    handleB.releaseMouseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(a);
    DestroyWindow(b);
}

TEST_F(WindowHandleTest, ParentWalkAndChildLookup)
{
    HWND const child = createChild(L"Static", 0, 42);
    WindowHandle host(hostWindow()), handle(child);
    EXPECT_TRUE(handle.isChildWindowOf(host));
    EXPECT_FALSE(host.isChildWindowOf(handle));
    auto found = host.getChildWindow(42);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isSame(handle));
    EXPECT_EQ(handle.getDialogControlId(), 42);
    EXPECT_EQ(WindowHandle().getParent(), nullptr);
    auto topParent = host.getParent();
    ASSERT_NE(topParent, nullptr);
    EXPECT_FALSE(topParent->isValid());
    DestroyWindow(child);
}

// A host's own pane and frame classes, derived across the DLL boundary.
class HostPane : public CBasePane
{
};
class HostFrame : public CMDIFrameWndEx
{
};

TEST_F(WindowHandleTest, DockablePanesAndFramesAreFoundThroughTheirMfcObjects)
{
    HWND const paneHwnd = createChild(L"Static", 0, 1, {0, 0, 200, 200});
    HWND const inner =
        CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, paneHwnd, nullptr, nullptr, nullptr);
    HostPane pane;
    pane.SubclassWindow(paneHwnd);
    EXPECT_TRUE(WindowHandle(paneHwnd).isDockablePane());
    EXPECT_FALSE(WindowHandle(inner).isDockablePane());
    EXPECT_TRUE(WindowHandle(inner).isResidingInDockablePane());
    EXPECT_FALSE(WindowHandle(hostWindow()).isResidingInDockablePane());
    EXPECT_FALSE(WindowHandle().isResidingInDockablePane());
    pane.UnsubclassWindow();

    registerClass(L"ZuqTestFrame");
    HWND const frameHwnd = CreateWindowExW(0, L"ZuqTestFrame", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                           GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(WindowHandle(frameHwnd).getWindowClass(), WindowClass::other);
    HostFrame frame;
    frame.SubclassWindow(frameHwnd);
    EXPECT_EQ(WindowHandle(frameHwnd).getWindowClass(), WindowClass::applicationWindow);
    frame.UnsubclassWindow();
    DestroyWindow(frameHwnd);
    DestroyWindow(paneHwnd);
}

} // namespace
} // namespace zuq::test
