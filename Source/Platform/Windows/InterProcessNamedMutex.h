#pragma once

#include "Core/Utility/Exception.h"
#include "Platform/Windows/Export.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zuq::platform::windows
{

// A named Win32 mutex that excludes threads and processes. Owns its handle;
// move only. Destroying it does not release a lock it holds: that lock stays
// with the thread until the thread ends.
class ZUQ_PLATFORM_API InterProcessNamedMutex
{
public:
    class ZUQ_PLATFORM_API MutexAbandonedException : public zuq::exception
    {
    public:
        MutexAbandonedException();
    };
    class ZUQ_PLATFORM_API MutexWaitFailed : public zuq::exception
    {
    public:
        explicit MutexWaitFailed(std::string const& message);
    };

    // Creates the mutex or joins the one of that name. On failure the object
    // holds no handle, and locking it throws.
    static InterProcessNamedMutex createNew(std::string_view name);
    // No value when no mutex of that name exists or it cannot be opened.
    static std::optional<InterProcessNamedMutex> openExisting(std::string_view name);

    InterProcessNamedMutex(InterProcessNamedMutex&& other) noexcept;
    InterProcessNamedMutex& operator=(InterProcessNamedMutex&& other) noexcept;
    InterProcessNamedMutex(InterProcessNamedMutex const&) = delete;
    InterProcessNamedMutex& operator=(InterProcessNamedMutex const&) = delete;
    ~InterProcessNamedMutex();

    // Waits without limit. Throws zuq::exception when the wait fails, and
    // also when the previous owner ended without releasing it: the caller
    // then owns the mutex all the same and must unlock it.
    void lock();
    // Waits at most `timeout` (whole milliseconds below 2^32 - 1; longer
    // waits are infinite). Answers false on time-out. Throws
    // MutexAbandonedException when the previous owner ended without
    // releasing it (the caller then owns it and must unlock it), and
    // MutexWaitFailed when the wait fails.
    bool lockFor(std::chrono::milliseconds timeout);
    // Asserts when the calling thread does not own the mutex.
    void unlock();

private:
    explicit InterProcessNamedMutex(void* handle)
        : m_handle(handle)
    {
    }
    bool tryLock(unsigned long long milliseconds);

    void* m_handle;
};

} // namespace zuq::platform::windows
