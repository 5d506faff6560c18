#include "Mfc/Window/Wnd.h"

#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/Window/WndMap.h"
#include "Mfc/Window/WndProcedure.h"

using zuq::mfc::WndMap;

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_controlSite)
        DestroyWindow();
    // Derived parts are gone: a window destroyed here sees only this class.
    if (m_hWnd != nullptr && m_ownsWindow)
        DestroyWindow();
    if (m_hWnd != nullptr)
        Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (CWnd* permanent = FromHandlePermanent(hwnd))
        return permanent;
    if (hwnd == nullptr || IsWindow(hwnd) == FALSE)
        return nullptr;
    CWnd* temporary = WndMap::temporaries().find(hwnd, [] { return std::make_unique<CWnd>(); });
    // A caller may have detached or destroyed through it; it names `hwnd`.
    temporary->m_hWnd = hwnd;
    return temporary;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    return hwnd == nullptr ? nullptr : WndMap::findPermanent(hwnd);
}

std::size_t CWnd::GetTemporaryObjectCount()
{
    return WndMap::temporaries().size();
}

BOOL CWnd::Attach(HWND hwnd)
{
    if (m_hWnd != nullptr || IsWindow(hwnd) == FALSE || !WndMap::addPermanent(hwnd, this))
        return FALSE;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND const hwnd = m_hWnd;
    if (m_previousProcedure != nullptr)
        WndProcedure::unsubclass(*this);
    else
        WndProcedure::release(*this);
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    return WndProcedure::subclass(*this, hwnd) ? TRUE : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (m_previousProcedure == nullptr)
        return nullptr;
    return Detach();
}

BOOL CWnd::DestroyWindow()
{
    if (m_controlSite)
        return destroyControl();
    if (m_hWnd == nullptr)
        return FALSE;
    HWND const hwnd = m_hWnd;
    bool const subclassed = m_previousProcedure != nullptr;
    BOOL const destroyed = ::DestroyWindow(hwnd);
    // A subclassed object was released at WM_NCDESTROY (and may be gone);
    // an attached one never saw that message.
    if (destroyed && !subclassed)
        Detach();
    return destroyed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_previousProcedure != nullptr)
        return CallWindowProcW(m_previousProcedure, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font == nullptr ? nullptr : font->m_hObject), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

std::wstring CWnd::GetWindowText() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    int const length = ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    return text;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}
