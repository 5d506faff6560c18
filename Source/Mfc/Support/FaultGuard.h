#pragma once

#include "Mfc/Export.h"

#include <functional>
#include <string_view>
#include <utility>

namespace zuq::mfc
{

// Receives the text of an exception that a window procedure of this layer
// stopped before it could cross into Windows. The layer itself knows no
// assertion service: the platform installs one here. Without a reporter the
// text goes to the debugger output.
using FaultReporter = std::function<void(std::string_view)>;
ZUQ_MFC_API void setFaultReporter(FaultReporter reporter);

// Runs `work`; an exception is reported and `fallback` answered instead.
template<typename Result, typename Work> Result guardWindowsCall(Result fallback, Work&& work) noexcept;

ZUQ_MFC_API void reportFault(std::string_view what) noexcept;
ZUQ_MFC_API void reportCurrentException() noexcept;

template<typename Result, typename Work> Result guardWindowsCall(Result fallback, Work&& work) noexcept
{
    try
    {
        return std::forward<Work>(work)();
    }
    catch (...)
    {
        reportCurrentException();
        return fallback;
    }
}

} // namespace zuq::mfc
