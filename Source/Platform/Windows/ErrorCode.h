#pragma once

#include "Core/Utility/Exception.h"
#include "Platform/Windows/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuq::platform::windows
{

// A Win32 error code and the system's text for it, in UTF-8.
class ZUQ_PLATFORM_API ErrorCode
{
public:
    // Takes the calling thread's last error: build it right after the call
    // that failed, on the same thread.
    ErrorCode();
    ErrorCode(unsigned long code)
        : m_code(code)
    {
    }

    // The system's text without its trailing line breaks; no value for 0 or
    // for a code that the system has no text for.
    static std::optional<std::string> getMessageFromErrorCode(unsigned int code);

    std::string sMessage() const;
    std::optional<std::string> optionalMessage() const;
    unsigned long code() const { return m_code; }

    // Hands the text to the assertion service as an assertion of kind 0,
    // whether assertions are enabled or not.
    void showAssertMessage(std::string_view function, std::string_view file, long line);

private:
    unsigned long m_code;
};

// A failed system call: its message is the system's text of the code (empty
// when there is none).
class ZUQ_PLATFORM_API ErrorCodeException : public zuq::exception
{
public:
    explicit ErrorCodeException(ErrorCode code);

    unsigned long code() const { return m_code; }

private:
    unsigned long m_code;
};

} // namespace zuq::platform::windows
