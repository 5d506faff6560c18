#include "Platform/Windows/IniFile.h"

#include "Core/String/String.h"

namespace zuq::platform::windows
{
namespace
{

constexpr std::size_t s_iniBufferLength = 10240;

std::wstring& valueBuffer()
{
    thread_local std::wstring buffer;
    return buffer;
}

std::wstring& entriesBuffer()
{
    thread_local std::wstring buffer;
    return buffer;
}

} // namespace

std::optional<std::string> IniFile::getStringFromIniFile(std::filesystem::path const& file,
                                                         std::string_view section, std::string_view key)
{
    std::wstring& buffer = valueBuffer();
    buffer.assign(s_iniBufferLength, L'\0');
    std::wstring const sectionName = zuq::str::toUtf16(section);
    std::wstring const keyName = zuq::str::toUtf16(key);
    DWORD const length = GetPrivateProfileStringW(sectionName.c_str(), keyName.c_str(), nullptr,
                                                  buffer.data(), s_iniBufferLength, file.c_str());
    if (length == 0)
        return std::nullopt;
    buffer.resize(length);
    return zuq::str::toUtf8(std::wstring_view(buffer).substr(0, buffer.find(L'\0')));
}

std::optional<std::vector<std::string>> IniFile::getEntriesFromIniFile(std::filesystem::path const& file,
                                                                       std::string_view section)
{
    std::wstring& buffer = entriesBuffer();
    buffer.assign(s_iniBufferLength, L'\0');
    std::wstring const sectionName = zuq::str::toUtf16(section);
    DWORD const length = GetPrivateProfileStringW(sectionName.c_str(), nullptr, nullptr, buffer.data(),
                                                  s_iniBufferLength, file.c_str());
    if (length == 0)
        return std::nullopt;
    std::wstring_view const names(buffer.data(), length);
    std::vector<std::string> entries;
    for (std::size_t start = 0; start < names.size();)
    {
        std::size_t const end = names.find(L'\0', start);
        entries.push_back(zuq::str::toUtf8(names.substr(start, end - start)));
        if (end == std::wstring_view::npos)
            break;
        start = end + 1;
    }
    return entries;
}

} // namespace zuq::platform::windows
