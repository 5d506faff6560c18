/*
 * Hosts one ActiveX control in place and answers the calls it makes back to its container.
 * createControl makes the object, gives it this site and activates it, and the control may already
 * call back during those steps. m_position is the shared record of the control's rectangle:
 * createControl, moveControl and OnPosRectChange write it, and GetWindowContext reports it. Site
 * and control hold references to each other, so destroyControl must break that cycle before the
 * site's count can reach zero.
 */
#include "Mfc/Ole/OleControlSite.h"

#include "Mfc/Support/FaultGuard.h"

#include <atomic>
#include <utility>

namespace
{

std::atomic<std::size_t> s_liveSites{0};

// Storing the typed pointer keeps exactly the base the caller cast to, which matters because each
// interface base of the site has its own address.
template<typename Interface> HRESULT handOut(Interface* pointer, void** object)
{
    pointer->AddRef();
    *object = pointer;
    return S_OK;
}

} // namespace

// The count starts at 1, so the creator already holds a reference and gives it up with Release;
// the private destructor rules out a plain delete from outside.
COleControlSite::COleControlSite(HWND container)
    : m_container(container)
{
    ++s_liveSites;
}

COleControlSite::~COleControlSite()
{
    --s_liveSites;
}

std::size_t COleControlSite::liveCount()
{
    return s_liveSites;
}

HRESULT COleControlSite::createControl(REFCLSID clsid, RECT const& rect)
{
    // Stored before activation because the control can ask for it through GetWindowContext while
    // DoVerb runs.
    m_position = rect;
    HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                      reinterpret_cast<void**>(m_object.ReleaseAndGetAddressOf()));
    if (FAILED(result))
        return result;
    DWORD status = 0;
    // status starts at 0, so a control that leaves it unset gets its site after InitNew.
    m_object->GetMiscStatus(DVASPECT_CONTENT, &status);
    // Some controls read ambient state while they initialise: they ask for
    // the site before InitNew.
    bool const siteFirst = (status & OLEMISC_SETCLIENTSITEFIRST) != 0;
    if (siteFirst)
        m_object->SetClientSite(this);
    Microsoft::WRL::ComPtr<IPersistStreamInit> persist;
    if (SUCCEEDED(m_object.As(&persist)))
        persist->InitNew();
    if (!siteFirst)
        m_object->SetClientSite(this);

    result = m_object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, m_container, &m_position);
    if (SUCCEEDED(result))
        result = m_object.As(&m_inPlaceObject);
    if (SUCCEEDED(result))
        result = m_inPlaceObject->GetWindow(&m_controlWindow);
    // Activation without a real window counts as failure, since moveControl and controlWindow
    // depend on one.
    if (SUCCEEDED(result) && IsWindow(m_controlWindow) == FALSE)
        result = E_FAIL;
    if (FAILED(result))
        destroyControl();
    return result;
}

void COleControlSite::destroyControl()
{
    // Keeps this site alive while the control lets go of it.
    Microsoft::WRL::ComPtr<COleControlSite> const self(this);
    if (m_inPlaceObject)
        m_inPlaceObject->InPlaceDeactivate();
    if (m_object)
    {
        // Closing comes before the site is withdrawn, so the control can still reach its container
        // while it shuts down.
        m_object->Close(OLECLOSE_NOSAVE);
        m_object->SetClientSite(nullptr);
    }
    m_inPlaceObject.Reset();
    m_object.Reset();
    // The member is cleared before the window is destroyed, and IsWindow skips a window that the
    // control has already destroyed itself.
    if (HWND const window = std::exchange(m_controlWindow, nullptr); IsWindow(window) != FALSE)
        ::DestroyWindow(window);
}

BOOL COleControlSite::moveControl(HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    // The position is updated before the size, which is measured from the new corner. From {10,
    // 20, 110, 70}, moving to (30, 25) gives {30, 25, 130, 75}, and a size of 200 by 40 then gives
    // {30, 25, 230, 65}.
    if ((flags & SWP_NOMOVE) == 0)
        OffsetRect(&m_position, x - m_position.left, y - m_position.top);
    if ((flags & SWP_NOSIZE) == 0)
    {
        m_position.right = m_position.left + width;
        m_position.bottom = m_position.top + height;
    }
    // An in-place control places its window itself when it is told its
    // rectangles; a window moved behind its back keeps its old layout.
    if (m_inPlaceObject)
        m_inPlaceObject->SetObjectRects(&m_position, &m_position);
    return ::SetWindowPos(m_controlWindow, insertAfter, m_position.left, m_position.top,
                          m_position.right - m_position.left, m_position.bottom - m_position.top, flags);
}

STDMETHODIMP COleControlSite::QueryInterface(REFIID iid, void** object)
{
    return zuq::mfc::guardWindowsCall(E_UNEXPECTED,
                                      [&]() -> HRESULT
                                      {
                                          if (object == nullptr)
                                              return E_POINTER;
                                          *object = nullptr;
                                          // IUnknown is answered through the same base each time,
                                          // as COM identity requires: two interfaces belong to one
                                          // object when their IUnknown pointers match.
                                          if (iid == IID_IUnknown || iid == IID_IOleClientSite)
                                              return handOut(static_cast<IOleClientSite*>(this), object);
                                          if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
                                              return handOut(static_cast<IOleInPlaceSite*>(this), object);
                                          if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
                                              return handOut(static_cast<IOleInPlaceFrame*>(this), object);
                                          return E_NOINTERFACE;
                                      });
}

STDMETHODIMP_(ULONG) COleControlSite::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) COleControlSite::Release()
{
    // The count is kept in a local because no member may be read after the delete.
    LONG const left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP COleControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    // Cleared although the call fails, so that the caller is not left with a garbage pointer.
    if (moniker != nullptr)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP COleControlSite::GetContainer(IOleContainer** container)
{
    if (container != nullptr)
        *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP COleControlSite::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = m_container;
    return S_OK;
}

STDMETHODIMP COleControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo)
{
    return zuq::mfc::guardWindowsCall(E_UNEXPECTED,
                                      [&]() -> HRESULT
                                      {
                                          if (frame == nullptr || document == nullptr ||
                                              position == nullptr || clip == nullptr || frameInfo == nullptr)
                                              return E_POINTER;
                                          // The caller receives a counted frame pointer and must
                                          // release it. The null document tells it that the frame
                                          // window is also the document window.
                                          AddRef();
                                          *frame = this;
                                          *document = nullptr;
                                          *position = m_position;
                                          *clip = m_position;
                                          // The caller sets cb; the rest is ours.
                                          frameInfo->fMDIApp = FALSE;
                                          frameInfo->hwndFrame = m_container;
                                          frameInfo->haccel = nullptr;
                                          frameInfo->cAccelEntries = 0;
                                          return S_OK;
                                      });
}

STDMETHODIMP COleControlSite::OnPosRectChange(RECT const* position)
{
    return zuq::mfc::guardWindowsCall(E_UNEXPECTED,
                                      [&]() -> HRESULT
                                      {
                                          if (position == nullptr)
                                              return E_POINTER;
                                          m_position = *position;
                                          // The control only requests the change; the container
                                          // confirms it with SetObjectRects. Until createControl
                                          // has obtained m_inPlaceObject, only the record changes.
                                          if (m_inPlaceObject)
                                              m_inPlaceObject->SetObjectRects(&m_position, &m_position);
                                          return S_OK;
                                      });
}
