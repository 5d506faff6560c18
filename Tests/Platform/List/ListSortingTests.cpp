/*
 * Checks how a list orders its rows, first through the text comparison alone and then in a live
 * list window sorted by header clicks or by performSort. The window tests fill `cells`, call
 * makeList, sort, and compare shownRows with a vector that gives, for each position from the top,
 * the unsorted row shown there. So {1, 0, 2} puts row 1 on top and row 0 below it.
 */
#include "ListFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Ui/DrawRecords.h"

namespace zuq::test
{

using zuq::platform::windows::ListControlImpl;

TEST(ListTextComparison, NumericPrefixesCompareAsNumbers)
{
    struct Case
    {
        std::string first;
        std::string second;
        int expected;
    };
    // A number at the start decides alone, so 1.5 kg equals 1.5 m. 9 comes before 10, which
    // character order would reverse. The newline in "5\n" rules out the numeric reading: 5 against
    // 10 would give -1, but 1 is expected. 1e400, too large for a double, must come out below 2.
    Case const cases[] = {
        {"9", "10", -1},    {" 5", "5", 0},         {"1.5 kg", "1.25 m", 1},
        {"-3", "2", -1},    {"1.5 kg", "1.5 m", 0}, {"abc", "5", 1},
        {"ABC", "abd", -1}, {"abc", "ABC", 0},      {"", "", 0},
        {"5\n", "10", 1},   {".5", "0.4", 1},       {"1e400", "2", -1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(ListControlImpl::compareTexts(c.first, c.second), c.expected)
            << c.first << " vs " << c.second;
}

TEST(ListTextComparison, LongTextsAreReadWithoutRecursion)
{
    // Recursion for each character would nest 200,000 calls here, enough to exhaust an ordinary
    // thread stack.
    std::string const digits = "1." + std::string(200'000, '7');
    std::string const letters(200'000, 'x');
    EXPECT_TRUE(ListControlImpl::numericPrefix(digits + "kg").has_value());
    EXPECT_FALSE(ListControlImpl::numericPrefix(letters).has_value());
    EXPECT_EQ(ListControlImpl::compareTexts(letters, letters), 0);
}

TEST_F(ListTest, HeaderClickSortsAndTogglesOnTheSameColumn)
{
    cells = {{"10", "b"}, {"9", "c"}, {"100", "a"}};
    makeList(2, 3);
    // With 100 pixels the first click lands near 50 and the next near 62, both well clear of the
    // dividers that resize columns.
    control().setColumnWidthInPixels(0, 100);
    control().setColumnWidthInPixels(1, 100);
    RECT header{};
    Header_GetItemRect(headerHwnd(), 0, &header);
    POINT const first{(header.left + header.right) / 2, (header.top + header.bottom) / 2};
    click(headerHwnd(), first);
    ASSERT_TRUE(waitFor([&] { return control().isSortColumnActive(); }));
    // By value 9, 10, 100 are rows 1, 0, 2; as text, 10 and 100 would come before 9.
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 0, 2}));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(headerHwnd(), 0, &item);
    EXPECT_TRUE(item.fmt & HDF_SORTUP);

    // Away from the first click, or the two make a double click.
    click(headerHwnd(), POINT{first.x + 12, first.y});
    ASSERT_TRUE(waitFor([&] { return !control().isSortingByAscendingOrder(); }));
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 0, 1}));
    Header_GetItem(headerHwnd(), 0, &item);
    EXPECT_TRUE(item.fmt & HDF_SORTDOWN);

    Header_GetItemRect(headerHwnd(), 1, &header);
    click(headerHwnd(), POINT{(header.left + header.right) / 2, (header.top + header.bottom) / 2});
    // Sorting a, b, c gives rows 2, 0, 1, the order already on screen, so the wait watches the
    // sort column instead. The new column starts ascending although the old one was descending.
    ASSERT_TRUE(waitFor([&] { return control().getSortColumn() == 1; }));
    EXPECT_TRUE(control().isSortingByAscendingOrder());
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 0, 1}));
    Header_GetItem(headerHwnd(), 0, &item);
    EXPECT_FALSE(item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) << "the arrow left the old column";
}

TEST_F(ListTest, AnOwnerDrawRequestNamesTheUnsortedRowAndItsCells)
{
    cells = {{"10", "b"}, {"9", "c"}, {"100", "a"}};
    makeList(2, 3);
    control().setColumnWidthInPixels(0, 60);
    control().setColumnWidthInPixels(1, 80);
    ASSERT_TRUE(control().performSort(0));
    ASSERT_EQ(shownRows(), (std::vector<std::size_t>{1, 0, 2}));
    for (int position = 0; position < 3; ++position)
    {
        // The request is built by hand, without painting. itemID holds the position on screen, and
        // the record must turn it into the unsorted row: position 0 gives row 1.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTVIEW;
        item.hwndItem = listHwnd();
        item.itemID = static_cast<UINT>(position);
        ListView_GetItemRect(listHwnd(), position, &item.rcItem, LVIR_BOUNDS);
        zuq::platform::windows::OwnerDrawData record(&item);
        EXPECT_EQ(record.getItemIndex(), shownRows()[static_cast<std::size_t>(position)]) << position;
        RECT cell{};
        ListView_GetSubItemRect(listHwnd(), position, 1, LVIR_LABEL, &cell);
        // Rectangle takes left, right, top, bottom. The sides come from the cell, the height from
        // the whole row.
        EXPECT_EQ(record.getListControlColumnDrawRectangle(1),
                  (zuq::ui::Rectangle{cell.left, cell.right, item.rcItem.top, item.rcItem.bottom}))
            << position;
    }
}

TEST_F(ListTest, EmptyRecordStaysLastInBothDirections)
{
    cells = {{"b"}, {"c"}, {"a"}};
    makeList(1, 3, 0, true);
    control().performSort(0);
    // Row 3 is the empty record. Merely reversing this order for the descending sort would bring
    // it to the top.
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 0, 1, 3}));
    control().setSortingByAscendingOrder(false);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 0, 2, 3}));
}

TEST_F(ListTest, CompareFunctionReplacesTheRulesAndIsNegatedDescending)
{
    cells = {{"a"}, {"b"}, {"c"}};
    makeList(1, 3);
    // The texts alone would give 0, 1, 2. For rows 2 and 0 this returns 0 - 2 = -2, so row 2 goes
    // first; the casts come before the subtraction because an unsigned 0 - 2 would wrap.
    control().setItemsCompareFunction([](std::size_t a, std::size_t b, std::size_t)
                                      { return static_cast<int>(b) - static_cast<int>(a); });
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 1, 0}));
    control().setSortingByAscendingOrder(false);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(ListTest, CheckBoxColumnsSortByState)
{
    using zuq::ui::CheckState;
    cells = {{"x"}, {"x"}, {"x"}, {"x"}};
    makeList(1, 4);
    std::optional<CheckState> const states[] = {CheckState::indeterminate, CheckState::unchecked,
                                                std::nullopt, CheckState::checked};
    list().cellCheckStateEvent.add([&](auto&, zuq::ui::ListControl::ItemInfo const& info)
                                   { return states[info.row]; });
    control().setCheckBoxColumn(0, true, zuq::ui::CheckBoxAlignment::centre, nullptr, nullptr);
    control().performSort(0);
    // The texts are equal, so the state alone decides: no state first, then checked, unchecked and
    // indeterminate.
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 3, 1, 0}));
}

TEST_F(ListTest, RowsWithoutTextsSortByTheirOwnerDrawnKeys)
{
    cells = {{""}, {""}, {""}};
    makeList(1, 3);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2})) << "without a handler all are equal";
    zuq::ui::OwnerDrawData::SortKey const keys[] = {30, 10, 20};
    list().ownerDrawEvent.add(
        [&](auto&, zuq::ui::OwnerDrawData& data)
        {
            // A request made for any other purpose, such as painting, fails here.
            EXPECT_TRUE(data.isUsedForSortingListControlColumns());
            data.setListControlColumnSortKey(keys[data.getItemIndex()], 0);
            return true;
        });
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 2, 0}));
    control().setSortingByAscendingOrder(false);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 2, 1}));
    // The handler holds references to locals of this test, so it is removed before they go.
    list().ownerDrawEvent.clear();
}

TEST_F(ListTest, DisablingSortingRestoresTheUnsortedOrder)
{
    cells = {{"c"}, {"a"}, {"b"}};
    makeList(1, 3);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 2, 0}));
    control().enableSorting(false);
    EXPECT_FALSE(control().isSortingEnabled());
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2}));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(headerHwnd(), 0, &item);
    EXPECT_FALSE(item.fmt & (HDF_SORTUP | HDF_SORTDOWN));
}

TEST_F(ListTest, SortingAHiddenColumnShowsNoArrow)
{
    cells = {{"c", "2"}, {"a", "1"}};
    makeList(2, 2);
    list().hideColumn(1);
    EXPECT_TRUE(control().performSort(1));
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 0}));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(headerHwnd(), 1, &item);
    EXPECT_FALSE(item.fmt & (HDF_SORTUP | HDF_SORTDOWN));
    // No new sort is asked for: the list must remember its sort column while that column is
    // hidden.
    list().showColumn(1);
    Header_GetItem(headerHwnd(), 1, &item);
    EXPECT_TRUE(item.fmt & HDF_SORTUP) << "shown again with the sort arrow";
}

} // namespace zuq::test
