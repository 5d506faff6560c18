#pragma once

#include "Platform/Windows/Export.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zuq::platform::windows
{

// Protects a secret text so that only the same Windows user can read it
// back. Nothing is stored: the caller keeps the protected text. Where the
// system has no credential protection, both calls fail as stated below.
class ZUQ_PLATFORM_API CredentialManagementApi
{
public:
    // The protected form, or the empty string (after an assertion) on failure.
    static std::string protect(std::string const& text);
    // The plain text, or no value when the text cannot be unprotected.
    static std::optional<std::string> unprotect(std::string const& protectedText);
};

// The machine's shared application data, and opening a path to every user.
class ZUQ_PLATFORM_API FileManagement
{
public:
    static std::string getProgramDataFolderPath(); // UTF-8; empty on failure
    // Replaces the path's access list by one entry: Everyone, every right,
    // not inherited. Reports nothing.
    static void grantEveryoneAccess(std::filesystem::path const& path);
};

namespace details
{

// One call of a system function that writes into `buffer` at most `*size`
// characters and, when they do not fit, fails and sets `*size` to what it
// needs; it answers success.
using GrowingCall = std::function<bool(wchar_t* buffer, unsigned long* size)>;

// Runs `call` with a buffer of `initialSize` characters and, when it fails
// asking for more, once more with a buffer of the size asked for. Answers
// the characters that the succeeding call counted, or no value.
ZUQ_PLATFORM_API std::optional<std::wstring> runGrowingCall(std::size_t initialSize, GrowingCall const& call);

} // namespace details

} // namespace zuq::platform::windows
