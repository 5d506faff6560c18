#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <memory>
#include <mutex>

namespace zuq::platform::windows
{

// A window's device context together with a lock on a mutex that the caller
// owns, so that drawing into a shared DC can be serialised. The DC is given
// back (ReleaseDC) and the mutex unlocked when the holder ends. Locking
// throws std::system_error as std::mutex does. Move only.
class ZUQ_PLATFORM_API DcMutex
{
public:
    DcMutex();
    // Locks, then takes the window's DC.
    DcMutex(HWND window, std::mutex& mutex);
    // Takes the window's DC, and locks only with `lockNow`.
    DcMutex(HWND window, std::mutex& mutex, bool lockNow);
    // Holds `dc` (released with no window) and locks.
    DcMutex(HDC dc, std::mutex& mutex);
    DcMutex(DcMutex&& other) noexcept;
    // Exchanges window, DC and lock with `other` and takes its mutex, so
    // that `other` releases what this held.
    DcMutex& operator=(DcMutex&& other) noexcept;
    DcMutex(DcMutex const&) = delete;
    DcMutex& operator=(DcMutex const&) = delete;
    ~DcMutex();

    // Locks when no lock is held and a mutex is known.
    void vLock();
    void vUnlock();

    HDC hdc() const { return m_dc; }
    bool isLocked() const { return m_lock != nullptr; }

private:
    HWND m_window = nullptr;
    HDC m_dc = nullptr;
    std::unique_ptr<std::lock_guard<std::mutex>> m_lock;
    std::mutex* m_mutex = nullptr;
};

} // namespace zuq::platform::windows
