/*
 * Wraps device context handles and forwards drawing to GDI, with m_ownsMemoryDc recording whether
 * the handle must be deleted. Only CreateCompatibleDC sets that flag, so DeleteDC, which the base
 * destructor also runs, merely forgets a handle that came from Attach, FromHandle, GetDC or
 * BeginPaint. CClientDC and CPaintDC give their handle back in their own destructors and call
 * Detach so that the base finds nothing. The typed SelectObject overloads share one helper that
 * wraps the replaced object for selecting it back later.
 */
#include "Mfc/Gdi/Dc.h"

#include "Mfc/Support/TemporaryMap.h"
#include "Mfc/Window/Wnd.h"

#include <stdexcept>
#include <utility>

namespace
{

bool isLiveDc(HDC dc)
{
    return GetObjectType(dc) != 0;
}

// Callers name Wrapper explicitly because it could not be deduced from the lambdas they pass; with
// the type fixed, a lambda converts to the function pointer. A null or empty wrapper returns null
// before GDI is called, so the DC keeps its current object.
template<typename Wrapper> Wrapper* selectAndWrapOld(HDC dc, CGdiObject* object, Wrapper* (*wrap)(HGDIOBJ))
{
    if (object == nullptr || object->m_hObject == nullptr)
        return nullptr;
    HGDIOBJ const old = ::SelectObject(dc, object->m_hObject);
    // GDI reports a failed selection as null or, for a region, as HGDI_ERROR; neither is a handle
    // to wrap.
    return old == nullptr || old == HGDI_ERROR ? nullptr : wrap(old);
}

} // namespace

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC dc)
{
    if (dc == nullptr)
        return nullptr;
    static zuq::mfc::TemporaryMap<HDC, CDC> s_temporaries(isLiveDc);
    return s_temporaries.find(dc,
                              [dc]
                              {
                                  auto wrapper = std::make_unique<CDC>();
                                  // m_ownsMemoryDc stays false, so destroying the wrapper leaves
                                  // the DC alone.
                                  wrapper->m_hDC = dc;
                                  return wrapper;
                              });
}

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC != nullptr || dc == nullptr)
        return FALSE;
    m_hDC = dc;
    m_ownsMemoryDc = false;
    return TRUE;
}

HDC CDC::Detach()
{
    m_ownsMemoryDc = false;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* other)
{
    HDC const dc = ::CreateCompatibleDC(other == nullptr ? nullptr : other->m_hDC);
    if (dc == nullptr)
        return FALSE;
    // The old DC goes only after the new one exists: a failure keeps it, and `other` may be this
    // very object.
    DeleteDC();
    m_hDC = dc;
    m_ownsMemoryDc = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Both fields are reset before the delete, so a second call finds nothing. FALSE is also the
    // answer when a borrowed DC was merely let go.
    bool const owned = std::exchange(m_ownsMemoryDc, false);
    HDC const dc = std::exchange(m_hDC, nullptr);
    return owned && dc != nullptr ? ::DeleteDC(dc) : FALSE;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return selectAndWrapOld<CGdiObject>(m_hDC, object, CGdiObject::FromHandle);
}

CPen* CDC::SelectObject(CPen* pen)
{
    return selectAndWrapOld<CPen>(m_hDC, pen,
                                  [](HGDIOBJ old) { return CPen::FromHandle(static_cast<HPEN>(old)); });
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return selectAndWrapOld<CBrush>(m_hDC, brush,
                                    [](HGDIOBJ old) { return CBrush::FromHandle(static_cast<HBRUSH>(old)); });
}

CFont* CDC::SelectObject(CFont* font)
{
    return selectAndWrapOld<CFont>(m_hDC, font,
                                   [](HGDIOBJ old) { return CFont::FromHandle(static_cast<HFONT>(old)); });
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_hDC, object);
}

void CDC::FillRect(RECT const* rect, CBrush* brush)
{
    if (rect != nullptr && brush != nullptr)
        ::FillRect(m_hDC, rect, *brush);
}

void CDC::FillSolidRect(RECT const* rect, COLORREF colour)
{
    // The background colour fills an opaque text run with no text: no brush
    // is made, and the DC's colour is set back afterwards.
    if (rect == nullptr)
        return;
    COLORREF const previous = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, width, height, source == nullptr ? nullptr : source->m_hDC, sourceX, sourceY,
                    rop);
}

int CDC::DrawText(std::wstring_view text, RECT* rect, UINT format)
{
    // The length is passed because a string_view need not end in a null character.
    return ::DrawTextW(m_hDC, text.data(), static_cast<int>(text.size()), rect, format);
}

CSize CDC::GetTextExtent(std::wstring_view text) const
{
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text.data(), static_cast<int>(text.size()), &size);
    return CSize(size);
}

CClientDC::CClientDC(CWnd* window)
    : m_hWnd(window == nullptr ? nullptr : window->m_hWnd)
{
    // A null window yields the screen's DC. If the constructor throws, ~CClientDC does not run, so
    // no release is attempted.
    m_hDC = ::GetDC(m_hWnd);
    if (m_hDC == nullptr)
        throw std::runtime_error("The window gave no device context.");
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CPaintDC::CPaintDC(CWnd* window)
    : m_hWnd(window == nullptr ? nullptr : window->m_hWnd)
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
    if (m_hDC == nullptr)
        throw std::runtime_error("Painting could not begin.");
}

CPaintDC::~CPaintDC()
{
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
