#pragma once

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <oleauto.h>

#include <utility>

namespace zuq::platform::windows
{

// The one owning type for Win32 handles. A traits class says what the null
// value is and how the handle is given back:
//     struct Traits { using Handle = ...; static Handle invalid(); static void close(Handle); };
// ClosedBy below covers the usual case.
// Move only; `release` hands the handle on without closing it.
template<typename Traits> class UniqueHandle
{
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : m_handle(handle)
    {
    }
    UniqueHandle(UniqueHandle&& other) noexcept
        : m_handle(other.release())
    {
    }
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueHandle(UniqueHandle const&) = delete;
    UniqueHandle& operator=(UniqueHandle const&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Traits::invalid(); }
    Handle release() { return std::exchange(m_handle, Traits::invalid()); }
    void reset(Handle handle = Traits::invalid())
    {
        Handle const old = std::exchange(m_handle, handle);
        if (old != Traits::invalid())
            Traits::close(old);
    }

private:
    Handle m_handle = Traits::invalid();
};

// Traits for handles whose null value is null and that one function frees.
template<typename H, auto Close> struct ClosedBy
{
    using Handle = H;
    static Handle invalid() { return nullptr; }
    static void close(Handle handle) { Close(handle); }
};

// GDI objects: pens, brushes, fonts, bitmaps, regions.
template<typename T> using GdiObject = UniqueHandle<ClosedBy<T, &DeleteObject>>;
using UniqueBrush = GdiObject<HBRUSH>;
using UniquePen = GdiObject<HPEN>;
using UniqueFont = GdiObject<HFONT>;
using UniqueBitmap = GdiObject<HBITMAP>;
using UniqueRegion = GdiObject<HRGN>;
// A device context made with CreateCompatibleDC or CreateDC.
using UniqueMemoryDc = UniqueHandle<ClosedBy<HDC, &DeleteDC>>;
using UniqueIcon = UniqueHandle<ClosedBy<HICON, &DestroyIcon>>;
using UniqueImageList = UniqueHandle<ClosedBy<HIMAGELIST, &ImageList_Destroy>>;
using UniqueRegistryKey = UniqueHandle<ClosedBy<HKEY, &RegCloseKey>>;
using UniqueKernelHandle = UniqueHandle<ClosedBy<HANDLE, &CloseHandle>>;
using UniqueGlobal = UniqueHandle<ClosedBy<HGLOBAL, &GlobalFree>>;
using UniqueLocal = UniqueHandle<ClosedBy<HLOCAL, &LocalFree>>;
using UniqueModule = UniqueHandle<ClosedBy<HMODULE, &FreeLibrary>>;
// A string of OLE Automation, from SysAllocString.
using UniqueBstr = UniqueHandle<ClosedBy<BSTR, &SysFreeString>>;

// A window's DC from GetDC, given back with ReleaseDC.
class WindowDc
{
public:
    explicit WindowDc(HWND hwnd)
        : m_hwnd(hwnd)
        , m_dc(GetDC(hwnd))
    {
    }
    WindowDc(WindowDc const&) = delete;
    WindowDc& operator=(WindowDc const&) = delete;
    ~WindowDc()
    {
        if (m_dc != nullptr)
            ReleaseDC(m_hwnd, m_dc);
    }
    HDC get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

// BeginPaint to EndPaint.
class PaintScope
{
public:
    explicit PaintScope(HWND hwnd)
        : m_hwnd(hwnd)
    {
        BeginPaint(hwnd, &m_paint);
    }
    PaintScope(PaintScope const&) = delete;
    PaintScope& operator=(PaintScope const&) = delete;
    ~PaintScope() { EndPaint(m_hwnd, &m_paint); }
    HDC dc() const { return m_paint.hdc; }
    PAINTSTRUCT const& paint() const { return m_paint; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_paint{};
};

// An object selected into a DC; the previous one is selected back.
class DcSelection
{
public:
    DcSelection(HDC dc, HGDIOBJ object)
        : m_dc(dc)
        , m_previous(object ? SelectObject(dc, object) : nullptr)
    {
    }
    DcSelection(DcSelection const&) = delete;
    DcSelection& operator=(DcSelection const&) = delete;
    ~DcSelection()
    {
        if (m_previous != nullptr)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// GlobalLock to GlobalUnlock; `get` is null when the lock failed.
template<typename T = void> class GlobalLockScope
{
public:
    explicit GlobalLockScope(HGLOBAL memory)
        : m_memory(memory)
        , m_data(static_cast<T*>(GlobalLock(memory)))
    {
    }
    GlobalLockScope(GlobalLockScope const&) = delete;
    GlobalLockScope& operator=(GlobalLockScope const&) = delete;
    ~GlobalLockScope()
    {
        if (m_data != nullptr)
            GlobalUnlock(m_memory);
    }
    T* get() const { return m_data; }
    explicit operator bool() const { return m_data != nullptr; }

private:
    HGLOBAL m_memory;
    T* m_data;
};

// A COM interface pointer that releases its reference.
template<typename T> class ComPtr
{
public:
    ComPtr() = default;
    explicit ComPtr(T* pointer)
        : m_pointer(pointer)
    {
    } // takes over a reference
    ComPtr(ComPtr const& other)
        : m_pointer(other.m_pointer)
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr))
    {
    }
    ComPtr& operator=(ComPtr const& other)
    {
        ComPtr copy(other);
        std::swap(m_pointer, copy.m_pointer);
        return *this;
    }
    // The old reference is released last, after the new one is held.
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        if (auto* old = std::exchange(m_pointer, std::exchange(other.m_pointer, nullptr)))
            old->Release();
        return *this;
    }
    ~ComPtr() { reset(); }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    // For out-parameters: releases what is held and answers the slot.
    T** put()
    {
        reset();
        return &m_pointer;
    }
    void reset()
    {
        if (auto* old = std::exchange(m_pointer, nullptr))
            old->Release();
    }

private:
    T* m_pointer = nullptr;
};

} // namespace zuq::platform::windows
