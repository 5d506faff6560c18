#pragma once

#include "Platform/Windows/Handle/Owned.h"

#include <windows.h>

namespace zuq::platform::windows
{

namespace detail
{
inline void deleteGdiObject(HGDIOBJ object)
{
    DeleteObject(object);
}
inline void deleteDc(HDC dc)
{
    DeleteDC(dc);
}
inline void closeHandle(HANDLE handle)
{
    CloseHandle(handle);
}
inline void destroyIcon(HICON icon)
{
    DestroyIcon(icon);
}
template<typename I> void releaseCom(I* object)
{
    object->Release();
}
} // namespace detail

template<typename H> using OwnedGdiObject = Owned<H, [](H object) { detail::deleteGdiObject(object); }>;
using OwnedBitmap = OwnedGdiObject<HBITMAP>;
using OwnedBrush = OwnedGdiObject<HBRUSH>;
using OwnedPen = OwnedGdiObject<HPEN>;
// A DC made with CreateCompatibleDC or CreateDC.
using OwnedMemoryDc = Owned<HDC, detail::deleteDc>;
using OwnedIcon = Owned<HICON, detail::destroyIcon>;
// A file handle; make it with `fileOrNull`, since CreateFileW fails with
// INVALID_HANDLE_VALUE rather than null.
using OwnedFile = Owned<HANDLE, detail::closeHandle>;
inline HANDLE fileOrNull(HANDLE file)
{
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}
template<typename I> using ComPtr = Owned<I*, detail::releaseCom<I>>;

// A DC of a window from GetDC, released to the same window.
class WindowDc
{
public:
    explicit WindowDc(HWND window)
        : m_window(window)
        , m_dc(GetDC(window))
    {
    }
    WindowDc(WindowDc const&) = delete;
    WindowDc& operator=(WindowDc const&) = delete;
    ~WindowDc()
    {
        if (m_dc != nullptr)
            ReleaseDC(m_window, m_dc);
    }
    HDC get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Selects an object into a DC and selects the previous one back at the end.
class Selection
{
public:
    Selection(HDC dc, HGDIOBJ object)
        : m_dc(dc)
        , m_previous(SelectObject(dc, object))
    {
    }
    Selection(Selection const&) = delete;
    Selection& operator=(Selection const&) = delete;
    ~Selection()
    {
        if (m_previous != nullptr && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

} // namespace zuq::platform::windows
