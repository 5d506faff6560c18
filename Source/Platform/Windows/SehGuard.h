#pragma once

#include <windows.h>

namespace zuq::platform::windows::details
{

using GuardedBody = void (*)(void* context);
// Answers a filter result: EXCEPTION_EXECUTE_HANDLER, _CONTINUE_SEARCH or
// _CONTINUE_EXECUTION.
using GuardFilter = long (*)(void* context, EXCEPTION_POINTERS* pointers);

// Runs `body` in a frame with a structured exception handler that asks
// `filter` about every exception raised inside. Answers true when the filter
// chose to handle one: the stack has then been unwound to this frame (and a
// thrown C++ object destroyed). The one place that needs GCC's assembly.
bool runUnderSehGuard(GuardedBody body, void* bodyContext, GuardFilter filter, void* filterContext);

} // namespace zuq::platform::windows::details
