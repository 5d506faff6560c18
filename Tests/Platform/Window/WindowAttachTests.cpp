/*
 * Follows a native window through attaching, subclassing, detaching and destruction, and checks
 * what the platform window leaves behind at each stage. The link between the two is the window's
 * GWLP_USERDATA, which holds the platform object's address while attached; subclassing also
 * replaces the window procedure. The tests look at these values directly through Win32, and at the
 * states and pointers on the front end's side.
 */
#include "PlatformFixture.h"

using zuq::platform::windows::DialogControl;
using zuq::platform::windows::Window;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

class WindowAttachTest : public PlatformTest
{
};

TEST_F(WindowAttachTest, AttachWithoutSubclassKeepsTheProcedureAndDetachGivesTheWindowBack)
{
    HWND const hwnd = createChild(L"Static");
    auto const font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // A known font is set before attaching. The test clears it while attached, so finding it again
    // after the detach shows that it was restored and not merely left alone.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto const procedure = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);

    auto ui = std::make_shared<zuq::ui::Window>();
    ui->attach(WindowHandle(hwnd), false);
    // No interface was set beforehand, so attach() has supplied the platform window itself. The
    // front end keeps it after detach(), which is why it can still be questioned below.
    auto* platform = dynamic_cast<Window*>(ui->interfacePointer());
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(platform));
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), procedure);
    EXPECT_EQ(Window::fromHandle(hwnd), platform);
    // 100 is the default id of createChild().
    EXPECT_EQ(platform->getDialogControlId(), 100);

    SendMessageW(hwnd, WM_SETFONT, 0, FALSE);
    ui->detach(false);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 0);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), font) << "the font is put back";
    EXPECT_EQ(platform->getState(), zuq::ui::WindowInterface::detached);
    EXPECT_EQ(platform->getDialogControlId(), 0);
    EXPECT_EQ(platform->getUiWindow(), nullptr);
    EXPECT_TRUE(IsWindow(hwnd));
    DestroyWindow(hwnd);
}

TEST_F(WindowAttachTest, SubclassingIsUndoneByDetachAndTheWindowCanBeAttachedAgain)
{
    HWND const hwnd = createChild(L"Static");
    auto const procedure = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    auto ui = std::make_shared<zuq::ui::Window>();
    ui->setInterface(std::make_unique<DialogControl<Window>>());
    ui->attach(WindowHandle(hwnd), true);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Window::boWindowCallback));
    ui->detach(false);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), procedure);
    EXPECT_EQ(dynamic_cast<Window&>(ui->getInterface()).savedWindowProcedure(), nullptr);

    // The same front end and platform object are used again, so nothing left over from the first
    // attachment may stand in the way.
    ui->attach(WindowHandle(hwnd), true);
    EXPECT_TRUE(ui->isAttached());
    ui->detach(true);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowAttachTest, BeforeRunsWhileDetachingAndAfterOnceDetached)
{
    HWND const hwnd = createChild(L"Static");
    auto ui = attachUi(hwnd);
    auto& platform = ui->getInterface();
    std::vector<unsigned> states;
    // Each callback notes the state at the moment it runs, so the one list proves both the order
    // of the calls and the state seen in each.
    platform.detach(
        true, [&] { states.push_back(platform.getState()); }, [&] { states.push_back(platform.getState()); });
    EXPECT_EQ(states, (std::vector<unsigned>{zuq::ui::WindowInterface::detaching,
                                             zuq::ui::WindowInterface::detached}));
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowAttachTest, ForeignUserDataIsNeverTakenForAPlatformWindow)
{
    HWND const hwnd = createChild(L"Static");
    int stranger = 7;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&stranger));
    // The user data points to a plain int here, so a non-null value is not enough to be taken for
    // a platform window.
    EXPECT_EQ(Window::fromHandle(hwnd), nullptr);
    EXPECT_EQ(factory().pWindowFromHandle(WindowHandle(hwnd)), nullptr);

    // A platform window attached once and detached is no longer answered,
    // even when its address is written back.
    auto ui = attachUi(hwnd, false);
    auto* platform = dynamic_cast<Window*>(ui->interfacePointer());
    EXPECT_EQ(factory().pWindowFromHandle(WindowHandle(hwnd)), ui);
    ui->detach(false);
    // The object is still alive, held by the front end, so it is refused for being detached and
    // not for being gone.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(platform));
    EXPECT_EQ(Window::fromHandle(hwnd), nullptr);
    DestroyWindow(hwnd);
}

TEST_F(WindowAttachTest, DestroyingTheNativeWindowDetachesItsUserInterfaceWindow)
{
    HWND const hwnd = createChild(L"Static");
    auto ui = attachUi(hwnd);
    int destroyed = 0;
    ui->destroyedEvent.add([&](auto&) { ++destroyed; });
    // Called on the native window behind the front end's back; attachUi() has subclassed it, and
    // the front end learns of the end from the window itself.
    DestroyWindow(hwnd);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ui->isAttached());
    EXPECT_EQ(ui.use_count(), 2) << "only the test and the fixture hold it: the platform let it go";
}

TEST_F(WindowAttachTest, MisuseIsAssertedAndDoesNotStopTheOperation)
{
    HWND const hwnd = createChild(L"Static");
    auto ui = attachUi(hwnd);
    expectAssert("Already attached to a window");
    ui->attach(WindowHandle(hwnd), true);
    EXPECT_TRUE(ui->isAttached());

    expectAssert("Window handle not set");
    expectAssert("Not associated with a zuq::ui::Window");
    // Never attached, so it has neither a native window nor a front end. The detach must also cope
    // with two empty callbacks, and both settings calls answer null.
    DialogControl<Window> detachedWindow;
    detachedWindow.detach(false, {}, {});
    EXPECT_EQ(detachedWindow.loadSettings(), nullptr);
    EXPECT_EQ(detachedWindow.getSettings(), nullptr);
}

} // namespace
} // namespace zuq::test
