// The HTML control hosts the system's web browser. No HTML engine is
// installed where these tests run: they cover creation, in-place
// activation, sizing, teardown and the URL that reaches the browser, not
// what the browser renders.
#include "HtmlControlFixture.h"

#include "Mfc/Window/Wnd.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControl.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::ComPtr;
using zuq::platform::windows::HtmlControlImpl;
using zuq::platform::windows::WindowHandle;

TEST_F(HtmlControlTest, TheBrowserIsActiveInPlaceFillingItsHostWhereverTheHostStands)
{
    auto control = createHtml({30, 40, 200, 120});
    ASSERT_NE(control, nullptr);
    HWND const host = hostOf(*control);
    wchar_t className[32]{};
    GetClassNameW(host, className, 32);
    // The "HtmlControl" class name given at creation ends up as a plain list box window, which
    // serves as the host.
    EXPECT_STREQ(className, L"ListBox");
    auto const placement = control->getInterface().getPlacement();
    EXPECT_EQ(placement.x, 30);
    EXPECT_EQ(placement.y, 40);
    EXPECT_EQ(placement.width, 200u);
    // A list box without LBS_NOINTEGRALHEIGHT trims itself to whole lines, so the exact height has
    // to be checked.
    EXPECT_EQ(placement.height, 120u) << "the host keeps the height it was given";
    DWORD const classMapStyles = WS_BORDER | WS_TABSTOP | WS_CHILD | WS_VISIBLE;
    // Masked, so further style bits on the host do not matter.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(host, GWL_STYLE)) & classMapStyles, classMapStyles);
    EXPECT_NE(dynamic_cast<zuq::platform::windows::HtmlControl*>(&control->getInterface()), nullptr);
    HWND const browser = browserWindow(host);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(GetParent(browser), host);
    EXPECT_TRUE(IsWindowVisible(browser));
    // Not offset by the host's place in the dialog.
    expectSameRectangle(rectangleInHost(host), expectedBrowserRectangle(host));

    IUnknown* const unknown = browserOf(host);
    ASSERT_NE(unknown, nullptr);
    ComPtr<IOleInPlaceObject> inPlace;
    ASSERT_TRUE(
        SUCCEEDED(unknown->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(inPlace.put()))));
    HWND activeWindow = nullptr;
    EXPECT_TRUE(SUCCEEDED(inPlace->GetWindow(&activeWindow)));
    // The window the browser reports for itself must be the child that was found by its id.
    EXPECT_EQ(activeWindow, browser);
    EXPECT_EQ(CWnd::GetControlSiteCount(), 1u);
}

TEST_F(HtmlControlTest, ResizingTheHostResizesTheBrowserToItsClientArea)
{
    auto control = createHtml({10, 10, 150, 100});
    ASSERT_NE(control, nullptr);
    HWND const host = hostOf(*control);
    // One size larger and one smaller than the 150 by 100 it starts with.
    for (SIZE const size : {SIZE{320, 210}, SIZE{60, 40}})
    {
        control->getInterface().setSize(static_cast<unsigned>(size.cx), static_cast<unsigned>(size.cy));
        RECT const expected = expectedBrowserRectangle(host);
        expectSameRectangle(rectangleInHost(host), expected);
        // The expected rectangle is derived from the host, so the two would agree even if neither
        // had moved. For a width of 320 this asks for more than 316, which the old 150 cannot
        // reach.
        EXPECT_GT(expected.right - expected.left, size.cx - 4) << "the browser follows the new size";
    }
}

TEST_F(HtmlControlTest, NavigatingHandsTheUrlToTheBrowser)
{
    auto control = createHtml({10, 10, 200, 120});
    ASSERT_NE(control, nullptr);
    IUnknown* const browser = browserOf(hostOf(*control));
    ASSERT_NE(browser, nullptr);
    // Connected before navigating, so that the first event is not missed.
    ComPtr<BrowserEvents> const events(BrowserEvents::connect(*browser));
    ASSERT_TRUE(events);

    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // after 9F is one. The bytes C3 BC and C3 9F are UTF-8 and must arrive as the single
    // characters FC and DF.
    control->htmlControlInterface()->navigate("http://example.invalid/zuq/gr\xC3\xBC\xC3\x9F"
                                              "e.html");
    EXPECT_TRUE(waitFor([&] { return !events->navigations().empty(); }));
    ASSERT_FALSE(events->navigations().empty());
    EXPECT_EQ(events->navigations().front(), L"http://example.invalid/zuq/gr\u00FC\u00DFe.html");
    // Ends the connection while the control still keeps the browser alive.
    events->disconnect(*browser);
}

TEST_F(HtmlControlTest, DestroyingTheControlClosesAndReleasesTheBrowser)
{
    auto control = createHtml({10, 10, 200, 120});
    ASSERT_NE(control, nullptr);
    // Taken before the detach, since the browser can only be found through the host's window.
    auto const watched = watch(control, hostOf(*control));
    ASSERT_TRUE(watched.events);

    control->detach(true);
    EXPECT_FALSE(control->isAttached());
    // Drops both strong references, the fixture's and this one; otherwise the weak pointer could
    // not expire.
    forget(control);
    expectAllFreed(watched);
}

TEST_F(HtmlControlTest, ClosingItsDialogFreesTheControlAndTheBrowser)
{
    auto control = createHtml({10, 10, 200, 120});
    ASSERT_NE(control, nullptr);
    auto const watched = watch(control, hostOf(*control));
    ASSERT_TRUE(watched.events);
    int destroyedEvents = 0;
    control->destroyedEvent.add([&](auto&) { ++destroyedEvents; });
    // A navigation under way is given up with the browser.
    control->htmlControlInterface()->navigate("http://example.invalid/");
    // Waits until the browser has announced the navigation, so that the dialog closes in the
    // middle of it.
    ASSERT_TRUE(waitFor([&] { return !watched.events->navigations().empty(); }));

    // Destroying the parent destroys the host and the browser's window with it; the control is not
    // told by the test and must notice by itself.
    DestroyWindow(parentWindow());
    EXPECT_FALSE(control->isAttached()) << "the control lets its dead window go";
    EXPECT_EQ(destroyedEvents, 1);
    forget(control);
    expectAllFreed(watched);
}

TEST_F(HtmlControlTest, AnIdInUseIsReportedAndTheControlMadeAnyway)
{
    // The fixture keeps this control although the result is dropped here, so id 130 stays taken.
    ASSERT_NE(createHtml({10, 10, 100, 60}, 130), nullptr);
    // Announced only now, so a report from the first creation would not be expected.
    expectAssert("Control already exists.");
    auto second = createHtml({120, 10, 100, 60}, 130);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(browserOf(hostOf(*second)), nullptr);
}

// Stands in for the browser's class in this apartment and refuses to make
// one.
class RefusingClassFactory final : public IClassFactory
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Lives on the test's stack: the count is not used.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    // Never 0, so no caller takes the object for freed.
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override
    {
        // Tells the test whether COM came here at all.
        ++refusals;
        *object = nullptr;
        return E_OUTOFMEMORY;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    int refusals = 0;
};

TEST_F(HtmlControlTest, ABrowserThatCannotBeMadeLeavesNothingBehind)
{
    RefusingClassFactory refusing;
    DWORD cookie = 0;
    // While this registration stands, a request for the browser's class in this apartment can be
    // answered by the refusing factory.
    ASSERT_TRUE(SUCCEEDED(CoRegisterClassObject(s_webBrowserClass, &refusing, CLSCTX_INPROC_SERVER,
                                                REGCLS_MULTIPLEUSE, &cookie)));
    // Counted before the creation, so a host window left behind would show as one more.
    int const windowsBefore = countThreadWindows();
    zuq::ui::WindowPlacement const placement{10, 10, 100, 80};
    CWnd* const parent = CWnd::FromHandle(parentWindow());
    auto handle = HtmlControlImpl::create(WS_CHILD | WS_VISIBLE, &placement, parent, 140);
    // Revoked before any check can leave the test: COM holds a pointer to the factory, which lives
    // on this stack.
    CoRevokeClassObject(cookie);
    // With no refusal counted the real browser was asked, and the checks below would not apply.
    if (refusing.refusals == 0)
        GTEST_SKIP() << "a class registered in this apartment does not stand in for the browser here";

    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(handle->isValid()) << "the host window is destroyed again";
    EXPECT_EQ(countThreadWindows(), windowsBefore);
    EXPECT_EQ(CWnd::GetControlSiteCount(), 0u);
    EXPECT_EQ(handle->getWindowClass(), zuq::ui::WindowClass::htmlControl);
    // The static cast relies on the window class checked just above. The implementation object is
    // still there although its window is gone.
    auto impl = static_cast<zuq::platform::windows::HtmlControlWindowHandle&>(*handle).takeImpl();
    ASSERT_NE(impl, nullptr);
    EXPECT_FALSE(impl->hasBrowser());
    impl->navigate("about:blank"); // does nothing, reports nothing
}

// Built on the plain controls fixture, so it also runs where no browser can be created.
TEST_F(ControlsTest, AnHtmlControlAttachesOnlyToItsOwnHandle)
{
    HWND const listBox = createControl(L"ListBox", 0);
    auto ui = std::make_shared<zuq::ui::Window>();
    zuq::platform::windows::HtmlControl control;
    expectAssert("Not the window handle of an HTML control.");
    // A general window handle is refused, even for a list box like the one that serves as host.
    control.attach(WindowHandle(listBox), ui, false);
    EXPECT_FALSE(control.isAttached());

    expectAssert("HTML control window handle without its MFC object.");
    expectAssert("window must be a zuq::ui::HtmlControl.");
    // The right kind of handle, but with no MFC object and a user-interface object of the wrong
    // type: both are reported, and the control attaches all the same.
    control.attach(zuq::platform::windows::HtmlControlWindowHandle(listBox, nullptr), ui, false);
    EXPECT_TRUE(control.isAttached());
    control.navigate("about:blank"); // without an MFC object nothing happens
    // With no MFC object there is nothing to destroy, so the list box is still there to detach
    // from.
    EXPECT_FALSE(control.destroy());
    // False leaves the window standing, as the last check confirms.
    control.detach(false, {}, {});
    EXPECT_TRUE(IsWindow(listBox));
}

} // namespace
} // namespace zuq::test
