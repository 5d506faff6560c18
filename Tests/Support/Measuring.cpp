/*
 * Builds a plain list view to compare against and adds up the heap memory in use. The two
 * functions share no state.
 */
#include "Support/Measuring.h"

#include <vector>

namespace zuq::test
{

void fillBareList(HWND list, std::size_t rows, PFNLVCOMPARE sortBy)
{
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    // Announces the row count up front, so the list can allocate once instead of growing during
    // the inserts.
    SendMessageW(list, LVM_SETITEMCOUNT, rows, 0);
    for (std::size_t row = 0; row < rows; ++row)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.lParam = static_cast<LPARAM>(row);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // The sort hands the comparison each item's lParam, so sortBy receives two row numbers.
    if (sortBy != nullptr)
        ListView_SortItems(list, sortBy, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

std::size_t busyHeapBytes()
{
    // Room for heaps made between the two calls.
    constexpr DWORD s_spareHeaps = 8;
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + s_spareHeaps);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (HANDLE const heap : heaps)
    {
        // The lock keeps other threads from changing the heap during the walk, which starts from a
        // zeroed entry.
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
                total += entry.cbData;
        HeapUnlock(heap);
    }
    return total;
}

} // namespace zuq::test
