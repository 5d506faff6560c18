#include "Platform/Windows/InterProcessNamedMutex.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

namespace zuq::platform::windows
{

InterProcessNamedMutex::MutexAbandonedException::MutexAbandonedException()
    : zuq::exception("The mutex owner was terminated without releasing the mutex.")
{
}

InterProcessNamedMutex::MutexWaitFailed::MutexWaitFailed(std::string const& message)
    : zuq::exception(message)
{
}

InterProcessNamedMutex InterProcessNamedMutex::createNew(std::string_view name)
{
    return InterProcessNamedMutex(CreateMutexW(nullptr, FALSE, zuq::str::toUtf16(name).c_str()));
}

std::optional<InterProcessNamedMutex> InterProcessNamedMutex::openExisting(std::string_view name)
{
    HANDLE const handle = OpenMutexW(SYNCHRONIZE, FALSE, zuq::str::toUtf16(name).c_str());
    if (handle == nullptr)
        return std::nullopt;
    return InterProcessNamedMutex(handle);
}

InterProcessNamedMutex::InterProcessNamedMutex(InterProcessNamedMutex&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
{
}

InterProcessNamedMutex& InterProcessNamedMutex::operator=(InterProcessNamedMutex&& other) noexcept
{
    if (m_handle != nullptr)
        CloseHandle(m_handle);
    m_handle = std::exchange(other.m_handle, nullptr);
    return *this;
}

InterProcessNamedMutex::~InterProcessNamedMutex()
{
    if (m_handle != nullptr)
        CloseHandle(m_handle);
}

void InterProcessNamedMutex::lock()
{
    if (WaitForSingleObject(m_handle, INFINITE) != WAIT_OBJECT_0)
        throw zuq::exception("An error occurred when trying to lock the mutex.");
}

bool InterProcessNamedMutex::lockFor(std::chrono::milliseconds timeout)
{
    auto const count = timeout.count();
    return tryLock(count <= 0 ? 0 : std::min<unsigned long long>(count, INFINITE));
}

bool InterProcessNamedMutex::tryLock(unsigned long long milliseconds)
{
    // The wait takes 32 bits of milliseconds.
    switch (WaitForSingleObject(m_handle, static_cast<DWORD>(milliseconds)))
    {
    case WAIT_OBJECT_0: return true;
    case WAIT_ABANDONED: throw MutexAbandonedException();
    case WAIT_TIMEOUT: return false;
    default: throw MutexWaitFailed("Failed with error code: " + std::to_string(GetLastError()));
    }
}

void InterProcessNamedMutex::unlock()
{
    if (ReleaseMutex(m_handle) == FALSE)
        zuq::assert::fail("Could not release the InterProcessNamedMutex");
}

} // namespace zuq::platform::windows
