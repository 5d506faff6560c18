#pragma once

#include "Mfc/Window/Wnd.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Geometry.h"

#include <exdisp.h>

#include <functional>
#include <memory>
#include <string_view>

namespace zuq::platform::windows
{

// The MFC window of an HTML control: a host window (a Win32 list box that
// this object subclasses) with the system's web browser hosted in place
// inside it, always filling the host's client area.
class ZUQ_PLATFORM_API HtmlControlImpl : public CWnd
{
public:
    // The control id of the browser's window inside the host.
    static constexpr UINT s_browserId = 0xE900;

    HtmlControlImpl();
    HtmlControlImpl(HtmlControlImpl const&) = delete;
    HtmlControlImpl& operator=(HtmlControlImpl const&) = delete;
    ~HtmlControlImpl() override;

    // Makes the host window and the browser under `parent` (may be null) at
    // `placement` (parent client coordinates, pixels). The handle carries
    // the new object; it holds a null HWND when the browser could not be
    // made (the host window is then destroyed again).
    static std::unique_ptr<WindowHandle> create(DWORD style, zuq::ui::WindowPlacement const* placement,
                                                CWnd* parent, UINT id);
    // The class name is not used: the host is always a list box.
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, RECT const& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;

    // Opens `url` (UTF-8); nothing happens without a browser.
    void navigate(std::string_view url);
    bool hasBrowser() const { return static_cast<bool>(m_browser); }

    // Called once the host window is gone (after WM_NCDESTROY). The handler
    // may delete this object.
    void setWindowGoneHandler(std::function<void()> handler) { m_windowGone = std::move(handler); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void onSize();
    void closeBrowser();

    // The site's window is the browser's window.
    CWnd m_browserSite;
    ComPtr<IWebBrowser2> m_browser;
    std::function<void()> m_windowGone;
};

// The handle that the class map's creator answers for an HTML control: it
// owns the MFC object until HtmlControl::attach takes it over.
class ZUQ_PLATFORM_API HtmlControlWindowHandle : public WindowHandle
{
public:
    HtmlControlWindowHandle(HWND host, std::unique_ptr<HtmlControlImpl> impl);
    ~HtmlControlWindowHandle() override;

    zuq::ui::WindowClass getWindowClass() const override;
    // Hands the MFC object over; null when it was taken already.
    std::unique_ptr<HtmlControlImpl> takeImpl() const;

private:
    // Taken out through the const handle that attach receives.
    mutable std::unique_ptr<HtmlControlImpl> m_impl;
};

} // namespace zuq::platform::windows
