#include "BrowserEvents.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <utility>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::ComPtr;

constexpr IID s_webBrowserEvents = {
    0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};
constexpr DISPID s_beforeNavigate2 = 250;

// The URL argument of BeforeNavigate2 (the second of seven; arguments come
// in reverse order), a reference to a variant holding a string.
std::wstring urlArgument(DISPPARAMS const& parameters)
{
    constexpr UINT count = 7, urlPosition = 1;
    if (parameters.cArgs != count)
        return {};
    VARIANT const& argument = parameters.rgvarg[count - 1 - urlPosition];
    VARIANT const* url = argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : &argument;
    if (url == nullptr || url->vt != VT_BSTR || url->bstrVal == nullptr)
        return {};
    return std::wstring(url->bstrVal, SysStringLen(url->bstrVal));
}

// The events' connection point of `browser`; it holds the browser alive.
ComPtr<IConnectionPoint> findEventsPoint(IUnknown& browser)
{
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> point;
    if (SUCCEEDED(
            browser.QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container.put()))))
        container->FindConnectionPoint(s_webBrowserEvents, point.put());
    return point;
}

} // namespace

BrowserEvents* BrowserEvents::connect(IUnknown& browser)
{
    auto const point = findEventsPoint(browser);
    if (!point)
        return nullptr;
    auto* sink = new BrowserEvents;
    if (FAILED(point->Advise(static_cast<IDispatch*>(sink), &sink->m_cookie)))
    {
        sink->Release();
        return nullptr;
    }
    return sink;
}

void BrowserEvents::disconnect(IUnknown& browser)
{
    if (auto const point = findEventsPoint(browser); point && m_cookie != 0)
        point->Unadvise(std::exchange(m_cookie, 0));
}

STDMETHODIMP BrowserEvents::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != s_webBrowserEvents)
        return E_NOINTERFACE;
    AddRef();
    *object = static_cast<IDispatch*>(this);
    return S_OK;
}

STDMETHODIMP_(ULONG) BrowserEvents::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) BrowserEvents::Release()
{
    LONG const left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP BrowserEvents::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP BrowserEvents::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                   EXCEPINFO*, UINT*)
{
    return zuq::platform::windows::guardCall(E_UNEXPECTED,
                                             [&]() -> HRESULT
                                             {
                                                 if (id == s_beforeNavigate2 && parameters != nullptr)
                                                     m_navigations.push_back(urlArgument(*parameters));
                                                 return S_OK;
                                             });
}

} // namespace zuq::test
