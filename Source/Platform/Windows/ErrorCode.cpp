#include "Platform/Windows/ErrorCode.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

namespace zuq::platform::windows
{

ErrorCode::ErrorCode()
    : m_code(GetLastError())
{
}

std::optional<std::string> ErrorCode::getMessageFromErrorCode(unsigned int code)
{
    if (code == ERROR_SUCCESS)
        return std::nullopt;
    wchar_t* text = nullptr;
    constexpr DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD const length =
        FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr)
        return std::nullopt;
    std::wstring message(text);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    return zuq::str::toUtf8(message);
}

std::string ErrorCode::sMessage() const
{
    return getMessageFromErrorCode(m_code).value_or(std::string());
}

std::optional<std::string> ErrorCode::optionalMessage() const
{
    return getMessageFromErrorCode(m_code);
}

void ErrorCode::showAssertMessage(std::string_view function, std::string_view file, long line)
{
    std::string const message = sMessage();
    zuq::assert::AssertInfo info;
    info.kind = 0;
    info.message = message;
    info.function = function;
    info.file = file;
    info.line = static_cast<std::int32_t>(line);
    zuq::assert::Assert::addAssert(info);
}

ErrorCodeException::ErrorCodeException(ErrorCode code)
    : zuq::exception(code.sMessage())
    , m_code(code.code())
{
}

} // namespace zuq::platform::windows
