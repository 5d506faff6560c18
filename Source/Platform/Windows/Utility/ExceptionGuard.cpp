#include "Platform/Windows/Utility/ExceptionGuard.h"

#include "Core/Assert/Assert.h"

#include <string>

namespace zuq::platform::windows
{

void reportEscapedException(std::exception_ptr exception, std::source_location where)
{
    std::string message = "Exception stopped at a Windows boundary";
    try
    {
        std::rethrow_exception(std::move(exception));
    }
    catch (std::exception const& e)
    {
        message += ": ";
        message += e.what();
    }
    catch (...)
    {
        message += ": unknown exception";
    }
    // Reported whether or not assertions are on: the host must learn that a
    // handler failed even when it does not check preconditions.
    zuq::assert::Assert::addAssert(zuq::assert::AssertInfo{
        0, message, where.function_name(), where.file_name(), static_cast<std::int32_t>(where.line())});
}

} // namespace zuq::platform::windows
