#include "Platform/Windows/FileVersionInformation.h"

#include "Core/String/String.h"
#include "Platform/Windows/WinLibLoader.h"

#include <cstdio>
#include <cstring>

namespace zuq::platform::windows
{
namespace
{

constexpr DWORD s_fixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t s_languageNameCapacity = 256;
constexpr unsigned s_wordShift = 16;

std::string_view keyOf(FileVersionInformation::InfoType type)
{
    static constexpr std::array<std::string_view, 8> keys = {
        "ProductName", "ProductVersion", "FileDescription", "FileVersion",
        "CompanyName", "LegalCopyright", "PralixBranch",    "PralixCommit"};
    auto const index = static_cast<std::size_t>(type);
    return index < keys.size() ? keys[index] : std::string_view();
}

std::array<std::uint16_t, 4> versionParts(DWORD mostSignificant, DWORD leastSignificant)
{
    return {static_cast<std::uint16_t>(mostSignificant >> s_wordShift),
            static_cast<std::uint16_t>(mostSignificant),
            static_cast<std::uint16_t>(leastSignificant >> s_wordShift),
            static_cast<std::uint16_t>(leastSignificant)};
}

} // namespace

std::string LanguageCodePage::getLanguageName() const
{
    wchar_t name[s_languageNameCapacity] = {};
    if (VerLanguageNameW(language, name, s_languageNameCapacity - 1) == 0)
        return {};
    return zuq::str::toUtf8(name);
}

std::array<std::uint16_t, 4> FixedFileInformation::getProductVersion() const
{
    return versionParts(m_info->dwProductVersionMS, m_info->dwProductVersionLS);
}

std::array<std::uint16_t, 4> FixedFileInformation::getFileVersion() const
{
    return versionParts(m_info->dwFileVersionMS, m_info->dwFileVersionLS);
}

FileVersionInformation::FileVersionInformation(std::filesystem::path file)
{
    if (file.empty())
        file = LibLoader::getFileName(LibLoader::getHandleToExe());
    DWORD const size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    if (size == 0)
        return;
    m_block.assign(size, std::byte{0});
    if (GetFileVersionInfoW(file.c_str(), 0, size, m_block.data()) == FALSE)
        m_block.clear();
}

// The value at `path`, when it lies wholly inside the resource: a damaged
// resource can give addresses and lengths that run past it. The resource's
// own length is its first word; the system counts text values in characters
// and others in bytes.
std::optional<std::span<std::byte const>> FileVersionInformation::queryValue(std::wstring const& path,
                                                                             std::size_t unitSize) const
{
    if (m_block.size() < sizeof(WORD))
        return std::nullopt;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(m_block.data(), path.c_str(), &value, &length) == FALSE || length == 0 ||
        value == nullptr)
        return std::nullopt;
    WORD resourceLength = 0;
    std::memcpy(&resourceLength, m_block.data(), sizeof(resourceLength));
    std::byte const* const begin = m_block.data();
    std::byte const* const end = begin + std::min<std::size_t>(m_block.size(), resourceLength);
    auto const* found = static_cast<std::byte const*>(value);
    std::size_t const size = std::size_t{length} * unitSize;
    if (found < begin || found >= end || size > static_cast<std::size_t>(end - found))
        return std::nullopt;
    return std::span<std::byte const>(found, size);
}

std::vector<LanguageCodePage> FileVersionInformation::getTranslations() const
{
    std::vector<LanguageCodePage> translations;
    auto const table = queryValue(L"\\VarFileInfo\\Translation", 1);
    if (!table)
        return translations;
    for (std::size_t offset = 0; offset + sizeof(DWORD) <= table->size(); offset += sizeof(DWORD))
    {
        LanguageCodePage entry;
        std::memcpy(&entry.language, table->data() + offset, sizeof(entry.language));
        std::memcpy(&entry.codePage, table->data() + offset + sizeof(entry.language), sizeof(entry.codePage));
        translations.push_back(entry);
    }
    return translations;
}

std::optional<std::string> FileVersionInformation::getStringFileInfo(InfoType type) const
{
    return getStringFileInfo(keyOf(type));
}

std::optional<std::string> FileVersionInformation::getStringFileInfo(std::string_view key) const
{
    auto const translations = getTranslations();
    if (translations.empty())
        return std::nullopt;
    return getStringFileInfo(key, translations.front());
}

std::optional<std::string>
FileVersionInformation::getStringFileInfo(InfoType type, LanguageCodePage const& translation) const
{
    return getStringFileInfo(keyOf(type), translation);
}

std::optional<std::string>
FileVersionInformation::getStringFileInfo(std::string_view key, LanguageCodePage const& translation) const
{
    char prefix[32] = {};
    std::snprintf(prefix, sizeof(prefix), R"(\StringFileInfo\%04x%04x\)", translation.language,
                  translation.codePage);
    auto const value = queryValue(zuq::str::toUtf16(std::string(prefix).append(key)), sizeof(wchar_t));
    if (!value)
        return std::nullopt;
    // The length counts characters; the text ends at its NUL or at the end
    // of the block, whichever comes first.
    std::size_t const units = value->size() / sizeof(wchar_t);
    std::wstring text(units, L'\0');
    std::memcpy(text.data(), value->data(), units * sizeof(wchar_t));
    text.resize(std::min(units, text.find(L'\0')));
    return zuq::str::toUtf8(text);
}

std::optional<FixedFileInformation> FileVersionInformation::getFixedFileInfo() const
{
    auto const record = queryValue(L"\\", 1);
    if (!record || record->size() < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    auto const* info = reinterpret_cast<VS_FIXEDFILEINFO const*>(record->data());
    if (info->dwSignature != s_fixedInfoSignature)
        return std::nullopt;
    return FixedFileInformation(info);
}

} // namespace zuq::platform::windows
