// What a list row costs us beyond the list view's own item: the heap a list
// control holds for 50,000 sorted rows of 4 columns, less what a bare list
// view holds for the same rows inserted and sorted the same way.
#include "ListFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

namespace zuq::test
{

namespace
{
constexpr std::size_t s_rows = 50'000;
constexpr std::size_t s_columns = 4;
constexpr std::size_t s_ourBytesPerRow = 32;

// The bytes of every busy block of every heap of the process.
std::size_t busyHeapBytes()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 8);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (HANDLE const heap : heaps)
    {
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

std::vector<std::vector<std::string>> const* s_cells = nullptr;

int CALLBACK compareFirstColumn(LPARAM item1, LPARAM item2, LPARAM)
{
    auto const& cells = *s_cells;
    return zuq::platform::windows::ListControlImpl::compareTexts(cells[static_cast<std::size_t>(item1)][0],
                                                                 cells[static_cast<std::size_t>(item2)][0]);
}

// The bare form of the list control's rows: callback texts, the row as
// item data, redrawing off.
void fillAndSortBare(HWND list)
{
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_SETITEMCOUNT, s_rows, 0);
    for (std::size_t row = 0; row < s_rows; ++row)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.lParam = static_cast<LPARAM>(row);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    ListView_SortItems(list, compareFirstColumn, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}
} // namespace

TEST_F(ListTest, ARowCostsUsAtMost32BytesBeyondTheListViewsOwn)
{
    fillCells(cells, s_rows, s_columns);
    s_cells = &cells;
    makeList(s_columns, 0);
    HWND const bare = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 300, 200,
                                      parentHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    for (std::size_t column = 0; column < s_columns; ++column)
    {
        LVCOLUMNW entry{};
        entry.mask = LVCF_WIDTH;
        entry.cx = 80;
        ListView_InsertColumn(bare, static_cast<int>(column), &entry);
    }

    std::size_t const libraryBefore = busyHeapBytes();
    control().setItemCount(s_rows, 0);
    ASSERT_TRUE(control().performSort(0));
    // The row order a sorted list keeps is built on its first lookup.
    control().getSortedItemIndexFromUnsorted(s_rows - 1);
    std::size_t const library = busyHeapBytes() - libraryBefore;

    std::size_t const bareBefore = busyHeapBytes();
    fillAndSortBare(bare);
    std::size_t const bareBytes = busyHeapBytes() - bareBefore;
    ASSERT_EQ(shownRows(), itemDataOf(bare)) << "both lists hold the same rows in the same order";

    double const ours = (static_cast<double>(library) - static_cast<double>(bareBytes)) / s_rows;
    RecordProperty("OurBytesPerRow", std::to_string(ours));
    std::printf("list rows: library %zu bytes, bare %zu bytes, ours %.1f bytes a row\n", library, bareBytes,
                ours);
    EXPECT_LE(ours, static_cast<double>(s_ourBytesPerRow));
    DestroyWindow(bare);
}

} // namespace zuq::test
