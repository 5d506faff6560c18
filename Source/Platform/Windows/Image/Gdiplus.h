#pragma once

// GDI+ through its flat functions: their statuses are what the image records.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <utility>

namespace zuq::platform::windows
{

namespace gdip = Gdiplus::DllExports;
using GpStatus = Gdiplus::Status;

// Owns one GDI+ object and keeps its last status: a failed call recorded on
// it stores its status, a successful one leaves it, and reading it (as GDI+'s
// own GetLastStatus does) resets it to Ok.
template<typename T, auto Dispose> class GdiplusObject
{
public:
    GdiplusObject() = default;
    explicit GdiplusObject(T* object, GpStatus lastStatus = Gdiplus::Ok)
        : m_object(object)
        , m_lastStatus(lastStatus)
    {
    }
    GdiplusObject(GdiplusObject const&) = delete;
    GdiplusObject& operator=(GdiplusObject const&) = delete;
    GdiplusObject(GdiplusObject&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
        , m_lastStatus(other.m_lastStatus)
    {
    }
    GdiplusObject& operator=(GdiplusObject&& other) noexcept
    {
        if (this != &other)
        {
            reset(std::exchange(other.m_object, nullptr));
            m_lastStatus = other.m_lastStatus;
        }
        return *this;
    }
    ~GdiplusObject() { reset(); }

    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset(T* object = nullptr)
    {
        if (m_object != nullptr)
            Dispose(m_object);
        m_object = object;
    }
    [[nodiscard]] T* release() { return std::exchange(m_object, nullptr); }

    // Answers `status`; a failure is kept as the last status.
    GpStatus record(GpStatus status) const
    {
        if (status != Gdiplus::Ok)
            m_lastStatus = status;
        return status;
    }
    GpStatus readLastStatus() const { return std::exchange(m_lastStatus, Gdiplus::Ok); }
    GpStatus peekLastStatus() const { return m_lastStatus; }
    void setLastStatus(GpStatus status) { m_lastStatus = status; }

private:
    T* m_object = nullptr;
    mutable GpStatus m_lastStatus = Gdiplus::Ok;
};

using GdiplusImage = GdiplusObject<Gdiplus::GpImage, gdip::GdipDisposeImage>;
using GdiplusGraphics = GdiplusObject<Gdiplus::GpGraphics, gdip::GdipDeleteGraphics>;
using GdiplusMatrix = GdiplusObject<Gdiplus::GpMatrix, gdip::GdipDeleteMatrix>;
using GdiplusImageAttributes = GdiplusObject<Gdiplus::GpImageAttributes, gdip::GdipDisposeImageAttributes>;

// ARGB as GDI+ takes it: alpha << 24 | red << 16 | green << 8 | blue.
template<typename C> constexpr Gdiplus::ARGB toArgb(C const& colour)
{
    return (Gdiplus::ARGB{colour.alpha()} << 24) | (Gdiplus::ARGB{colour.red()} << 16) |
           (Gdiplus::ARGB{colour.green()} << 8) | Gdiplus::ARGB{colour.blue()};
}

} // namespace zuq::platform::windows
