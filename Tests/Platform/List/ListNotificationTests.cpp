#include "ListFixture.h"

namespace zuq::test
{

using Processor = zuq::platform::windows::ListControlNotificationProcessor;
using ItemInfo = zuq::ui::ListControl::ItemInfo;

namespace
{

NMLISTVIEW selectionChange(HWND list, int position)
{
    NMLISTVIEW change{};
    change.hdr.hwndFrom = list;
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = position;
    change.uChanged = LVIF_STATE;
    change.uNewState = LVIS_SELECTED;
    return change;
}
} // namespace

TEST_F(ListTest, ClickingACellSelectsItsRowAndSetsTheActiveColumn)
{
    cells = {{"b", "x"}, {"a", "y"}, {"c", "z"}};
    makeList(2, 3);
    control().performSort(0);
    std::vector<ItemInfo> selected;
    list().itemSelectedEvent.add([&](auto&, ItemInfo const& info) { selected.push_back(info); });
    click(listHwnd(), cellCentre(listHwnd(), 2, 1));
    ASSERT_TRUE(waitFor([&] { return !selected.empty(); }));
    EXPECT_EQ(selected.back().row, 2u) << "the unsorted row of position 2";
    EXPECT_TRUE(selected.back().columnKnown);
    EXPECT_EQ(selected.back().column, 1u);
    EXPECT_EQ(control().getActiveColumn(), 1u);
    list().itemSelectedEvent.clear();
}

TEST_F(ListTest, RepeatedClickOnTheSameRowIsSwallowedForASecond)
{
    makeList(1, 3);
    int reselected = 0;
    list().itemReselectedEvent.add([&](auto&, ItemInfo const&) { ++reselected; });
    POINT const centre = cellCentre(listHwnd(), 1, 0);
    click(listHwnd(), centre);
    ASSERT_TRUE(waitFor([&] { return ListView_GetItemState(listHwnd(), 1, LVIS_SELECTED) != 0; }));
    moveMouse(listHwnd(), centre);
    auto change = selectionChange(listHwnd(), 1);
    change.uOldState = LVIS_SELECTED;
    auto const answer = Processor::processNotification(parentHwnd(), change.hdr);
    EXPECT_TRUE(answer.first);
    EXPECT_FALSE(answer.second) << "swallowed";
    EXPECT_EQ(reselected, 0);

    NMLISTVIEW key{};
    key.hdr.hwndFrom = listHwnd();
    key.hdr.code = LVN_KEYDOWN;
    Processor::processNotification(parentHwnd(), key.hdr);
    EXPECT_EQ(Processor::processNotification(parentHwnd(), change.hdr).second, LRESULT{1});
    EXPECT_EQ(reselected, 1);
    list().itemReselectedEvent.clear();
}

TEST_F(ListTest, ClickMemoryBelongsToTheListClicked)
{
    makeList(1, 3);
    HWND other = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 100, 100, parentHwnd(),
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    POINT const centre = cellCentre(listHwnd(), 0, 0);
    click(listHwnd(), centre);
    ASSERT_TRUE(waitFor([&] { return ListView_GetItemState(listHwnd(), 0, LVIS_SELECTED) != 0; }));
    auto changing = selectionChange(other, 0);
    changing.hdr.code = LVN_ITEMCHANGING;
    changing.uOldState = LVIS_SELECTED;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), changing.hdr),
              (Processor::Answer{true, std::nullopt}))
        << "another list's notification is not taken for a repeated click";
    NMHDR key{other, 0, static_cast<UINT>(LVN_KEYDOWN)};
    Processor::processNotification(parentHwnd(), key);
    auto change = selectionChange(listHwnd(), 0);
    change.uOldState = LVIS_SELECTED;
    EXPECT_FALSE(Processor::processNotification(parentHwnd(), change.hdr).second)
        << "a key in another list leaves this list's click remembered";
    DestroyWindow(other);
}

TEST_F(ListTest, ProcessorClaimsListViewCodesOnly)
{
    makeList(1, 1);
    NMHDR click{parentHwnd(), 0, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(Processor::processNotification(parentHwnd(), click), (Processor::Answer{false, std::nullopt}));
    NMHDR drag{listHwnd(), 0, static_cast<UINT>(LVN_BEGINDRAG)};
    EXPECT_EQ(Processor::processNotification(parentHwnd(), drag), (Processor::Answer{true, std::nullopt}));
    NMHDR itemClick{headerHwnd(), 0, static_cast<UINT>(HDN_ITEMCLICKW)};
    EXPECT_EQ(Processor::processNotification(parentHwnd(), itemClick),
              (Processor::Answer{false, std::nullopt}));
    NMHDR released{parentHwnd(), 0, static_cast<UINT>(NM_RELEASEDCAPTURE)};
    EXPECT_EQ(Processor::processNotification(parentHwnd(), released),
              (Processor::Answer{true, std::nullopt}));
    NMLVDISPINFOW edit{};
    edit.hdr = {listHwnd(), 0, static_cast<UINT>(LVN_BEGINLABELEDITW)};
    EXPECT_EQ(Processor::processNotification(parentHwnd(), edit.hdr), (Processor::Answer{true, LRESULT{1}}));
}

TEST_F(ListTest, ResizingAHiddenColumnIsRefused)
{
    makeList(2, 1);
    list().hideColumn(1);
    HDITEMW item{};
    NMHEADERW track{};
    track.hdr = {headerHwnd(), 0, static_cast<UINT>(HDN_BEGINTRACKW)};
    track.pitem = &item;
    track.iItem = 1;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), track.hdr), (Processor::Answer{true, LRESULT{1}}));
    track.iItem = 0;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), track.hdr),
              (Processor::Answer{false, LRESULT{0}}));
}

TEST_F(ListTest, LongCellTextsAreCutToTheBuffer)
{
    cells = {{std::string(300, 'w')}};
    makeList(1, 1);
    wchar_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    NMLVDISPINFOW info{};
    info.hdr = {listHwnd(), 0, static_cast<UINT>(LVN_GETDISPINFOW)};
    info.item.mask = LVIF_TEXT;
    info.item.pszText = buffer;
    info.item.cchTextMax = 10;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), info.hdr), (Processor::Answer{true, LRESULT{1}}));
    EXPECT_EQ(std::wstring(buffer), std::wstring(9, L'w'));
    EXPECT_EQ(buffer[10], L'#');
}

TEST_F(ListTest, SelectionChangesInsideAnUpdateAreNotDelivered)
{
    makeList(1, 2);
    int delivered = 0;
    list().itemSelectedEvent.add([&](auto&, ItemInfo const&) { ++delivered; });
    auto change = selectionChange(listHwnd(), 0);
    list().onUpdateStart();
    EXPECT_EQ(Processor::processNotification(parentHwnd(), change.hdr),
              (Processor::Answer{true, LRESULT{1}}));
    list().onUpdateEnd();
    EXPECT_EQ(delivered, 0);
    Processor::processNotification(parentHwnd(), change.hdr);
    EXPECT_EQ(delivered, 1);
    list().itemSelectedEvent.clear();
}

TEST_F(ListTest, CodeSelectionsReportNoColumn)
{
    makeList(2, 3, 0, true);
    std::vector<ItemInfo> selected;
    list().itemSelectedEvent.add([&](auto&, ItemInfo const& info) { selected.push_back(info); });
    moveMouse(listHwnd(), cellCentre(listHwnd(), 1, 1));
    control().selectItems({1}, true, false);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_FALSE(selected[0].columnKnown) << "a selection from code names no clicked cell";
    EXPECT_FALSE(selected[0].emptyRecord);
    ListView_SetItemState(listHwnd(), 3, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_TRUE(selected[1].emptyRecord);
    list().itemSelectedEvent.clear();
}

TEST_F(ListTest, ARangeOfRowsIsReportedOnlyWhenJustSelected)
{
    cells = {{"b"}, {"a"}, {"c"}};
    makeList(1, 3, 0, true);
    control().performSort(0);
    std::vector<ItemInfo> selected;
    list().itemSelectedEvent.add([&](auto&, ItemInfo const& info) { selected.push_back(info); });
    NMLVODSTATECHANGE change{};
    change.hdr = {listHwnd(), 0, static_cast<UINT>(LVN_ODSTATECHANGED)};
    change.iFrom = 1;
    change.iTo = 3;
    change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), change.hdr),
              (Processor::Answer{true, LRESULT{0}}));
    EXPECT_TRUE(selected.empty()) << "only a change to exactly the selected state is reported";
    change.uNewState = LVIS_SELECTED;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), change.hdr),
              (Processor::Answer{true, LRESULT{0}}));
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0].row, 0u) << "position 1 holds the unsorted row 0 (b)";
    EXPECT_EQ(selected[1].row, 2u);
    EXPECT_FALSE(selected[1].emptyRecord);
    EXPECT_TRUE(selected[2].emptyRecord) << "the last position is the empty record";
    EXPECT_FALSE(selected[0].columnKnown);
    list().itemSelectedEvent.clear();
}

TEST_F(ListTest, ALinkClickReachesTheNewestHandlerWithItsColumn)
{
    makeList(3, 2);
    std::vector<int> older;
    std::vector<int> newer;
    list().linkClickEvent.add([&](auto&, int column) { older.push_back(column); });
    list().linkClickEvent.add([&](auto&, int column) { newer.push_back(column); });
    NMLVLINK link{};
    link.hdr = {listHwnd(), 0, static_cast<UINT>(LVN_LINKCLICK)};
    link.iItem = 1;
    link.iSubItem = 2;
    EXPECT_EQ(Processor::processNotification(parentHwnd(), link.hdr),
              (Processor::Answer{true, std::nullopt}));
    EXPECT_EQ(newer, std::vector<int>{2});
    EXPECT_TRUE(older.empty());
    HWND other = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 100, 100, parentHwnd(),
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    link.hdr.hwndFrom = other;
    expectAssert("List control not attached to window.");
    EXPECT_EQ(Processor::processNotification(parentHwnd(), link.hdr),
              (Processor::Answer{true, std::nullopt}));
    EXPECT_EQ(newer.size(), 1u);
    DestroyWindow(other);
    list().linkClickEvent.clear();
}

} // namespace zuq::test
