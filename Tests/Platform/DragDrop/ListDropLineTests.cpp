// The list view's drop line, hover mark and cell tooltips.
#include "DragDropFixture.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::ListControlImpl;

// Lets a drawn colour be compared by brightness alone, whatever hue the system's highlight has.
double lightnessOf(COLORREF colour)
{
    return zuq::attr::toHsl({GetRValue(colour), GetGValue(colour), GetBValue(colour)}).lightness;
}

} // namespace

TEST_F(DragListTest, TheDropLineStandsAtTheNearerEdgeOfTheRowAndGoesOverEmptySpace)
{
    makeSortedList();
    RECT const second = rowRect(2);
    // For a row from 40 to 60 this gives 50. A pointer at exactly 50 still inserts before the row,
    // and 51 is the first that inserts after it.
    int const middle = second.top + (second.bottom - second.top) / 2;
    struct Case
    {
        int y;
        bool after;
    };
    // The order matters: the last case leaves the line at the row's lower edge, and the check over
    // empty space below relies on finding it there to be removed.
    for (Case const c : {Case{second.top + 1, false}, Case{middle, false}, Case{middle + 1, true}})
    {
        auto const insert = ListControlImpl::getDropInsertRow(listHwnd(), zuq::ui::Position{40, c.y});
        ASSERT_TRUE(insert.has_value()) << c.y;
        EXPECT_EQ(insert->first, 2u);
        EXPECT_EQ(insert->second, c.after) << c.y;
        ListControlImpl::drawDropIndicatorLine(listHwnd(), zuq::ui::Position{40, c.y});
        int const lineY = c.after ? second.bottom : second.top;
        EXPECT_TRUE(waitFor([&] { return pixelAt(listHwnd(), {60, lineY}) == s_lineColour; })) << c.y;
    }
    // The control names the row by its unsorted index: position 2 of the
    // sorted list shows "c", row 3.
    EXPECT_EQ(control().getDropInsertRow(zuq::ui::Position{40, middle + 1}),
              (std::optional<std::pair<std::size_t, bool>>{{3, true}}));
    RECT const last = rowRect(5);
    zuq::ui::Position const below{40, last.bottom + 20};
    EXPECT_FALSE(ListControlImpl::getDropInsertRow(listHwnd(), below));
    ListControlImpl::drawDropIndicatorLine(listHwnd(), below);
    // Drawing at a point without a row has to take away the line left by the last case, not merely
    // add none.
    EXPECT_TRUE(waitFor([&] { return pixelAt(listHwnd(), {60, second.bottom}) != s_lineColour; }));
    EXPECT_EQ(ListControlImpl::getRowWidth(listHwnd()), 200);
}

TEST_F(DragListTest, TheViewScrollsOnlyWithinItsEdgeBands)
{
    makeList(1, 60);
    zuq::ui::ListViewTransferData data;
    data.list = listPointer();
    zuq::platform::windows::ListViewAutoScrollDragDropFeedback feedback;
    RECT window{};
    GetWindowRect(listHwnd(), &window);
    // Gives feedback once at the given screen height, without a real drag, and answers the first
    // visible row afterwards.
    auto const topRowWithCursorAt = [&](int screenY)
    {
        giveFeedbackWithCursorAt(listHwnd(), screenY, feedback, data);
        return ListView_GetTopIndex(listHwnd());
    };
    ListView_EnsureVisible(listHwnd(), 59, FALSE);
    int const lastTop = ListView_GetTopIndex(listHwnd());
    // With the top row already at 0, the upward scroll expected below could not show.
    ASSERT_GT(lastTop, 0);
    // The height that must not scroll is tried first, while the top row is still the known one. At
    // the top, 30 pixels in is outside the band and 29 is inside; at the bottom, 25 is outside and
    // 24 inside.
    EXPECT_EQ(topRowWithCursorAt(window.top + 30), lastTop);
    EXPECT_LT(topRowWithCursorAt(window.top + 29), lastTop);
    ListView_EnsureVisible(listHwnd(), 0, FALSE);
    ASSERT_EQ(ListView_GetTopIndex(listHwnd()), 0);
    EXPECT_EQ(topRowWithCursorAt(window.bottom - 25), 0);
    EXPECT_GT(topRowWithCursorAt(window.bottom - 24), 0);
}

TEST_F(DragListTest, OnlyTheHoveredRowOfAPopupListIsMarked)
{
    makeSortedList();
    HDC const screen = GetDC(nullptr);
    HDC const memory = CreateCompatibleDC(screen);
    // Made from the screen's context, because a fresh memory context holds a monochrome bitmap and
    // one compatible with it would have no colours.
    HBITMAP const bitmap = CreateCompatibleBitmap(screen, 20, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ const previous = SelectObject(memory, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.hwndItem = listHwnd();
    item.hDC = memory;
    item.rcItem = {0, 0, 20, 20};
    item.itemID = 3;
    zuq::platform::windows::OwnerDrawData const record(&item);
    // The conditions are met one at a time with the same record for row 3: first no popup, then a
    // popup with row 2 hovered, and last the matching row.
    EXPECT_FALSE(ListControlImpl::drawHoverIndicator(listPointer(), record)); // not a popup
    control().setPopupControl(true);
    control().setHoverItem(2);
    EXPECT_FALSE(ListControlImpl::drawHoverIndicator(listPointer(), record)); // another row
    control().setHoverItem(3);
    EXPECT_TRUE(ListControlImpl::drawHoverIndicator(listPointer(), record));
    double const highlight = lightnessOf(GetSysColor(COLOR_HIGHLIGHT));
    // The mark is the highlight colour moved by 0.35 in lightness, towards whichever side has
    // room: 0.45 becomes 0.80, and 0.70 becomes 0.35.
    double const expected = highlight < 0.65 ? highlight + 0.35 : highlight - 0.35;
    EXPECT_NEAR(lightnessOf(GetPixel(memory, 10, 10)), expected, 0.01);
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(DragListTest, TheCellUnderTheCursorGivesItsTooltipText)
{
    makeSortedList();
    auto* platform = zuq::platform::windows::Window::fromHandle(listHwnd());
    NMTTDISPINFOW info{};
    // The checks compare the address of this buffer, not its text, so they show that the record
    // was left untouched.
    wchar_t original[] = L"";
    info.lpszText = original;
    platform->onGetToolTips(info);
    EXPECT_EQ(info.lpszText, original); // no handler
    // The handler reads this string by reference, so clearing it later makes the same handler
    // answer with nothing.
    std::string text = "Row ";
    list().itemToolTipEvent.add([&](auto&, zuq::ui::ListControl::ItemInfo const& cell)
                                { return text.empty() ? text : text + std::to_string(cell.row); });
    moveMouse(listHwnd(), cellCentre(listHwnd(), 1, 0));
    platform->onGetToolTips(info);
    // Position 1 shows unsorted row 4.
    EXPECT_STREQ(info.lpszText, L"Row 4");
    text.clear();
    // The earlier call redirected the pointer, so it is set back before testing that an empty
    // answer changes nothing.
    info.lpszText = original;
    platform->onGetToolTips(info);
    EXPECT_EQ(info.lpszText, original);
    // The empty record is named as such, after the rows that hold data.
    control().setEmptyRecordAtEnd(true);
    control().setItemCount(cells.size(), 0);
    std::vector<std::pair<std::size_t, bool>> asked;
    list().itemToolTipEvent.add(
        [&](auto&, zuq::ui::ListControl::ItemInfo const& cell)
        {
            asked.emplace_back(cell.row, cell.emptyRecord);
            return std::string("tip");
        });
    // The empty record is the last position shown. Its row number is the count of data rows, one
    // past the last index, and the flag tells it apart.
    int const last = ListView_GetItemCount(listHwnd()) - 1;
    for (int position : {0, last})
    {
        moveMouse(listHwnd(), cellCentre(listHwnd(), position, 0));
        platform->onGetToolTips(info);
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].second);
    EXPECT_EQ(asked[1], std::pair(cells.size(), true));
    // The handlers refer to locals of this test and must be gone before those are.
    list().itemToolTipEvent = {};
}

TEST_F(DragListTest, TheListCountsAsFocusedWithTheFocusItsLabelEditOrItsOwnPopupMenu)
{
    makeSortedList();
    auto const data = zuq::platform::windows::makeListControlData(listPointer());
    // The focus is put elsewhere first, so that each later true comes from the one condition just
    // set.
    ASSERT_TRUE(focusWindow(parentHwnd()));
    EXPECT_FALSE(ListControlImpl::hasFocus(data));
    factory().popupMenuOwner = parentHwnd(); // another window's menu
    EXPECT_FALSE(ListControlImpl::hasFocus(data));
    factory().popupMenuOwner = listHwnd();
    EXPECT_TRUE(ListControlImpl::hasFocus(data));
    // Reset before the label edit starts, or the menu would still account for the focus.
    factory().popupMenuOwner = nullptr;
    auto& labelEdit = zuq::ui::details::WindowInterfaceFactory::labelEditState_();
    labelEdit.vOnStarted(data.handle);
    EXPECT_TRUE(ListControlImpl::hasFocus(data));
    // The edit state is not owned by this test, so the start has to be paired with a stop.
    labelEdit.vOnStopped();
    EXPECT_FALSE(ListControlImpl::hasFocus(data));
    ASSERT_TRUE(focusWindow(listHwnd()));
    EXPECT_TRUE(ListControlImpl::hasFocus(data));
}

} // namespace zuq::test
