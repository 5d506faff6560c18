#include "Platform/Windows/StructuredExceptionHandling.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/SehGuard.h"

namespace zuq::platform::windows
{
namespace
{

void runCall(void* call)
{
    (*static_cast<StructuredExceptionHandling::Call*>(call))();
}

struct CatchingCall
{
    StructuredExceptionHandling::Call& call;
    StructuredExceptionHandling::CatchHandler& catchHandler;
};

void runCatchingCall(void* context)
{
    auto& catching = *static_cast<CatchingCall*>(context);
    try
    {
        catching.call();
    }
    catch (std::exception const& caught)
    {
        catching.catchHandler(&caught);
    }
    catch (...)
    {
        catching.catchHandler(nullptr);
    }
}

// The filter runs inside the system's exception dispatch, which no C++
// exception may cross: one that leaves the filter is reported and the
// structured exception passed on.
long filterThrough(void* filter, EXCEPTION_POINTERS* pointers)
{
    try
    {
        auto& function = *static_cast<StructuredExceptionHandling::Filter*>(filter);
        return function(pointers->ExceptionRecord->ExceptionCode, pointers);
    }
    catch (std::exception const& error)
    {
        zuq::assert::fail(error.what());
    }
    catch (...)
    {
        zuq::assert::fail("Unknown exception in an exception filter.");
    }
    return StructuredExceptionHandling::ContinueSearch;
}

} // namespace

void StructuredExceptionHandling::runGuarded(Call call, Filter filter, Handler handler)
{
    tryCall(call, filter, handler);
}

void StructuredExceptionHandling::runGuardedCatching(Call call, CatchHandler catchHandler, Filter filter,
                                                     Handler handler)
{
    tryCall(call, catchHandler, filter, handler);
}

void StructuredExceptionHandling::tryCall(Call& call, Filter& filter, Handler& handler)
{
    if (details::runUnderSehGuard(runCall, &call, filterThrough, &filter))
        handler();
}

void StructuredExceptionHandling::tryCall(Call& call, CatchHandler& catchHandler, Filter& filter,
                                          Handler& handler)
{
    CatchingCall catching{call, catchHandler};
    if (details::runUnderSehGuard(runCatchingCall, &catching, filterThrough, &filter))
        handler();
}

} // namespace zuq::platform::windows
