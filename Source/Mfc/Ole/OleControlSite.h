#pragma once

#include <ole2.h>
#include <ocidl.h>
#include <wrl/client.h>

#include <cstddef>

// The container's side of one ActiveX control that a window hosts in place:
// its client site, in-place site and in-place frame. The control is created
// and activated in place inside the container window; the window it makes
// is the control's window.
//
// Reference counted: the hosting CWnd holds one reference, the control the
// others it takes. destroyControl closes the control and releases every
// interface of it, so that the control lets the site go as well.
// UI thread only; the control is used from the thread that created it.
class COleControlSite final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame
{
public:
    explicit COleControlSite(HWND container);
    COleControlSite(COleControlSite const&) = delete;
    COleControlSite& operator=(COleControlSite const&) = delete;

    // Creates the control of `clsid` and activates it in place at `rect`
    // (container client coordinates). On failure the site holds no control.
    HRESULT createControl(REFCLSID clsid, RECT const& rect);
    // Deactivates and closes the control and releases it; its window, when
    // the control left it, is destroyed.
    void destroyControl();
    // Moves the control's window; the control is told its new rectangles.
    BOOL moveControl(HWND insertAfter, int x, int y, int width, int height, UINT flags);

    HWND controlWindow() const { return m_controlWindow; }
    // Not AddRef'd; null without a control.
    IUnknown* controlUnknown() const { return m_object.Get(); }

    // How many sites live in the process (for checks that none is leaked).
    static std::size_t liveCount();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP GetContainer(IOleContainer** container) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (of the in-place site and of the frame)
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                  RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(RECT const* position) override;

    // IOleInPlaceUIWindow: there are no tool bars to make room for.
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(BORDERWIDTHS const*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(BORDERWIDTHS const*) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

    // IOleInPlaceFrame: no menus, status bar or accelerators of our own.
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    ~COleControlSite();

    LONG m_references = 1;
    HWND m_container;
    RECT m_position{};
    Microsoft::WRL::ComPtr<IOleObject> m_object;
    Microsoft::WRL::ComPtr<IOleInPlaceObject> m_inPlaceObject;
    HWND m_controlWindow = nullptr;
};
