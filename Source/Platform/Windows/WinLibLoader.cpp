#include "Platform/Windows/WinLibLoader.h"

namespace zuq::platform::windows
{
namespace
{

// Readable protections, and those that make a page unreadable whatever else
// it says.
constexpr DWORD s_readableProtection = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                       PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD s_unreadableProtection = PAGE_NOACCESS | PAGE_GUARD | PAGE_NOCACHE;
// The longest path the system hands out.
constexpr std::size_t s_longestPath = 32768;

LibLoader::Handle moduleHandle(DWORD flags, wchar_t const* name)
{
    HMODULE module = nullptr;
    if (GetModuleHandleExW(flags, name, &module) == FALSE)
        module = nullptr;
    return LibLoader::Handle(module, true);
}

} // namespace

LibLoader::Handle::Handle(HMODULE module_, bool owned_)
    : module(module_)
    , owned(owned_)
{
}

LibLoader::Handle::Handle(Handle&& other) noexcept
    : module(std::exchange(other.module, nullptr))
    , owned(std::exchange(other.owned, false))
{
}

LibLoader::Handle& LibLoader::Handle::operator=(Handle&& other) noexcept
{
    if (this != &other)
    {
        if (owned && module != nullptr)
            FreeLibrary(module);
        module = std::exchange(other.module, nullptr);
        owned = std::exchange(other.owned, false);
    }
    return *this;
}

LibLoader::Handle::~Handle()
{
    if (owned && module != nullptr)
        FreeLibrary(module);
}

LibLoader::Handle LibLoader::getHandleFromFunctionAddress(void* address)
{
    return moduleHandle(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<wchar_t const*>(address));
}

LibLoader::Handle LibLoader::getHandleToExe()
{
    return moduleHandle(0, nullptr);
}

std::vector<HINSTANCE> LibLoader::getLoaded()
{
    std::vector<HINSTANCE> regions;
    auto const* address = static_cast<std::byte const*>(nullptr);
    MEMORY_BASIC_INFORMATION info{};
    while (VirtualQuery(address, &info, sizeof(info)) != 0)
    {
        if ((info.State & MEM_COMMIT) != 0 && (info.AllocationProtect & s_readableProtection) != 0 &&
            (info.Protect & s_unreadableProtection) == 0)
            regions.push_back(static_cast<HINSTANCE>(info.BaseAddress));
        address = static_cast<std::byte const*>(info.BaseAddress) + info.RegionSize;
    }
    return regions;
}

std::filesystem::path LibLoader::getFileName(Handle const& handle)
{
    // The system cuts a name that does not fit, and a cut path names another
    // file: grow until the whole name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;)
    {
        DWORD const length =
            GetModuleFileNameW(handle.module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), length));
        if (buffer.size() >= s_longestPath)
            return {};
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

void LibLoader::freeLibrary(HINSTANCE module)
{
    FreeLibrary(module);
}

void* Process::getCurrentHandle()
{
    return GetCurrentProcess();
}

unsigned long Process::getCurrentId()
{
    return GetCurrentProcessId();
}

unsigned long Process::GetProcessId(void* process)
{
    return ::GetProcessId(process);
}

void HandleDeleter::operator()(void* handle) const
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    CancelIo(handle);
    CloseHandle(handle);
}

} // namespace zuq::platform::windows
