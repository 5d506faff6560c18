/*
 * Registers a URL scheme whose open command makes cmd append the address to a temporary file, so a
 * test can read back what the shell was asked to open. The constructor sets up the key and file,
 * openedAddresses reads the file afresh on each call, and the destructor removes both.
 */
#include "Support/ShellProbe.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace zuq::test
{
namespace
{

constexpr wchar_t s_scheme[] = L"zuqshellprobe";

std::wstring systemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

std::wstring probeFile()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // GetTempPathW ends its result with a backslash, so the name follows directly. The process id
    // keeps concurrent runs from sharing a file.
    return std::wstring(folder) + L"zuq-shell-probe-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
}

bool setValue(HKEY key, wchar_t const* name, std::wstring const& value)
{
    // The registry counts bytes including the terminating null: "ab" takes (2 + 1) * 2 = 6.
    auto const bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<BYTE const*>(value.c_str()), bytes) ==
           ERROR_SUCCESS;
}

// Creates the key along with absent parents; a null name writes the key's default value.
bool writeKey(std::wstring const& path, wchar_t const* name, std::wstring const& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    bool const written = setValue(key, name, value);
    RegCloseKey(key);
    return written;
}

} // namespace

std::wstring ShellProbe::prefix()
{
    return std::wstring(s_scheme) + L":";
}

ShellProbe::ShellProbe()
    : m_file(probeFile())
{
    // The command appends, so lines left by an earlier process with the same id would otherwise be
    // read as new.
    DeleteFileW(m_file.c_str());
    // cmd's echo appends the address, which the shell puts in place of %1.
    std::wstring const command = L"\"" + systemFolder() + L"\\cmd.exe\" /c echo %1>>\"" + m_file + L"\"";
    std::wstring const key = s_scheme;
    m_registered = writeKey(key, nullptr, L"URL:Zuq shell probe") && writeKey(key, L"URL Protocol", L"") &&
                   writeKey(key + L"\\shell\\open\\command", nullptr, command);
}

ShellProbe::~ShellProbe()
{
    RegDeleteTreeW(HKEY_CLASSES_ROOT, s_scheme);
    DeleteFileW(m_file.c_str());
}

std::vector<std::string> ShellProbe::openedAddresses() const
{
    std::vector<std::string> addresses;
    // Until the first address is opened there is no file; the loop then reads nothing and the
    // result is empty.
    std::ifstream in{std::filesystem::path(m_file)};
    for (std::string line; std::getline(in, line);)
    {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty())
            addresses.push_back(line);
    }
    return addresses;
}

} // namespace zuq::test
