#include "Platform/Windows/SystemInformation.h"

#include "Core/String/String.h"

#include <lmcons.h>
#include <psapi.h>
#include <shlobj.h>

#include <array>

namespace zuq::platform::windows
{
namespace
{

#define ZUQ_KNOWN_FOLDER(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                                    \
    GUID{l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}},
constexpr std::array s_knownFolders = {
#include "Platform/Windows/KnownFolderList.inc"
};
#undef ZUQ_KNOWN_FOLDER

constexpr std::size_t s_computerNameCapacity = MAX_COMPUTERNAME_LENGTH + 1;
constexpr std::size_t s_userNameCapacity = UNLEN + 1;
constexpr unsigned s_bytesToKilobytesShift = 10;

GUID getKnownFolderId(FolderId folder)
{
    auto const index = static_cast<std::size_t>(folder);
    return index < s_knownFolders.size() ? s_knownFolders[index] : GUID_NULL;
}

std::optional<MEMORYSTATUSEX> globalMemoryStatus()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status) == FALSE)
        return std::nullopt;
    return status;
}

} // namespace

std::string SystemInformation::getUserName()
{
    wchar_t name[s_userNameCapacity] = {};
    DWORD size = s_userNameCapacity;
    if (GetUserNameW(name, &size) == FALSE)
        return {};
    return zuq::str::toUtf8(name);
}

std::string SystemInformation::getComputerName()
{
    wchar_t name[s_computerNameCapacity] = {};
    DWORD size = s_computerNameCapacity;
    if (GetComputerNameW(name, &size) == FALSE)
        return {};
    return zuq::str::toUtf8(name);
}

std::filesystem::path SystemInformation::getFolderPath(FolderId folder)
{
    wchar_t* text = nullptr;
    HRESULT const result = SHGetKnownFolderPath(getKnownFolderId(folder), 0, nullptr, &text);
    std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> const owner(text, CoTaskMemFree);
    if (result != S_OK || text == nullptr)
        return {};
    return std::filesystem::path(std::wstring(text));
}

std::optional<std::string> SystemInformation::getEnvironmentVariable(std::string_view name)
{
    std::wstring const variable = zuq::str::toUtf16(name);
    DWORD const size = GetEnvironmentVariableW(variable.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring buffer(size, L'\0');
    DWORD const length = GetEnvironmentVariableW(variable.c_str(), buffer.data(), size);
    if (length == 0 || length >= size)
        return std::nullopt;
    return zuq::str::toUtf8(std::wstring_view(buffer.data(), length));
}

MemoryStatus SystemInformation::getMemoryStatus()
{
    auto const status = globalMemoryStatus();
    if (!status)
        return {};
    return MemoryStatus{status->dwMemoryLoad,     status->ullTotalPhys,     status->ullAvailPhys,
                        status->ullTotalPageFile, status->ullAvailPageFile, status->ullTotalVirtual,
                        status->ullAvailVirtual};
}

unsigned long long SystemInformation::getUsedPhysicalMemoryOfSystemInKB()
{
    auto const status = globalMemoryStatus();
    if (!status)
        return 0;
    return (status->ullTotalPhys - status->ullAvailPhys) >> s_bytesToKilobytesShift;
}

unsigned long long SystemInformation::getUsedPhysicalMemoryOfCurrentProcessInKB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)) == FALSE)
        return 0;
    return counters.WorkingSetSize >> s_bytesToKilobytesShift;
}

} // namespace zuq::platform::windows
