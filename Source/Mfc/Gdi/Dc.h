#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/Gdi/Geometry.h"

#include <windows.h>

#include <string_view>

class CWnd;

// A device context. CDC::FromHandle answers a temporary wrapper over a DC
// that someone else owns (usable while that DC lives); CreateCompatibleDC
// makes a memory DC that this object deletes. CClientDC and CPaintDC own the
// DC of a window for their lifetime. Coordinates are the DC's logical units.
class ZUQ_MFC_API CDC
{
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    CDC(CDC const&) = delete;
    CDC& operator=(CDC const&) = delete;
    virtual ~CDC();

    static CDC* FromHandle(HDC dc);

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // Wraps `dc` without owning it; fails when this object holds a DC.
    BOOL Attach(HDC dc);
    HDC Detach();
    // A memory DC compatible with `other` (the screen for null), owned here.
    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();

    // Each answers the object it replaced, as a temporary wrapper, so that
    // it can be selected back; null when the selection failed.
    CGdiObject* SelectObject(CGdiObject* object);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    HGDIOBJ SelectObject(HGDIOBJ object);

    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

    void FillRect(RECT const* rect, CBrush* brush);
    void FillSolidRect(RECT const* rect, COLORREF colour);
    BOOL Polygon(POINT const* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Polyline(POINT const* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    // Text in UTF-16; answers the height drawn (or measured with DT_CALCRECT).
    int DrawText(std::wstring_view text, RECT* rect, UINT format);
    CSize GetTextExtent(std::wstring_view text) const;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const { return ::GetTextMetricsW(m_hDC, metrics); }

protected:
    // A memory DC made here, deleted here; any other DC is borrowed.
    bool m_ownsMemoryDc = false;
};

// The client-area DC of a window (GetDC), released with the object.
class ZUQ_MFC_API CClientDC : public CDC
{
public:
    // Throws std::runtime_error when the window gives no DC.
    explicit CClientDC(CWnd* window);
    CClientDC(CClientDC const&) = delete;
    CClientDC& operator=(CClientDC const&) = delete;
    ~CClientDC() override;

private:
    HWND m_hWnd = nullptr;
};

// BeginPaint and EndPaint of a window, for its WM_PAINT.
class ZUQ_MFC_API CPaintDC : public CDC
{
public:
    PAINTSTRUCT m_ps{};

    // Throws std::runtime_error when painting cannot begin.
    explicit CPaintDC(CWnd* window);
    CPaintDC(CPaintDC const&) = delete;
    CPaintDC& operator=(CPaintDC const&) = delete;
    ~CPaintDC() override;

private:
    HWND m_hWnd = nullptr;
};
