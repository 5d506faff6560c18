// What a list row costs us beyond the list view's own item: the heap a list
// control holds for 50,000 sorted rows of 4 columns, less what a bare list
// view holds for the same rows inserted and sorted the same way.
#include "ListFixture.h"
#include "Support/Measuring.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

namespace zuq::test
{

namespace
{
constexpr std::size_t s_rows = 50'000;
constexpr std::size_t s_columns = 4;
constexpr std::size_t s_ourBytesPerRow = 32;

std::vector<std::vector<std::string>> const* s_cells = nullptr;

int CALLBACK compareFirstColumn(LPARAM item1, LPARAM item2, LPARAM)
{
    auto const& cells = *s_cells;
    return zuq::platform::windows::ListControlImpl::compareTexts(cells[static_cast<std::size_t>(item1)][0],
                                                                 cells[static_cast<std::size_t>(item2)][0]);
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
    fillBareList(bare, s_rows, compareFirstColumn);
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
