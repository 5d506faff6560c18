#pragma once

#include "Platform/Windows/Export.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuq::platform::windows
{

// The known folders, in the order of the system's known-folder header; the
// names are the identifiers without their FOLDERID_ prefix.
enum class FolderId
{
#define ZUQ_KNOWN_FOLDER(name, ...) name,
#include "Platform/Windows/KnownFolderList.inc"
#undef ZUQ_KNOWN_FOLDER
};

// The system's memory figures in bytes, but the load in percent.
struct MemoryStatus
{
    std::uint32_t memoryLoad = 0;
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availPageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availVirtual = 0;
};

// Facts about the user, the machine and the process. Failures answer empty
// or zero values.
class ZUQ_PLATFORM_API SystemInformation
{
public:
    static std::string getUserName();
    static std::string getComputerName(); // the NetBIOS name
    // Empty for a folder without a file-system path or a value outside the
    // enumeration.
    static std::filesystem::path getFolderPath(FolderId folder);
    // No value when the variable is unset or set to an empty text.
    static std::optional<std::string> getEnvironmentVariable(std::string_view name);
    static MemoryStatus getMemoryStatus();
    // In units of 1024 bytes, rounded down.
    static unsigned long long getUsedPhysicalMemoryOfSystemInKB();
    static unsigned long long getUsedPhysicalMemoryOfCurrentProcessInKB();
};

} // namespace zuq::platform::windows
