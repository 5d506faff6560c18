#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuq::platform::windows
{

// One translation of a version resource.
struct ZUQ_PLATFORM_API LanguageCodePage
{
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;

    // The system's name of the language, in UTF-8; empty when it has none.
    std::string getLanguageName() const;
};

// A view of the fixed version record inside a FileVersionInformation: valid
// only as long as that object lives.
class ZUQ_PLATFORM_API FixedFileInformation
{
public:
    explicit FixedFileInformation(VS_FIXEDFILEINFO const* info)
        : m_info(info)
    {
    }

    // Major, minor, build, revision.
    std::array<std::uint16_t, 4> getProductVersion() const;
    std::array<std::uint16_t, 4> getFileVersion() const;

private:
    VS_FIXEDFILEINFO const* m_info;
};

// The version resource of one file, read once when the object is made. A
// file without one (or that cannot be read, or whose resource is damaged)
// answers empty lists and no values.
class ZUQ_PLATFORM_API FileVersionInformation
{
public:
    enum InfoType
    {
        ProductName = 0,
        ProductVersion = 1,
        FileDescription = 2,
        FileVersion = 3,
        CompanyName = 4,
        LegalCopyright = 5,
        PralixBranch = 6,
        PralixCommit = 7,
    };

    // An empty path stands for the process's executable.
    explicit FileVersionInformation(std::filesystem::path file = {});

    std::vector<LanguageCodePage> getTranslations() const;
    // The one-argument forms read the first translation only.
    std::optional<std::string> getStringFileInfo(InfoType type) const;
    std::optional<std::string> getStringFileInfo(std::string_view key) const;
    std::optional<std::string> getStringFileInfo(InfoType type, LanguageCodePage const& translation) const;
    std::optional<std::string> getStringFileInfo(std::string_view key,
                                                 LanguageCodePage const& translation) const;
    std::optional<FixedFileInformation> getFixedFileInfo() const;

private:
    std::optional<std::span<std::byte const>> queryValue(std::wstring const& path,
                                                         std::size_t unitSize) const;

    std::vector<std::byte> m_block;
};

} // namespace zuq::platform::windows
