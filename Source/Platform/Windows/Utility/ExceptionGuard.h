#pragma once

#include "Platform/Windows/Export.h"

#include <exception>
#include <source_location>
#include <type_traits>
#include <utility>

namespace zuq::platform::windows
{

// Reports an exception that reached a boundary with Windows (a window or
// dialog procedure, a comparator, an enumeration callback, a COM method)
// through the assertion service.
ZUQ_PLATFORM_API void reportEscapedException(std::exception_ptr exception, std::source_location where);

// Runs `body` so that no exception crosses into Windows: an exception is
// reported and `fallback` answered, the neutral answer Windows gets.
//     return guardCall(LRESULT{0}, [&] { return handleMessage(...); });
template<typename R, typename Body>
R guardCall(R fallback, Body&& body, std::source_location where = std::source_location::current()) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        reportEscapedException(std::current_exception(), where);
        return fallback;
    }
}

// The same for bodies without an answer.
template<typename Body>
void guardCall(Body&& body, std::source_location where = std::source_location::current()) noexcept
{
    try
    {
        std::forward<Body>(body)();
    }
    catch (...)
    {
        reportEscapedException(std::current_exception(), where);
    }
}

} // namespace zuq::platform::windows
