/*
 * Ties the lifetime of a GDI handle to a wrapper object through m_owned. Handles that are created
 * or attached are deleted with the wrapper, while those lent by FromHandle are only dropped. Each
 * Create method passes its new handle, possibly null, to takeCreated, which replaces the previous
 * object only on success. The constructors that create at once turn a failure into an exception.
 */
#include "Mfc/Gdi/GdiObject.h"

#include "Mfc/Support/TemporaryMap.h"

#include <stdexcept>
#include <utility>

namespace
{

bool isLiveGdiObject(HGDIOBJ handle)
{
    return GetObjectType(handle) != 0;
}

} // namespace

// One map of temporaries per wrapper class, defined here so that the host
// and this library share it.
template<typename Wrapper> Wrapper* temporaryGdiObject(HGDIOBJ handle)
{
    if (handle == nullptr)
        return nullptr;
    // Each instantiation has its own static map, so one handle asked for as CGdiObject and as CPen
    // gives two separate wrappers.
    static zuq::mfc::TemporaryMap<HGDIOBJ, Wrapper> s_temporaries(isLiveGdiObject);
    return s_temporaries.find(handle,
                              [handle]
                              {
                                  auto wrapper = std::make_unique<Wrapper>();
                                  wrapper->lendHandle(handle);
                                  return wrapper;
                              });
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    return temporaryGdiObject<CGdiObject>(handle);
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (m_hObject != nullptr || handle == nullptr)
        return FALSE;
    m_hObject = handle;
    m_owned = true;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    m_owned = false;
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Both fields are emptied before GDI is called, so the wrapper can be reused whatever the
    // result. A lent handle is just let go, which counts as success.
    HGDIOBJ const handle = std::exchange(m_hObject, nullptr);
    bool const owned = std::exchange(m_owned, false);
    return owned ? ::DeleteObject(handle) : TRUE;
}

int CGdiObject::GetObject(int size, void* buffer) const
{
    return m_hObject == nullptr ? 0 : ::GetObjectW(m_hObject, size, buffer);
}

BOOL CGdiObject::takeCreated(HGDIOBJ handle)
{
    if (handle == nullptr)
        return FALSE;
    // Attach refuses while a handle is held, so the old object must go first.
    DeleteObject();
    return Attach(handle);
}

// Meant for a fresh wrapper: a handle already held would be overwritten without being deleted.
void CGdiObject::lendHandle(HGDIOBJ handle)
{
    m_hObject = handle;
    m_owned = false;
}

CPen::CPen(int style, int width, COLORREF colour)
{
    if (!CreatePen(style, width, colour))
        throw std::runtime_error("The pen could not be created.");
}

CPen::~CPen() = default;

CPen* CPen::FromHandle(HPEN handle)
{
    return temporaryGdiObject<CPen>(handle);
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    return takeCreated(::CreatePen(style, width, colour));
}

CBrush::CBrush(COLORREF colour)
{
    if (!CreateSolidBrush(colour))
        throw std::runtime_error("The brush could not be created.");
}

CBrush::~CBrush() = default;

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    return temporaryGdiObject<CBrush>(handle);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    return takeCreated(::CreateSolidBrush(colour));
}

CFont::~CFont() = default;

CFont* CFont::FromHandle(HFONT handle)
{
    return temporaryGdiObject<CFont>(handle);
}

BOOL CFont::CreateFontIndirect(LOGFONTW const* logFont)
{
    return logFont == nullptr ? FALSE : takeCreated(::CreateFontIndirectW(logFont));
}

int CFont::GetLogFont(LOGFONTW* logFont) const
{
    // The answer is the number of bytes stored, or 0 when there was nothing to fill or read.
    return logFont == nullptr ? 0 : GetObject(sizeof(LOGFONTW), logFont);
}
