#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace zuq::platform::windows
{

// Owns a started symbol handler of one process (not the process handle) and
// cleans it up when destroyed. Failed calls are reported as assertions with
// the system's error text.
class ZUQ_PLATFORM_API SymbolResolver
{
public:
    explicit SymbolResolver(HANDLE process)
        : m_process(process)
    {
    }
    // One owner per started handler: it is cleaned up once.
    SymbolResolver(SymbolResolver const&) = delete;
    SymbolResolver& operator=(SymbolResolver const&) = delete;
    ~SymbolResolver();

    // An empty list restores the handler's default path.
    bool setSearchPath(std::vector<std::filesystem::path> const& searchPaths);
    std::vector<std::filesystem::path> getSearchPath();

private:
    HANDLE m_process;
};

class ZUQ_PLATFORM_API Debugger
{
public:
    static bool isPresent();
    // Breaks into an attached debugger; does nothing without one.
    static void breakNow();
    // Sends the text as it is (no line break is added).
    static void output(wchar_t const* text);
    static void output(std::string_view text);
    // Starts the symbol handler for `process`; null (after an assertion) when
    // it cannot be started. A process has one started handler at a time.
    static std::unique_ptr<SymbolResolver>
    initializeSymbol(HANDLE process, std::vector<std::filesystem::path> const& searchPaths,
                     bool invadeProcess);
};

namespace details
{

// Search paths towards the symbol handler: one text, entries separated by ';'.
ZUQ_PLATFORM_API std::wstring joinSearchPath(std::vector<std::filesystem::path> const& paths);
ZUQ_PLATFORM_API std::vector<std::filesystem::path> splitSearchPath(std::wstring_view text);

} // namespace details

} // namespace zuq::platform::windows
