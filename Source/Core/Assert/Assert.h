#pragma once

#include "Core/Export.h"

#include <cstdint>
#include <functional>
#include <source_location>
#include <string_view>

namespace zuq::assert
{

// One failed assertion. The views live only for the length of the report:
// a listener that keeps one must copy the texts.
struct AssertInfo
{
    std::int32_t kind = 0;
    std::string_view message;
    std::string_view function;
    std::string_view file;
    std::int32_t line = 0;
};

// The process-wide assertion service. An assertion never stops the program:
// it is handed to every listener (newest first) and the caller goes on with
// its fallback. Without a listener the report goes to the debugger output.
class ZUQ_CORE_API Assert
{
public:
    using Listener = std::function<void(AssertInfo const&)>;
    using ListenerId = std::uint64_t;

    static bool isEnabled();
    static void setEnabled(bool enabled);

    static void addAssert(AssertInfo const& info);

    static ListenerId addListener(Listener listener);
    static void removeListener(ListenerId id);
};

// Reports `message` when assertions are enabled; for unconditional failures.
ZUQ_CORE_API void fail(std::string_view message, std::int32_t kind = 0,
                       std::source_location where = std::source_location::current());

// The one way to check a precondition: answers `condition`, and reports
// `message` when it is false and assertions are enabled. The caller takes
// its fallback on false, enabled or not:
//     if (!zuq::assert::check(hwnd != nullptr, "Window handle not set"))
//         return false;
inline bool check(bool condition, std::string_view message,
                  std::source_location where = std::source_location::current())
{
    if (!condition)
        fail(message, 0, where);
    return condition;
}

} // namespace zuq::assert
