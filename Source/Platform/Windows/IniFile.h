#pragma once

#include "Platform/Windows/Export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuq::platform::windows
{

// Reads INI files. A missing file, section or key and an empty value all
// answer no value. Texts are UTF-8; each thread has buffers of its own.
class ZUQ_PLATFORM_API IniFile
{
public:
    // At most 10239 characters: a longer value comes back cut.
    static std::optional<std::string> getStringFromIniFile(std::filesystem::path const& file,
                                                           std::string_view section, std::string_view key);
    // The key names of the section in file order; when they exceed 10240
    // characters together, the last one that fits comes back cut.
    static std::optional<std::vector<std::string>> getEntriesFromIniFile(std::filesystem::path const& file,
                                                                         std::string_view section);
};

} // namespace zuq::platform::windows
