#include "Platform/Windows/GdiResources.h"

#include "Platform/Windows/WinLibLoader.h"

#include <winternl.h>

#include <cstring>
#include <stdexcept>

namespace zuq::platform::windows::gdiresources
{
namespace
{

using NtQueryInformationProcessFunction = LONG(NTAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);
using NtWow64QueryInformationProcess64Function = LONG(NTAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);
using NtWow64ReadVirtualMemory64Function = LONG(NTAPI*)(HANDLE, ULONG64, void*, ULONG64, ULONG64*);

template<typename Function> Function ntdllFunction(char const* name)
{
    HMODULE const ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr ? nullptr : reinterpret_cast<Function>(GetProcAddress(ntdll, name));
}

// Looked up once, when the library is loaded. The two WOW64 functions exist
// only for 32-bit callers; they are missing here.
NtQueryInformationProcessFunction const ntQueryInformationProcess =
    ntdllFunction<NtQueryInformationProcessFunction>("NtQueryInformationProcess");
NtWow64QueryInformationProcess64Function const ntWow64QueryInformationProcess64 =
    ntdllFunction<NtWow64QueryInformationProcess64Function>("NtWow64QueryInformationProcess64");
NtWow64ReadVirtualMemory64Function const ntWow64ReadVirtualMemory64 =
    ntdllFunction<NtWow64ReadVirtualMemory64Function>("NtWow64ReadVirtualMemory64");

constexpr ULONG s_processBasicInformation = 0;
constexpr std::size_t s_basicInformationSize = 48;
constexpr std::size_t s_pebAddressOffset = 8;
constexpr std::size_t s_pebGdiTableOffset64 = 0xF8;
constexpr std::size_t s_pebGdiTableOffset32 = 0x94;
constexpr std::size_t s_tableCells = 0x10000;
constexpr DWORD s_readAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;
constexpr unsigned s_upperBitsShift = 16;
constexpr std::uint32_t s_ownerMask = 0xFFFF;
// Stock objects carry this bit in the upper half of their handles.
constexpr std::uint16_t s_stockBit = 0x0080;

// One cell of the table; only the owner, the upper handle bits and the type
// are read.
struct HandleCell
{
    std::uint64_t kernelAddress;
    std::uint16_t owner;
    std::uint16_t count;
    std::uint16_t upperBits;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userAddress;
};
static_assert(sizeof(HandleCell) == 24);

[[noreturn]] void fail()
{
    throw std::runtime_error("failed");
}

std::size_t pebTableOffset()
{
    SYSTEM_INFO info{};
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ? s_pebGdiTableOffset64
                                                                       : s_pebGdiTableOffset32;
}

std::uint64_t pebAddressOf(std::byte const (&information)[s_basicInformationSize])
{
    std::uint64_t address = 0;
    std::memcpy(&address, information + s_pebAddressOffset, sizeof(address));
    return address;
}

std::unique_ptr<void, HandleDeleter> openForReading(DWORD processId)
{
    std::unique_ptr<void, HandleDeleter> opened(OpenProcess(s_readAccess, FALSE, processId));
    if (opened == nullptr)
        fail();
    return opened;
}

void readOther(HANDLE process, std::uint64_t address, void* buffer, std::size_t size)
{
    SIZE_T read = 0;
    if (ReadProcessMemory(process, reinterpret_cast<void const*>(address), buffer, size, &read) == FALSE ||
        read != size)
        fail();
}

// The table of a process that runs natively; another process's memory is
// read across.
std::vector<HandleCell> readNativeTable(HANDLE process, DWORD processId, std::size_t offset)
{
    std::byte information[s_basicInformationSize] = {};
    ULONG returned = 0;
    if (ntQueryInformationProcess == nullptr ||
        ntQueryInformationProcess(process, s_processBasicInformation, information, sizeof(information),
                                  &returned) != 0)
        fail();
    std::uint64_t const peb = pebAddressOf(information);
    std::vector<HandleCell> cells(s_tableCells);
    if (processId == GetCurrentProcessId())
    {
        auto const* table =
            *reinterpret_cast<HandleCell const* const*>(reinterpret_cast<std::byte const*>(peb) + offset);
        if (table == nullptr)
            fail();
        std::memcpy(cells.data(), table, cells.size() * sizeof(HandleCell));
        return cells;
    }
    auto const opened = openForReading(processId);
    std::uint64_t table = 0;
    readOther(opened.get(), peb + offset, &table, sizeof(table));
    if (table == 0)
        fail();
    readOther(opened.get(), table, cells.data(), cells.size() * sizeof(HandleCell));
    return cells;
}

// The table of a 64-bit process seen from a 32-bit caller.
std::vector<HandleCell> readWow64Table(HANDLE process, DWORD processId, std::size_t offset)
{
    std::byte information[s_basicInformationSize] = {};
    ULONG returned = 0;
    if (ntWow64QueryInformationProcess64 == nullptr || ntWow64ReadVirtualMemory64 == nullptr ||
        ntWow64QueryInformationProcess64(process, s_processBasicInformation, information, sizeof(information),
                                         &returned) != 0)
        fail();
    auto const opened = openForReading(processId);
    std::vector<std::byte> peb(offset + sizeof(std::uint64_t));
    if (ntWow64ReadVirtualMemory64(opened.get(), pebAddressOf(information), peb.data(), peb.size(),
                                   nullptr) != 0)
        fail();
    std::uint64_t table = 0;
    std::memcpy(&table, peb.data() + offset, sizeof(table));
    std::vector<HandleCell> cells(s_tableCells);
    if (ntWow64ReadVirtualMemory64(opened.get(), table, cells.data(), cells.size() * sizeof(HandleCell),
                                   nullptr) != 0)
        fail();
    return cells;
}

void* handleOf(HandleCell const& cell, std::size_t index)
{
    auto const value =
        (static_cast<std::uint32_t>(cell.upperBits) << s_upperBitsShift) + static_cast<std::uint32_t>(index);
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

} // namespace

std::vector<void*> GdiResources::getObjects(std::optional<void*> process)
{
    HANDLE const handle = process.value_or(GetCurrentProcess());
    DWORD const processId = ::GetProcessId(handle);
    std::size_t const offset = pebTableOffset();
    BOOL wow64 = FALSE;
    IsWow64Process(handle, &wow64);
    std::vector<HandleCell> const cells = wow64 != FALSE ? readWow64Table(handle, processId, offset)
                                                         : readNativeTable(handle, processId, offset);

    // The owner field holds the low 16 bits of the owner's id. A table in
    // which no cell names an owner belongs to this one process.
    bool const owned =
        std::any_of(cells.begin(), cells.end(), [](HandleCell const& cell) { return cell.owner != 0; });
    auto const owner = static_cast<std::uint16_t>(processId & s_ownerMask);
    std::vector<void*> objects;
    for (std::size_t index = 0; index < cells.size(); ++index)
    {
        HandleCell const& cell = cells[index];
        bool const listed =
            owned ? cell.owner == owner : cell.type != 0 && (cell.upperBits & s_stockBit) == 0;
        if (listed)
            objects.push_back(handleOf(cell, index));
    }
    return objects;
}

std::optional<GdiResources::Type> GdiResources::getType(void* object)
{
    switch (GetObjectType(static_cast<HGDIOBJ>(object)))
    {
    case OBJ_PEN: return Type::Pen;
    case OBJ_BRUSH: return Type::Brush;
    case OBJ_DC: return Type::Dc;
    case OBJ_METADC: return Type::MetaDc;
    case OBJ_PAL: return Type::Palette;
    case OBJ_FONT: return Type::Font;
    case OBJ_BITMAP: return Type::Bitmap;
    case OBJ_REGION: return Type::Region;
    case OBJ_METAFILE: return Type::MetaFile;
    case OBJ_MEMDC: return Type::MemDc;
    case OBJ_EXTPEN: return Type::ExtPen;
    case OBJ_ENHMETADC: return Type::EnhMetaDc;
    case OBJ_ENHMETAFILE: return Type::EnhMetaFile;
    case OBJ_COLORSPACE: return Type::ColorSpace;
    default: return std::nullopt;
    }
}

std::map<GdiResources::Type, std::size_t> GdiResources::getCount(std::vector<void*> const& objects)
{
    std::map<Type, std::size_t> counts;
    for (void* object : objects)
        if (auto const type = getType(object))
            ++counts[*type];
    return counts;
}

} // namespace zuq::platform::windows::gdiresources
