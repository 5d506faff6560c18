#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/ScopeGuard.h"
#include "Mfc/Ole/ControlContainer.h"

namespace zuq::platform::windows
{
namespace
{

// The WebBrowser control and its automation interface.
constexpr CLSID s_webBrowserClass = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
constexpr IID s_webBrowserInterface = {
    0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};

RECT clientRectangle(HWND hwnd)
{
    RECT rect{};
    GetClientRect(hwnd, &rect);
    return rect;
}

} // namespace

HtmlControlImpl::HtmlControlImpl() = default;

HtmlControlImpl::~HtmlControlImpl()
{
    // The browser goes before its host: the interface first, then the site.
    closeBrowser();
}

std::unique_ptr<WindowHandle> HtmlControlImpl::create(DWORD style, zuq::ui::WindowPlacement const* placement,
                                                      CWnd* parent, UINT id)
{
    if (parent != nullptr && zuq::assert::Assert::isEnabled())
        zuq::assert::check(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) == nullptr,
                           "Control already exists.");
    auto impl = std::make_unique<HtmlControlImpl>();
    RECT rect{};
    if (placement != nullptr)
        rect = {placement->x, placement->y, placement->x + static_cast<LONG>(placement->width),
                placement->y + static_cast<LONG>(placement->height)};
    impl->Create(nullptr, nullptr, style, rect, parent, id);
    HWND const host = impl->m_hWnd;
    return std::make_unique<HtmlControlWindowHandle>(host, std::move(impl));
}

BOOL HtmlControlImpl::Create(LPCWSTR, LPCWSTR windowName, DWORD style, RECT const& rect, CWnd* parent,
                             UINT id, CCreateContext*)
{
    {
        CWnd listBox;
        // A list box shortens itself to whole rows unless told not to; the
        // host keeps the size it is given.
        if (!listBox.CreateEx(0, L"LISTBOX", windowName, style | LBS_NOINTEGRALHEIGHT, rect, parent, id))
            return FALSE;
        HWND const host = listBox.Detach();
        if (!SubclassWindow(host))
        {
            ::DestroyWindow(host);
            return FALSE;
        }
    }
    AfxEnableControlContainer();
    // The browser is a child of the host: it starts in the host's client
    // area, wherever the host stands in its parent.
    bool const created = m_browserSite.CreateControl(s_webBrowserClass, windowName, style,
                                                     clientRectangle(m_hWnd), this, s_browserId) != FALSE;
    if (created)
    {
        IUnknown* const control = m_browserSite.GetControlUnknown();
        if (control != nullptr && SUCCEEDED(control->QueryInterface(
                                      s_webBrowserInterface, reinterpret_cast<void**>(m_browser.put()))))
        {
            onSize();
            return TRUE;
        }
        m_browser.reset();
        m_browserSite.DestroyWindow();
    }
    DestroyWindow();
    return FALSE;
}

void HtmlControlImpl::navigate(std::string_view url)
{
    if (!m_browser)
        return;
    std::wstring const wide = zuq::str::toUtf16(url);
    UniqueBstr const address(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
    if (!address)
        return;
    VARIANT flags, targetFrame, postData, headers;
    for (VARIANT* variant : {&flags, &targetFrame, &postData, &headers})
        VariantInit(variant);
    zuq::ScopeGuard const clear(
        [&]
        {
            for (VARIANT* variant : {&flags, &targetFrame, &postData, &headers})
                VariantClear(variant);
        });
    flags.vt = VT_I4;
    flags.lVal = 0;
    targetFrame.vt = VT_BSTR;
    targetFrame.bstrVal = nullptr;
    headers.vt = VT_BSTR;
    headers.bstrVal = nullptr;
    // The browser reports how navigating went through its events.
    m_browser->Navigate(address.get(), &flags, &targetFrame, &postData, &headers);
}

LRESULT HtmlControlImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
    {
        LRESULT const result = DefWindowProc(message, wParam, lParam);
        onSize();
        return result;
    }
    // The children still live: the browser is closed before its window is
    // destroyed with the host's.
    case WM_DESTROY: closeBrowser(); return DefWindowProc(message, wParam, lParam);
    default: return DefWindowProc(message, wParam, lParam);
    }
}

void HtmlControlImpl::PostNcDestroy()
{
    // The handler may delete this object: nothing of it is used afterwards.
    if (auto const handler = std::exchange(m_windowGone, nullptr))
        handler();
}

void HtmlControlImpl::onSize()
{
    if (m_browserSite.m_hWnd == nullptr)
        return;
    // The browser's client edge lies just outside the host's client area.
    RECT rect = clientRectangle(m_hWnd);
    AdjustWindowRectEx(&rect, m_browserSite.GetStyle(), FALSE, WS_EX_CLIENTEDGE);
    m_browserSite.SetWindowPos(this, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                               SWP_NOACTIVATE);
    m_browserSite.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void HtmlControlImpl::closeBrowser()
{
    m_browser.reset();
    m_browserSite.DestroyWindow();
}

HtmlControlWindowHandle::HtmlControlWindowHandle(HWND host, std::unique_ptr<HtmlControlImpl> impl)
    : WindowHandle(host)
    , m_impl(std::move(impl))
{
}

HtmlControlWindowHandle::~HtmlControlWindowHandle() = default;

zuq::ui::WindowClass HtmlControlWindowHandle::getWindowClass() const
{
    return zuq::ui::WindowClass::htmlControl;
}

std::unique_ptr<HtmlControlImpl> HtmlControlWindowHandle::takeImpl() const
{
    return std::move(m_impl);
}

} // namespace zuq::platform::windows
