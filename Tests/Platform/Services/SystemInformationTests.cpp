#include "Support/TestHost.h"

#include "Platform/Windows/IniFile.h"
#include "Platform/Windows/SystemInformation.h"
#include "Platform/Windows/WinLibLoader.h"
#include "ServicesSupport.h"

#include <shlobj.h>

#include <array>
#include <fstream>
#include <string_view>

namespace zuq::test
{
namespace
{

using namespace zuq::platform::windows;

class SystemServices : public HostTest
{
};

// The folder table as it is listed, beside the identifier that the
// compiler's header declares under the same name (none for a folder that it
// does not declare).
struct ListedFolder
{
    char const* name;
    GUID listed;
    GUID const* declared;
};

#define ZUQ_KNOWN_FOLDER(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                                    \
    ListedFolder{#name, GUID{l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}, &FOLDERID_##name},
#define ZUQ_UNDECLARED_KNOWN_FOLDER(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                         \
    ListedFolder{#name, GUID{l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}, nullptr},
std::array const s_listedFolders = {
#include "Platform/Windows/KnownFolderList.inc"
};
#undef ZUQ_UNDECLARED_KNOWN_FOLDER
#undef ZUQ_KNOWN_FOLDER

// The path that the system gives for a known folder, empty when it has none.
std::filesystem::path systemFolderPath(GUID const& folder)
{
    wchar_t* text = nullptr;
    HRESULT const result = SHGetKnownFolderPath(folder, 0, nullptr, &text);
    std::filesystem::path path;
    if (result == S_OK && text != nullptr)
        path = std::wstring(text);
    CoTaskMemFree(text);
    return path;
}

std::filesystem::path writeIni(ScratchFolder const& folder, std::string const& text)
{
    auto const file = folder.path() / L"einstellungen.ini";
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST_F(SystemServices, IniValuesAndEntries)
{
    ScratchFolder const folder;
    auto const file = writeIni(folder, "[Abschnitt]\r\na=1\r\nb=zwei\r\nc=\r\n[Leer]\r\n");
    EXPECT_EQ(IniFile::getStringFromIniFile(file, "Abschnitt", "b"), "zwei");
    EXPECT_FALSE(IniFile::getStringFromIniFile(file, "Abschnitt", "c")) << "an empty value is no value";
    EXPECT_FALSE(IniFile::getStringFromIniFile(file, "Abschnitt", "fehlt"));
    EXPECT_FALSE(IniFile::getStringFromIniFile(folder.path() / L"fehlt.ini", "Abschnitt", "a"));
    EXPECT_EQ(IniFile::getEntriesFromIniFile(file, "Abschnitt"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(IniFile::getEntriesFromIniFile(file, "Leer"));
}

TEST_F(SystemServices, IniEntriesBeyondTheBufferEndWithTheCutName)
{
    ScratchFolder const folder;
    std::string text = "[Viele]\r\n";
    std::vector<std::string> names;
    for (int i = 0; i < 1100; ++i)
    {
        names.push_back("schluessel" + std::to_string(i));
        text += names.back() + "=1\r\n";
    }
    auto const entries = IniFile::getEntriesFromIniFile(writeIni(folder, text), "Viele");
    ASSERT_TRUE(entries);
    ASSERT_GT(entries->size(), 100u);
    ASSERT_LT(entries->size(), names.size());
    for (std::size_t i = 0; i + 1 < entries->size(); ++i)
        EXPECT_EQ((*entries)[i], names[i]);
    EXPECT_EQ(names[entries->size() - 1].rfind(entries->back(), 0), 0u) << "the last name is cut";
}

TEST_F(SystemServices, ModulesAndRegions)
{
    auto const exe = LibLoader::getHandleToExe();
    ASSERT_NE(exe.module, nullptr);
    EXPECT_TRUE(exe.owned);
    EXPECT_EQ(LibLoader::getFileName(exe), programFolder() / L"ServicesTests.exe");
    EXPECT_EQ(LibLoader::getFileName(LibLoader::Handle()), programFolder() / L"ServicesTests.exe");

    auto const platform =
        LibLoader::getHandleFromFunctionAddress(reinterpret_cast<void*>(&IniFile::getEntriesFromIniFile));
    EXPECT_EQ(LibLoader::getFileName(platform).filename(), L"ZuqPlatformWindows.dll");

    auto const regions = LibLoader::getLoaded();
    EXPECT_NE(std::find(regions.begin(), regions.end(), exe.module), regions.end());
    EXPECT_TRUE(std::is_sorted(regions.begin(), regions.end()));
    for (HINSTANCE region : regions)
    {
        MEMORY_BASIC_INFORMATION info{};
        VirtualQuery(region, &info, sizeof(info));
        EXPECT_EQ(info.State, static_cast<DWORD>(MEM_COMMIT));
    }
}

TEST_F(SystemServices, LongModulePathsComeBackWhole)
{
    // A copy of the fixture module in a folder whose path exceeds MAX_PATH.
    ScratchFolder const folder;
    std::filesystem::path deep = folder.path();
    for (int i = 0; i < 6; ++i)
        deep /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
    std::filesystem::create_directories(deep);
    auto const copy = deep / L"ServicesFixture.dll";
    std::filesystem::copy_file(programFolder() / L"ServicesFixture.dll", copy);
    ASSERT_GT(copy.native().size(), static_cast<std::size_t>(MAX_PATH));
    HMODULE const module = LoadLibraryW((L"\\\\?\\" + copy.native()).c_str());
    if (module == nullptr)
        GTEST_SKIP() << "this system cannot load a module from a path beyond MAX_PATH";
    {
        auto const handle = LibLoader::getHandleFromFunctionAddress(
            reinterpret_cast<void*>(GetProcAddress(module, "fixtureAnswer")));
        std::wstring const name = LibLoader::getFileName(handle).native();
        EXPECT_GT(name.size(), static_cast<std::size_t>(MAX_PATH));
        EXPECT_TRUE(name.ends_with(L"ServicesFixture.dll")) << "the path is whole";
    }
    FreeLibrary(module);
}

TEST_F(SystemServices, ProcessIdentity)
{
    EXPECT_EQ(Process::getCurrentHandle(), GetCurrentProcess());
    EXPECT_EQ(Process::getCurrentId(), GetCurrentProcessId());
    EXPECT_EQ(Process::GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_EQ(Process::GetProcessId(nullptr), 0ul);
}

TEST_F(SystemServices, NamesAndEnvironment)
{
    EXPECT_FALSE(SystemInformation::getUserName().empty());
    std::string const computer = SystemInformation::getComputerName();
    EXPECT_FALSE(computer.empty());
    EXPECT_LE(computer.size(), static_cast<std::size_t>(MAX_COMPUTERNAME_LENGTH));

    SetEnvironmentVariableW(L"ZUQ_PRÜFUNG", L"wert ä");
    EXPECT_EQ(SystemInformation::getEnvironmentVariable("ZUQ_PRÜFUNG"), "wert ä");
    SetEnvironmentVariableW(L"ZUQ_PRÜFUNG", L"");
    EXPECT_FALSE(SystemInformation::getEnvironmentVariable("ZUQ_PRÜFUNG")) << "empty is no value";
    SetEnvironmentVariableW(L"ZUQ_PRÜFUNG", nullptr);
    EXPECT_FALSE(SystemInformation::getEnvironmentVariable("ZUQ_PRÜFUNG"));
}

TEST_F(SystemServices, KnownFolders)
{
    auto const expected = systemFolderPath(FOLDERID_LocalAppData);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(SystemInformation::getFolderPath(FolderId::LocalAppData), expected);
    EXPECT_EQ(static_cast<int>(FolderId::Desktop), 12);
    EXPECT_EQ(static_cast<int>(FolderId::Downloads), 73);
    EXPECT_EQ(static_cast<int>(FolderId::LocalStorage), 141);
    EXPECT_FALSE(SystemInformation::getFolderPath(FolderId::Documents).empty());
    EXPECT_TRUE(SystemInformation::getFolderPath(FolderId::NetworkFolder).empty()) << "no file-system path";
    EXPECT_TRUE(SystemInformation::getFolderPath(static_cast<FolderId>(142)).empty());
    EXPECT_TRUE(SystemInformation::getFolderPath(static_cast<FolderId>(-1)).empty());
}

TEST_F(SystemServices, EveryListedFolderIsTheOneTheHeaderDeclaresAndStandsAtItsPlace)
{
    ASSERT_EQ(s_listedFolders.size(), 142u);
    std::size_t undeclared = 0;
    for (std::size_t index = 0; index < s_listedFolders.size(); ++index)
    {
        ListedFolder const& folder = s_listedFolders[index];
        SCOPED_TRACE(folder.name);
        if (folder.declared != nullptr)
            EXPECT_TRUE(IsEqualGUID(folder.listed, *folder.declared));
        else
            ++undeclared;
        EXPECT_EQ(SystemInformation::getFolderPath(static_cast<FolderId>(index)),
                  systemFolderPath(folder.listed));
    }
    EXPECT_EQ(undeclared, 1u) << "only LocalStorage is missing from the compiler's header";
    EXPECT_EQ(std::string_view(s_listedFolders.back().name), "LocalStorage");

    struct Anchor
    {
        FolderId folder;
        int value;
        GUID const& identifier;
    };
    Anchor const anchors[] = {
        {FolderId::NetworkFolder, 0, FOLDERID_NetworkFolder},
        {FolderId::ComputerFolder, 1, FOLDERID_ComputerFolder},
        {FolderId::Desktop, 12, FOLDERID_Desktop},
        {FolderId::Documents, 18, FOLDERID_Documents},
        {FolderId::ProgramData, 27, FOLDERID_ProgramData},
        {FolderId::RoamingAppData, 30, FOLDERID_RoamingAppData},
        {FolderId::LocalAppData, 31, FOLDERID_LocalAppData},
        {FolderId::ProgramFiles, 45, FOLDERID_ProgramFiles},
        {FolderId::Downloads, 73, FOLDERID_Downloads},
        {FolderId::CameraRoll, 112, FOLDERID_CameraRoll},
        {FolderId::SkyDrive, 113, FOLDERID_SkyDrive},
        {FolderId::OneDrive, 114, FOLDERID_OneDrive},
        {FolderId::AppDataProgramData, 140, FOLDERID_AppDataProgramData},
    };
    for (Anchor const& anchor : anchors)
    {
        auto const value = static_cast<std::size_t>(anchor.folder);
        SCOPED_TRACE(s_listedFolders[value].name);
        EXPECT_EQ(value, static_cast<std::size_t>(anchor.value));
        EXPECT_TRUE(IsEqualGUID(s_listedFolders[value].listed, anchor.identifier));
    }
    EXPECT_TRUE(IsEqualGUID(s_listedFolders[113].listed, s_listedFolders[114].listed)) << "one folder";
}

TEST_F(SystemServices, MemoryFigures)
{
    MemoryStatus const status = SystemInformation::getMemoryStatus();
    EXPECT_GT(status.totalPhys, 0u);
    EXPECT_LE(status.availPhys, status.totalPhys);
    EXPECT_LE(status.memoryLoad, 100u);
    unsigned long long const used = SystemInformation::getUsedPhysicalMemoryOfSystemInKB();
    EXPECT_GT(used, 0u);
    EXPECT_LE(used, status.totalPhys >> 10);
    EXPECT_GT(SystemInformation::getUsedPhysicalMemoryOfCurrentProcessInKB(), 0u);
}

TEST_F(SystemServices, HandleDeleterClosesRealHandlesOnly)
{
    HANDLE const event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD flags = 0;
    ASSERT_NE(GetHandleInformation(event, &flags), FALSE);
    HandleDeleter{}(event);
    EXPECT_EQ(GetHandleInformation(event, &flags), FALSE) << "the handle is closed";
    HandleDeleter{}(nullptr);
    HandleDeleter{}(INVALID_HANDLE_VALUE);
}

} // namespace
} // namespace zuq::test
