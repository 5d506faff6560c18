#include "Platform/Windows/CredentialManagementApi.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <wincred.h>

namespace zuq::platform::windows
{
namespace
{

constexpr std::size_t s_protectBufferSize = 256;
constexpr std::size_t s_unprotectBufferSize = 64;

using CredProtectFunction = BOOL(WINAPI*)(BOOL, LPWSTR, DWORD, LPWSTR, DWORD*, CRED_PROTECTION_TYPE*);
using CredUnprotectFunction = BOOL(WINAPI*)(BOOL, LPWSTR, DWORD, LPWSTR, DWORD*);

// Looked up by name: a system without them (Wine has neither) still loads
// this library, and the calls then fail as stated instead of aborting.
template<typename Function> Function advapiFunction(char const* name)
{
    HMODULE const advapi = GetModuleHandleW(L"advapi32.dll");
    return advapi == nullptr ? nullptr : reinterpret_cast<Function>(GetProcAddress(advapi, name));
}

} // namespace

namespace details
{

std::optional<std::wstring> runGrowingCall(std::size_t initialSize, GrowingCall const& call)
{
    std::wstring buffer(initialSize, L'\0');
    auto size = static_cast<unsigned long>(buffer.size());
    bool succeeded = call(buffer.data(), &size);
    if (!succeeded && size > buffer.size())
    {
        buffer.assign(size, L'\0');
        succeeded = call(buffer.data(), &size);
    }
    if (!succeeded)
        return std::nullopt;
    buffer.resize(size);
    return buffer;
}

} // namespace details

std::string CredentialManagementApi::protect(std::string const& text)
{
    static auto const credProtect = advapiFunction<CredProtectFunction>("CredProtectW");
    std::wstring plain = zuq::str::toUtf16(text);
    std::optional<std::wstring> result;
    if (credProtect != nullptr)
        result = details::runGrowingCall(s_protectBufferSize,
                                         [&](wchar_t* buffer, unsigned long* size)
                                         {
                                             CRED_PROTECTION_TYPE type = CredUnprotected;
                                             return credProtect(TRUE, plain.data(),
                                                                static_cast<DWORD>(plain.size()), buffer,
                                                                size, &type) != FALSE;
                                         });
    if (!result)
    {
        // Reported under the operation's own name and source, as callers see it.
        if (zuq::assert::Assert::isEnabled())
            zuq::assert::Assert::addAssert({0, "Call to CredProtect failed.",
                                            "zuq::platform::windows::CredentialManagementApi::protect",
                                            "Source/Platform/Windows/CredentialManagementApi", __LINE__});
        return {};
    }
    return zuq::str::toUtf8(*result);
}

std::optional<std::string> CredentialManagementApi::unprotect(std::string const& protectedText)
{
    static auto const credUnprotect = advapiFunction<CredUnprotectFunction>("CredUnprotectW");
    if (credUnprotect == nullptr)
        return std::nullopt;
    std::wstring text = zuq::str::toUtf16(protectedText);
    auto const result = details::runGrowingCall(
        s_unprotectBufferSize, [&](wchar_t* buffer, unsigned long* size)
        { return credUnprotect(TRUE, text.data(), static_cast<DWORD>(text.size()), buffer, size) != FALSE; });
    if (!result)
        return std::nullopt;
    return zuq::str::toUtf8(*result);
}

} // namespace zuq::platform::windows
