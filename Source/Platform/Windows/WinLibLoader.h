#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <filesystem>
#include <vector>

namespace zuq::platform::windows
{

// Modules of the process.
class ZUQ_PLATFORM_API LibLoader
{
public:
    // A counted reference to a loaded module, given back when the Handle is
    // destroyed. Move only, so that the reference is given back once.
    struct ZUQ_PLATFORM_API Handle
    {
        HMODULE module = nullptr;
        bool owned = false;

        Handle() = default;
        Handle(HMODULE module, bool owned);
        Handle(Handle&& other) noexcept;
        Handle& operator=(Handle&& other) noexcept;
        Handle(Handle const&) = delete;
        Handle& operator=(Handle const&) = delete;
        ~Handle();
    };

    // Null (and the destructor does nothing) when the system finds no module.
    static Handle getHandleFromFunctionAddress(void* address);
    static Handle getHandleToExe();
    // Base addresses of every committed, readable memory region in ascending
    // order: module images and any other memory alike.
    static std::vector<HINSTANCE> getLoaded();
    // The full path of the module's file (a null module is the executable),
    // however long; an empty path on failure.
    static std::filesystem::path getFileName(Handle const& handle);
    static void freeLibrary(HINSTANCE module);
};

// The process and its identifier.
class ZUQ_PLATFORM_API Process
{
public:
    static void* getCurrentHandle(); // the pseudo handle
    static unsigned long getCurrentId();
    static unsigned long GetProcessId(void* process); // 0 on failure
};

// Releases a kernel handle (after cancelling its pending I/O); ignores null
// and INVALID_HANDLE_VALUE. For std::unique_ptr<void, HandleDeleter>.
struct ZUQ_PLATFORM_API HandleDeleter
{
    void operator()(void* handle) const;
};

} // namespace zuq::platform::windows
