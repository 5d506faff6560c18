#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"

#include <windows.h>
#include <ole2.h>

#include <cstddef>
#include <memory>
#include <string>

// <windowsx.h> defines SubclassWindow as a macro; the member must win.
#ifdef SubclassWindow
#undef SubclassWindow
#endif

class CFont;
class CFile;
class COleControlSite;
// Declared for Create's signature; the layer makes no use of it.
class CCreateContext;

// A C++ object over one HWND.
//
// A permanent object is one that Attach, SubclassWindow or Create tied to its
// window; FromHandlePermanent finds it, and so does FromHandle, which answers
// a temporary object for any other window. A temporary object belongs to the
// layer: it may be used while its window lives, never deleted or kept.
//
// SubclassWindow puts this object's procedure on top of whatever procedure
// the window has then, and DefWindowProc calls the one it replaced; the
// window's GWLP_USERDATA is left alone. UnsubclassWindow, Detach and the
// destructor take the object out again; when another procedure has been
// installed on top of ours meanwhile, ours stays in the chain and only
// passes messages on. A subclassed window that is destroyed releases its
// object after WM_NCDESTROY and calls PostNcDestroy.
//
// The destructor destroys the window only when this object created it;
// an attached or subclassed window is given back alive.
//
// No application object or message loop is needed. UI thread only.
class ZUQ_MFC_API CWnd
{
public:
    HWND m_hWnd = nullptr;

    CWnd();
    CWnd(CWnd const&) = delete;
    CWnd& operator=(CWnd const&) = delete;
    virtual ~CWnd();

    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    // How many temporary objects the layer holds (for checks of its bound).
    static std::size_t GetTemporaryObjectCount();

    operator HWND() const { return m_hWnd; }

    // Ties this object to `hwnd` without subclassing; fails when either is
    // already tied.
    BOOL Attach(HWND hwnd);
    HWND Detach();
    BOOL SubclassWindow(HWND hwnd);
    // Gives the window back with the procedure it had before (see above).
    HWND UnsubclassWindow();

    // Creates the window already subclassed by this object, so that it sees
    // WM_NCCREATE and WM_CREATE. A null class name uses the layer's own
    // plain class. The object then owns the window.
    BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, RECT const& rect,
                  CWnd* parent, UINT id, LPVOID parameter = nullptr);
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, RECT const& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);
    virtual BOOL DestroyWindow();

    // ActiveX controls (after AfxEnableControlContainer): creates the
    // control of `clsid` and activates it in place in `parent` at `rect`
    // (parent client coordinates). This object then stands for the control's
    // window (attached, not subclassed); DestroyWindow closes the control and
    // releases it. Persisted state, storage and licence keys are not
    // supported: give none. FALSE, with nothing left behind, on failure.
    BOOL CreateControl(REFCLSID clsid, LPCWSTR windowName, DWORD style, RECT const& rect, CWnd* parent,
                       UINT id, CFile* persist = nullptr, BOOL storage = FALSE, BSTR licenceKey = nullptr);
    // The hosted control's IUnknown, not AddRef'd; null without a control.
    IUnknown* GetControlUnknown() const;
    // How many control sites live (for checks that none is leaked).
    static std::size_t GetControlSiteCount();

    // The object's view of a message; the default passes it on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The procedure that was in place before this object subclassed the
    // window, or DefWindowProcW when it is not subclassed.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The answers are temporary objects unless the window has a permanent one;
    // null when there is no such window.
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    BOOL RedrawWindow(RECT const* update, HRGN region, UINT flags)
    {
        return ::RedrawWindow(m_hWnd, update, region, flags);
    }
    // A hosted control is told its new rectangles as well.
    BOOL SetWindowPos(CWnd const* insertAfter, int x, int y, int width, int height, UINT flags);
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    // WM_SETFONT; the font must outlive its use by the window.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    // The window's font (WM_GETFONT) as a temporary object; null for the
    // system font.
    CFont* GetFont() const;
    std::wstring GetWindowText() const;
    void SetWindowText(std::wstring const& text) { ::SetWindowTextW(m_hWnd, text.c_str()); }

protected:
    // Called once this object has subclassed its window (SubclassWindow, or
    // Create before the first message), so that a kind of window can adjust
    // the window's styles to itself.
    virtual void PreSubclassWindow();
    // Called after the window of a subclassed object is gone (the object is
    // already released). An object may delete itself here.
    virtual void PostNcDestroy();

private:
    friend struct WndProcedure;

    BOOL destroyControl();

    struct ControlSiteRelease
    {
        void operator()(COleControlSite* site) const;
    };

    WNDPROC m_previousProcedure = nullptr;
    bool m_ownsWindow = false;
    std::unique_ptr<COleControlSite, ControlSiteRelease> m_controlSite;
};
