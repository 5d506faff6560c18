#pragma once

#include "Mfc/Export.h"

#include <windows.h>

// A GDI object (pen, brush, font ...) and its owner: an object made by a
// Create function or handed over with Attach is deleted with the wrapper.
// FromHandle answers a temporary wrapper that never deletes its handle; it
// may be used while the handle lives. Stock objects are never deleted.
class ZUQ_MFC_API CGdiObject
{
public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    CGdiObject(CGdiObject const&) = delete;
    CGdiObject& operator=(CGdiObject const&) = delete;
    virtual ~CGdiObject();

    static CGdiObject* FromHandle(HGDIOBJ handle);

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership of `handle`; fails when this object already holds one.
    BOOL Attach(HGDIOBJ handle);
    // Gives the handle up without deleting it.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, void* buffer) const;

protected:
    // The object was created or attached here, so that it is deleted here.
    bool m_owned = false;

    BOOL takeCreated(HGDIOBJ handle);
    void lendHandle(HGDIOBJ handle);

    template<typename Wrapper> friend Wrapper* temporaryGdiObject(HGDIOBJ handle);
};

class ZUQ_MFC_API CPen : public CGdiObject
{
public:
    CPen() = default;
    // Throws std::runtime_error when GDI cannot make the pen.
    CPen(int style, int width, COLORREF colour);
    ~CPen() override;

    static CPen* FromHandle(HPEN handle);
    BOOL CreatePen(int style, int width, COLORREF colour);
    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
};

class ZUQ_MFC_API CBrush : public CGdiObject
{
public:
    CBrush() = default;
    // A solid brush; throws std::runtime_error when GDI cannot make it.
    explicit CBrush(COLORREF colour);
    ~CBrush() override;

    static CBrush* FromHandle(HBRUSH handle);
    BOOL CreateSolidBrush(COLORREF colour);
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
};

class ZUQ_MFC_API CFont : public CGdiObject
{
public:
    CFont() = default;
    ~CFont() override;

    static CFont* FromHandle(HFONT handle);
    BOOL CreateFontIndirect(LOGFONTW const* logFont);
    // Answers 0 without a font.
    int GetLogFont(LOGFONTW* logFont) const;
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
};
