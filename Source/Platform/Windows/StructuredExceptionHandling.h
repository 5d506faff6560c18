#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <exception>
#include <functional>

namespace zuq::platform::windows
{

// Runs a function under structured exception handling. A structured
// exception raised inside it (an access violation, a division by zero, and a
// C++ throw that the function does not catch) is shown to the filter before
// anything is unwound; the filter's answer decides what becomes of it. The
// guard keeps no state: guards nest and run on any thread. A stack overflow
// cannot be handled. None of the function objects may be empty.
class ZUQ_PLATFORM_API StructuredExceptionHandling
{
public:
    // The filter's answer, with the values of the system's filter results.
    enum Exception
    {
        ContinueExecution = -1, // resume where the exception was raised
        ContinueSearch = 0,     // pass it on to the caller's handlers
        ExecuteHandler = 1,     // unwind to the guard and run the handler
    };
    using Call = std::function<void()>;
    using Filter = std::function<Exception(unsigned long code, EXCEPTION_POINTERS* pointers)>;
    using Handler = std::function<void()>;
    using CatchHandler = std::function<void(std::exception const* caught)>;

    // A thrown C++ exception reaches the filter with the run-time library's
    // exception code; when the handler runs, the thrown object is destroyed.
    static void runGuarded(Call call, Filter filter, Handler handler);
    // As runGuarded, but C++ exceptions end in `catchHandler` (with the
    // std::exception, valid during the call, or null for any other type)
    // and never reach the filter.
    static void runGuardedCatching(Call call, CatchHandler catchHandler, Filter filter, Handler handler);

private:
    static void tryCall(Call& call, Filter& filter, Handler& handler);
    static void tryCall(Call& call, CatchHandler& catchHandler, Filter& filter, Handler& handler);
};

} // namespace zuq::platform::windows
