#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include <string>
#include <vector>

namespace zuq::test
{

// A sink of the web browser's events (DWebBrowserEvents2) that keeps the URL
// of every BeforeNavigate2. Reference counted; made with one reference.
class BrowserEvents final : public IDispatch
{
public:
    // Connects a new sink to `browser`; null when the browser has no such
    // connection point. The caller holds the one reference; the sink holds
    // none on the browser, so that it does not keep the browser alive.
    static BrowserEvents* connect(IUnknown& browser);
    void disconnect(IUnknown& browser);

    std::vector<std::wstring> const& navigations() const { return m_navigations; }
    ULONG references() const { return static_cast<ULONG>(m_references); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

private:
    BrowserEvents() = default;
    ~BrowserEvents() = default;

    LONG m_references = 1;
    DWORD m_cookie = 0;
    std::vector<std::wstring> m_navigations;
};

} // namespace zuq::test
