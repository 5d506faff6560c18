/*
 * Pairs a device context with an optional lock on a borrowed mutex, which must outlive the holder.
 * vLock and vUnlock change the lock later without touching the DC. A moved-from holder has neither
 * DC nor lock, so its destructor releases nothing.
 */
#include "Platform/Windows/Window/Controls/Utils/DcMutex.h"

#include <utility>

namespace zuq::platform::windows
{

DcMutex::DcMutex() = default;

DcMutex::DcMutex(HWND window, std::mutex& mutex)
    : m_window(window)
    , m_lock(std::make_unique<std::lock_guard<std::mutex>>(mutex))
    , m_mutex(&mutex)
{
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): the DC is taken once the lock is held
    m_dc = GetDC(window);
}

DcMutex::DcMutex(HWND window, std::mutex& mutex, bool lockNow)
    : m_window(window)
    , m_dc(GetDC(window))
    , m_mutex(&mutex)
{
    if (lockNow)
        vLock();
}

DcMutex::DcMutex(HDC dc, std::mutex& mutex)
    : m_dc(dc)
    , m_lock(std::make_unique<std::lock_guard<std::mutex>>(mutex))
    , m_mutex(&mutex)
{
}

DcMutex::DcMutex(DcMutex&& other) noexcept
    : m_window(std::exchange(other.m_window, nullptr))
    , m_dc(std::exchange(other.m_dc, nullptr))
    , m_lock(std::move(other.m_lock))
    , m_mutex(other.m_mutex)
{
}

DcMutex& DcMutex::operator=(DcMutex&& other) noexcept
{
    std::swap(m_window, other.m_window);
    std::swap(m_dc, other.m_dc);
    std::swap(m_lock, other.m_lock);
    m_mutex = other.m_mutex;
    return *this;
}

DcMutex::~DcMutex()
{
    // The DC goes back while a held lock is still in place, so a thread waiting on the mutex
    // cannot get in before that.
    if (m_dc != nullptr)
        ReleaseDC(m_window, m_dc);
    m_lock.reset();
}

void DcMutex::vLock()
{
    // A second call while locked does nothing, since locking a std::mutex twice on one thread is
    // undefined.
    if (m_lock == nullptr && m_mutex != nullptr)
        m_lock = std::make_unique<std::lock_guard<std::mutex>>(*m_mutex);
}

void DcMutex::vUnlock()
{
    m_lock.reset();
}

} // namespace zuq::platform::windows
