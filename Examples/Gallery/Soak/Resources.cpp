/*
 * Takes a snapshot of what the process holds, as GDI objects, windows of the calling thread and
 * allocated heap bytes, so that two counts can be compared.
 */
#include "Soak/Resources.h"

#include "Mfc/Support/TemporaryMap.h"
#include "Platform/Windows/GdiResources.h"

#include <windows.h>

#include <vector>

namespace zuq::gallery
{
namespace
{

BOOL CALLBACK countChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<std::size_t*>(count);
    return TRUE;
}

BOOL CALLBACK countTopLevel(HWND hwnd, LPARAM count)
{
    ++*reinterpret_cast<std::size_t*>(count);
    // EnumChildWindows visits descendants at every depth, so countChild need not recurse.
    EnumChildWindows(hwnd, &countChild, count);
    return TRUE;
}

std::size_t countHeapBytes()
{
    DWORD const wanted = GetProcessHeaps(0, nullptr);
    std::vector<HANDLE> heaps(wanted);
    DWORD const found = GetProcessHeaps(wanted, heaps.data());
    std::size_t bytes = 0;
    // A heap created between the two calls can make `found` exceed `wanted`; the second test keeps
    // the index inside the vector.
    for (DWORD i = 0; i < found && i < wanted; ++i)
    {
        // The lock keeps other threads from changing the heap during the walk.
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
        {
            // Only allocated blocks count, not free ranges.
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
                bytes += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return bytes;
}

} // namespace

std::string ResourceCount::describe() const
{
    return std::to_string(gdiObjects) + " GDI objects, " + std::to_string(windows) + " windows, " +
           std::to_string(heapBytes) + " heap bytes";
}

ResourceCount countResources()
{
    // Done first, so that leftover temporaries do not inflate the figures.
    zuq::mfc::freeTemporariesOfDeadHandles();
    ResourceCount count;
    count.gdiObjects = zuq::platform::windows::gdiresources::GdiResources::getObjects().size();
    EnumThreadWindows(GetCurrentThreadId(), &countTopLevel, reinterpret_cast<LPARAM>(&count.windows));
    count.heapBytes = countHeapBytes();
    return count;
}

} // namespace zuq::gallery
