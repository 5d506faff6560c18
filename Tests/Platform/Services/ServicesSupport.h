#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zuq::test
{

// The folder of the test program, where the fixture module and the helper
// program are built.
std::filesystem::path programFolder();

// A fresh folder below the temporary folder, removed with its contents.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(ScratchFolder const&) = delete;
    ScratchFolder& operator=(ScratchFolder const&) = delete;
    ~ScratchFolder();
    std::filesystem::path const& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A module loaded for the length of a test.
class LoadedModule
{
public:
    explicit LoadedModule(std::filesystem::path const& file, DWORD flags = 0);
    LoadedModule(LoadedModule const&) = delete;
    LoadedModule& operator=(LoadedModule const&) = delete;
    ~LoadedModule();
    HMODULE get() const { return m_module; }

private:
    HMODULE m_module;
};

// The helper program running in a second process, ended when this object
// is destroyed (or earlier by kill). It has signalled that it is ready when
// the constructor returns.
class HelperProcess
{
public:
    explicit HelperProcess(std::vector<std::wstring> const& arguments);
    HelperProcess(HelperProcess const&) = delete;
    HelperProcess& operator=(HelperProcess const&) = delete;
    ~HelperProcess();
    HANDLE handle() const { return m_process.hProcess; }
    DWORD id() const { return m_process.dwProcessId; }
    // The first line it printed.
    std::string const& output() const { return m_output; }
    void kill();

private:
    PROCESS_INFORMATION m_process{};
    HANDLE m_ready = nullptr;
    std::string m_output;
};

// A name no other test run uses at the same time.
std::wstring uniqueName(std::wstring const& stem);

} // namespace zuq::test

namespace zuq::test
{

// A copy of the fixture module whose version resource and string table are
// damaged: lengths that run past the resource, a fixed record that is too
// short. Answers the copy's path.
std::filesystem::path makeDamagedFixture(std::filesystem::path const& folder);

} // namespace zuq::test
