/*
 * Creates HTML controls under the test dialog, finds the browser inside each one and checks that
 * both are freed. From a control the way leads to its host window, from there to the browser's
 * child window by id, and on to the browser's IUnknown. A test that checks a teardown calls watch
 * while the window still exists, forgets its control and ends with expectAllFreed.
 */
#include "HtmlControlFixture.h"

#include "Mfc/Window/Wnd.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControlImpl.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::ComPtr;
using zuq::platform::windows::WindowHandle;
using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;

bool canCreateWebBrowser()
{
    ComPtr<IUnknown> browser;
    // A trial run: the new object is released again on return.
    return SUCCEEDED(CoCreateInstance(s_webBrowserClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                      reinterpret_cast<void**>(browser.put())));
}

} // namespace

CLSID const s_webBrowserClass = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

void HtmlControlTest::SetUp()
{
    ControlsTest::SetUp();
    if (!canCreateWebBrowser())
        GTEST_SKIP() << "the system's web browser object cannot be created here";
}

void HtmlControlTest::TearDown()
{
    // The controls are detached while their parent window still exists; the base tear-down
    // follows.
    for (auto const& control : m_controls)
        control->detach(true);
    m_controls.clear();
    ControlsTest::TearDown();
}

std::shared_ptr<zuq::ui::HtmlControl> HtmlControlTest::createHtml(zuq::ui::WindowPlacement const& placement,
                                                                  int id)
{
    auto control = std::make_shared<zuq::ui::HtmlControl>();
    WindowHandle const parent(parentWindow());
    if (!control->create(&parent, "HtmlControl", Flags::visible, 0, placement, id))
        return nullptr;
    m_controls.push_back(control);
    return control;
}

void HtmlControlTest::forget(std::shared_ptr<zuq::ui::HtmlControl>& control)
{
    // Erased by comparing pointers, so this comes before the reset: a null pointer would match no
    // entry.
    std::erase(m_controls, control);
    control.reset();
}

HWND HtmlControlTest::hostOf(zuq::ui::HtmlControl& control)
{
    return WindowHandle::hWndFromHandle(control.getInterface().getWindowHandle());
}

HWND HtmlControlTest::browserWindow(HWND host)
{
    return GetDlgItem(host, static_cast<int>(zuq::platform::windows::HtmlControlImpl::s_browserId));
}

IUnknown* HtmlControlTest::browserOf(HWND host)
{
    // Looks up only an MFC object that already belongs to the window and makes no temporary one.
    // The pointer returned carries no reference of its own.
    CWnd* const site = CWnd::FromHandlePermanent(browserWindow(host));
    return site == nullptr ? nullptr : site->GetControlUnknown();
}

RECT HtmlControlTest::expectedBrowserRectangle(HWND host)
{
    RECT rect{};
    GetClientRect(host, &rect);
    // Grows the client area outwards, so the browser's edge falls outside what the host shows.
    // With a two-pixel edge and no other frame, 0, 0, 200, 120 becomes -2, -2, 202, 122.
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(browserWindow(host), GWL_STYLE)), FALSE,
                       WS_EX_CLIENTEDGE);
    return rect;
}

RECT HtmlControlTest::rectangleInHost(HWND host)
{
    RECT rect{};
    GetWindowRect(browserWindow(host), &rect);
    // The two points are the rectangle's corners, turned from screen into host client coordinates.
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void HtmlControlTest::expectSameRectangle(RECT const& actual, RECT const& expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

WatchedHtmlControl HtmlControlTest::watch(std::shared_ptr<zuq::ui::HtmlControl> const& control, HWND host)
{
    WatchedHtmlControl watched{control, host, browserOf(host), {}};
    if (watched.browser != nullptr)
    {
        // Paired with the final Release in expectAllFreed. Without a browser the events stay
        // empty, which callers must check first.
        watched.browser->AddRef();
        watched.events = ComPtr<BrowserEvents>(BrowserEvents::connect(*watched.browser));
    }
    return watched;
}

void HtmlControlTest::expectAllFreed(WatchedHtmlControl const& watched)
{
    EXPECT_TRUE(watched.control.expired()) << "no ownership cycle outlives the window";
    EXPECT_FALSE(IsWindow(watched.host));
    EXPECT_EQ(CWnd::GetControlSiteCount(), 0u);
    // A navigation under way lets the browser go a little later; then the
    // test's reference is the last one, and the browser lets its event sink
    // go with it.
    EXPECT_TRUE(waitFor(
        [&]
        {
            // The count can only be read from Release, so a reference is added and dropped. If one
            // other holder remained, this would give 2.
            watched.browser->AddRef();
            return watched.browser->Release() == 1;
        }))
        << "only the test holds the browser";
    // Gives up the reference taken by watch. The pointer is dead afterwards, so this function can
    // run only once for each watched control.
    EXPECT_EQ(watched.browser->Release(), 0u);
    EXPECT_TRUE(waitFor([&] { return watched.events->references() == 1; }));
}

} // namespace zuq::test
