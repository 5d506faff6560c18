#pragma once

#include "BrowserEvents.h"
#include "ControlsFixture.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Ui/Controls/HtmlControl.h"

#include <memory>
#include <vector>

namespace zuq::test
{

// The WebBrowser control's class.
extern CLSID const s_webBrowserClass;

// What a teardown must free: the control, its host window and the browser,
// of which the test keeps one reference of its own.
struct WatchedHtmlControl
{
    std::weak_ptr<zuq::ui::HtmlControl> control;
    HWND host = nullptr;
    IUnknown* browser = nullptr;
    zuq::platform::windows::ComPtr<BrowserEvents> events;
};

// HTML controls in the controls' dialog. Skips when the system's web
// browser object cannot be created at all.
class HtmlControlTest : public ControlsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Made through the factory's class map, as a host does; kept until the
    // test ends. Null when the factory could not make it.
    std::shared_ptr<zuq::ui::HtmlControl> createHtml(zuq::ui::WindowPlacement const& placement, int id = 120);
    // Lets the test's own reference go; the control must hold none.
    void forget(std::shared_ptr<zuq::ui::HtmlControl>& control);

    static HWND hostOf(zuq::ui::HtmlControl& control);
    static HWND browserWindow(HWND host);
    // The browser's IUnknown, through the MFC object of its window.
    static IUnknown* browserOf(HWND host);
    // The host's client area enlarged by the browser's client edge.
    static RECT expectedBrowserRectangle(HWND host);
    static RECT rectangleInHost(HWND host);
    static void expectSameRectangle(RECT const& actual, RECT const& expected);
    // Takes a reference to the control's browser and connects to its events.
    static WatchedHtmlControl watch(std::shared_ptr<zuq::ui::HtmlControl> const& control, HWND host);
    static void expectAllFreed(WatchedHtmlControl const& watched);

private:
    std::vector<std::shared_ptr<zuq::ui::HtmlControl>> m_controls;
};

} // namespace zuq::test
