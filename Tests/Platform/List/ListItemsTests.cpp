/*
 * Checks the rows of a list control: counts, inserts, deletions, selection and sorting, together
 * with its styles, defaults and behaviour without a window. The tests change the list through the
 * control and then compare two views of it: the control's answers, which use unsorted rows, and
 * the list view's own state, which uses positions. Each position carries its unsorted row as item
 * data, and that is what shownRows reads. Where an assertion is part of the behaviour,
 * expectAssert is called before the step that raises it.
 */
#include "ListFixture.h"

#include "Core/Assert/Assert.h"

namespace zuq::test
{

// Pins the values a control has before anyone sets them; other tests here build on some of them,
// such as the selection mode event being off.
TEST_F(ListTest, FreshControlAnswersItsDefaults)
{
    makeList(1, 0);
    auto& c = control();
    EXPECT_TRUE(c.isSortingEnabled());
    EXPECT_TRUE(c.isSortingByAscendingOrder());
    EXPECT_EQ(c.getSortColumn(), 0u);
    EXPECT_FALSE(c.isSortColumnActive());
    EXPECT_EQ(c.getActiveColumn(), 0u);
    EXPECT_FALSE(c.getHoverItem());
    EXPECT_FALSE(c.hasCheckBoxColumns());
    EXPECT_EQ(c.getNumberOfColumnsEditableViaComboBox(), 0u);
    EXPECT_FALSE(c.hasColumnsWithLocalValueBehaviour());
    EXPECT_FALSE(c.isImageBorderDrawn());
    EXPECT_EQ(c.getImageBorderColour(), zuq::attr::Colour(0, 0, 0, 255));
    EXPECT_TRUE(c.getShowIconOnDragDrop());
    EXPECT_TRUE(c.isUsingReportStyle());
    EXPECT_FALSE(c.isPopupControl());
    EXPECT_EQ(c.getItemSelectionMode(), zuq::ui::listcontrolenums::ItemSelectionMode::none);
    EXPECT_FALSE(c.isItemSelectionModeEventEnabled());
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(listHwnd()) & LVS_EX_HEADERDRAGDROP);
    ASSERT_NE(list().getHeader(), nullptr);
    EXPECT_EQ(c.getTextOffsetFromLeftSideOfItemRect(0), 0);
    // The text offset differs between the first column and later ones. Column 3 is answered
    // although this list has one column.
    EXPECT_EQ(c.getTextOffsetFromLeftSideOfItemRect(3), 4);
    EXPECT_EQ(c.getImageSize().width, 0u);
    EXPECT_EQ(c.getImageSize().height, 0u);
    EXPECT_EQ(c.getImageViewSpacing().horizontal, 20u);
    EXPECT_EQ(c.getImageViewSpacing().vertical, 13u);
}

// Walks through the cases that decide whether the host is asked for a selection mode. The number
// of selected rows and the column chosen before both matter, so the steps depend on one another
// and cannot be reordered.
TEST_F(ListTest, TheSelectionModeIsAskedForUnlessAnotherColumnJoinsASelection)
{
    using Mode = zuq::ui::listcontrolenums::ItemSelectionMode;
    // A mode other than none, so that an answer taken from the event can be told from the default.
    constexpr auto cellMode = static_cast<Mode>(1);
    makeList(2, 3);
    auto& c = control();
    int asked = 0;
    list().itemSelectionModeEvent.add(
        [&](auto&)
        {
            ++asked;
            return cellMode;
        });
    // Rows selected from code are evaluated as well: with the event off.
    auto const selectQuietly = [&](std::vector<std::size_t> const& rows, bool select)
    {
        c.enableItemSelectionModeEvent(false);
        // With the event still on, this selection could itself ask for a mode and spoil the count
        // in asked.
        select ? c.selectItems(rows, false, false) : c.deselectItems(rows);
        c.enableItemSelectionModeEvent(true);
    };
    // The event starts switched off, so nothing is asked, but the active column is still moved to
    // 1; later steps compare with it.
    c.onItemSelected(0, std::size_t{1}, false);
    EXPECT_EQ(asked, 0) << "the event is off and no default mode is set";
    EXPECT_EQ(c.getActiveColumn(), 1u);

    selectQuietly({0}, true);
    c.onItemSelected(0, std::size_t{1}, false);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c.getItemSelectionMode(), cellMode);
    // From here two rows are selected. Row 1 in column 1, the active column, asks again; row 1 in
    // column 0 does not, resets the mode to none and makes column 0 active.
    selectQuietly({1}, true);
    ASSERT_EQ(c.getSelectedItemCount(), 2u);
    c.onItemSelected(1, std::size_t{1}, false);
    EXPECT_EQ(asked, 2) << "a second row in the same column";
    c.onItemSelected(1, std::size_t{0}, false);
    EXPECT_EQ(asked, 2) << "a second row in another column ends the mode without asking";
    EXPECT_EQ(c.getItemSelectionMode(), Mode::none);
    EXPECT_EQ(c.getActiveColumn(), 0u);
    // Returning to column 1 does not ask either, because the mode is already none and two rows are
    // still selected.
    c.onItemReselected(0, std::size_t{1}, false);
    EXPECT_EQ(asked, 2) << "mode 0 stays while several rows are selected";
    EXPECT_EQ(c.getItemSelectionMode(), Mode::none);

    // Row 0 alone is left selected, which makes asking possible again.
    selectQuietly({1}, false);
    c.onItemSelected(0, std::size_t{1}, false);
    EXPECT_EQ(asked, 3) << "one row selected again";
    EXPECT_EQ(c.getItemSelectionMode(), cellMode);
    // No column is named here and the last argument is true; that alone sets the mode to none
    // without consulting the event.
    c.onItemSelected(0, std::nullopt, true);
    EXPECT_EQ(asked, 3) << "the flag sets mode 0 at once";
    EXPECT_EQ(c.getItemSelectionMode(), Mode::none);
    list().itemSelectionModeEvent.clear();
}

TEST_F(ListTest, OnlyARegisteredColumnCanLoseItsLocalValueBehaviour)
{
    makeList(3, 1);
    auto& c = control();
    c.setColumnLocalValueBehaviour(2, true);
    expectAssert("Not registered for local value behaviour.");
    // Column 1 was never registered: the call asserts and leaves column 2's registration in place.
    c.setColumnLocalValueBehaviour(1, false);
    EXPECT_TRUE(c.isColumnWithLocalValueBehaviour(2));
    c.setColumnLocalValueBehaviour(2, false);
    EXPECT_FALSE(c.hasColumnsWithLocalValueBehaviour());
}

TEST_F(ListTest, SortActivationNeedsSortingEnabled)
{
    makeList(1, 3);
    control().enableSorting(false);
    expectAssert("Sort set to be active even though it's disabled");
    EXPECT_FALSE(control().activateSortColumn(true));
    EXPECT_FALSE(control().isSortColumnActive());
    // Switching the sort column off is accepted even while sorting is disabled; only switching it
    // on is refused.
    EXPECT_TRUE(control().activateSortColumn(false));
    EXPECT_FALSE(control().performSort(0));
}

// Setting a view clears the rows even when the list is in that view already: the fixture's list
// starts in report view with three rows and ends with none.
TEST_F(ListTest, ChangingTheViewRemovesTheRowsAndSetsTheOwnerDrawnStyle)
{
    using ViewType = zuq::ui::ListControlInterface::ViewType;
    makeList(1, 3);
    RECT before{};
    GetWindowRect(listHwnd(), &before);
    auto const style = [&] { return GetWindowLongPtrW(listHwnd(), GWL_STYLE); };
    control().setViewType(ViewType::report);
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 0);
    // The view type bits are compared together with the owner-drawn bit, so a leftover bit from
    // another view would fail too.
    EXPECT_EQ(style() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED), LVS_REPORT | LVS_OWNERDRAWFIXED);
    RECT after{};
    GetWindowRect(listHwnd(), &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left) << "back at its size after the nudge";
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    // Rows are added again so that the change to icon view has something to remove.
    control().setItemCount(2, 0);
    control().setViewType(ViewType::icon);
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 0);
    // Icon view must drop the owner-drawn bit that report view has just set.
    EXPECT_EQ(style() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED), LVS_ICON);
    // Icon view alone makes this an image view; no images have been set.
    EXPECT_TRUE(control().isImageViewControl());
}

// The empty record occupies a position in the list view but is left out of getItemCount. Its item
// data is always the number of real rows, so with 7 rows the positions read 0 to 7.
TEST_F(ListTest, EmptyRecordStaysTheLastRowThroughCountChanges)
{
    makeList(1, 4, 0, true);
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 5);
    EXPECT_EQ(control().getItemCount(), 4u);
    control().selectItems({1, 2}, true, false);
    // Focus is set on a row that survives the change, so that its loss below can be noticed.
    ListView_SetItemState(listHwnd(), 2, LVIS_FOCUSED, LVIS_FOCUSED);
    control().setItemCount(7, 0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(control().getSelectedItemCount(), 0u) << "kept rows lose their selection";
    EXPECT_EQ(ListView_GetNextItem(listHwnd(), -1, LVNI_FOCUSED), -1) << "and their focus";
    control().setItemCount(2, 0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2}));
    // With no rows left the empty record stays, now numbered 0.
    control().setItemCount(0, 0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0}));
    EXPECT_EQ(control().getItemCount(), 0u);
    control().setItemCount(3, 0);
    control().deleteAllItems();
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0}));
}

TEST_F(ListTest, InsertsGoBeforeTheEmptyRecordAndRenumberIt)
{
    makeList(1, 2, 0, true);
    // Position 9 lies beyond the two rows; the new row goes to the end of the rows, in front of
    // the empty record.
    control().insertItem(9, false);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2, 3}));
    // Inserting at the front moves every row up by one, and the empty record's number goes from 3
    // to 4.
    control().insertItem(0, false);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(control().doesSortedRowIndexCorrespondToEmptyRecord(4));
    control().deleteItems({1});
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST_F(ListTest, DeletingSeveralRowsOfASortedListRenumbersAll)
{
    // Sorting turns these texts around, so position 0 shows unsorted row 3.
    cells = {{"3"}, {"2"}, {"1"}, {"0"}};
    makeList(1, 4);
    control().performSort(0);
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{3, 2, 1, 0}));
    // Removes the texts "3" and "1". Unsorted rows 1 and 3 remain and become 0 and 1, so the
    // sorted list shows row 1 and then row 0.
    control().deleteItems({0, 2});
    // The list fetches its texts from cells by reference, so the host's data has to shrink in the
    // same way before texts are read.
    cells = {{"2"}, {"0"}};
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(textAt(0, 0), L"0");
    EXPECT_EQ(textAt(1, 0), L"2");
}

TEST_F(ListTest, DeletingTheMarkedRowSelectsTheRowInItsPlace)
{
    makeList(1, 4);
    control().selectItems({3}, true, true);
    // The last row has no successor to take its place, so the selection goes to position 2, the
    // new last row.
    control().deleteItems({3});
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 2, LVIS_SELECTED));
    control().selectItems({1}, true, true);
    // Here a row does follow: it moves up to position 1 and is selected there.
    control().deleteItems({1});
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 1, LVIS_SELECTED | LVIS_FOCUSED));
}

// An unsorted row that does not exist must not be mistaken for a position. With three rows, row 7
// selects nothing and deletes nothing.
TEST_F(ListTest, InvalidRowsInASortedListTouchNoRow)
{
    cells = {{"b"}, {"a"}, {"c"}};
    makeList(1, 3);
    control().performSort(0);
    expectAssert("Invalid index.", 2);
    expectAssert("Item not found.");
    control().selectItems({7}, true, false);
    EXPECT_EQ(control().getSelectedItemCount(), 0u);
    control().deleteItems({7});
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 3);
    // A failed lookup answers 0, which is also a real position, so the result alone does not tell
    // a caller that the row was missing.
    EXPECT_EQ(control().getSortedItemIndexFromUnsorted(7), 0u);
}

TEST_F(ListTest, SelectingTheWholeRangeLeavesTheEmptyRecordOut)
{
    makeList(1, 5, 0, true);
    // Both ends are included: rows 0 to 4 are all five records, and position 5 is the empty
    // record.
    EXPECT_TRUE(control().selectOrDeselectItemRange(0, 4, true, true));
    EXPECT_EQ(control().getSelectedItemCount(), 5u);
    EXPECT_FALSE(ListView_GetItemState(listHwnd(), 5, LVIS_SELECTED));
    // Selecting a range leaves the list view without a selection mark.
    EXPECT_EQ(ListView_GetSelectionMark(listHwnd()), -1);
    // Takes out rows 1 and 2 and leaves 0, 3 and 4 selected.
    control().selectOrDeselectItemRange(1, 2, false, false);
    std::vector<std::size_t> rows;
    EXPECT_EQ(control().getSelectedItems(rows), 3u);
    EXPECT_EQ(rows, (std::vector<std::size_t>{0, 3, 4}));
}

TEST_F(ListTest, SelectedItemsOfASortedListAreUnsortedRowsAscending)
{
    cells = {{"d"}, {"b"}, {"a"}, {"c"}};
    makeList(1, 4);
    // Sorted, the list shows "a", "b", "c", "d", which are unsorted rows 2, 1, 3 and 0.
    control().performSort(0);
    // Positions 0 and 3 hold rows 2 and 0. The answer must be 0, 2: translated to unsorted rows
    // and then put in ascending order.
    ListView_SetItemState(listHwnd(), 0, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(listHwnd(), 3, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<std::size_t> rows;
    control().getSelectedItems(rows);
    EXPECT_EQ(rows, (std::vector<std::size_t>{0, 2}));
    // Row 1 replaces the earlier selection as the marked row; "b" happens to sit at position 1 as
    // well, so row and position agree here.
    control().selectItems({1}, true, true);
    EXPECT_EQ(control().getSelectionMark(), 1u);
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 1, LVIS_SELECTED | LVIS_FOCUSED));
}

TEST_F(ListTest, DetachedControlAssertsAndAnswersNeutrally)
{
    auto detached = std::make_shared<zuq::ui::ListControl>();
    detached->setInterface(zuq::ui::details::WindowInterfaceFactory::getCurrent()->pWindowInterface(
        zuq::ui::WindowClass::listControl));
    auto& c = *detached->listInterface();
    expectAssert("Not attached to a list control.", -1);
    EXPECT_EQ(c.getItemCount(), 0u);
    EXPECT_EQ(c.getBackgroundColour(), zuq::attr::Colour(255, 255, 255, 255));
    EXPECT_FALSE(c.setColumnWidthInPixels(0, 10));
    // A value other than 0 shows that a failed query leaves the caller's variable untouched.
    std::size_t width = 5;
    EXPECT_FALSE(c.boColumnWidthGet(0, width));
    EXPECT_EQ(width, 5u);
    // This message has no full stop and so differs from the one expected above; each needs its own
    // expectation.
    expectAssert("Not attached to a list control", 3);
    expectAssert("Not sorted.");
    EXPECT_FALSE(c.isLabelEditEnabled());
    c.enableLabelEdit(true);
    c.disableSorting();
    // The sort column is kept by the control itself and needs no window.
    c.setSortColumn(2);
    EXPECT_EQ(c.getSortColumn(), 2u) << "the control's own settings still work";
}

// Label editing is switched by the control only on a list view made for it;
// without the style a switch changes nothing.
TEST_F(ListTest, LabelEditingIsSwitchedOnlyOnAListViewWithTheEditStyle)
{
    makeList(1, 1);
    expectAssert("LVS_EDITLABELS not set for list control window");
    control().enableLabelEdit(false);
    EXPECT_FALSE(control().isLabelEditEnabled());
    // Adds the style straight to the window, as if the list view had been made with it. From then
    // on the switch works in both directions without the assertion.
    SetWindowLongPtrW(listHwnd(), GWL_STYLE, GetWindowLongPtrW(listHwnd(), GWL_STYLE) | LVS_EDITLABELS);
    EXPECT_TRUE(control().isLabelEditEnabled());
    control().enableLabelEdit(false);
    EXPECT_FALSE(control().isLabelEditEnabled());
    control().enableLabelEdit(true);
    EXPECT_TRUE(control().isLabelEditEnabled());
}

TEST_F(ListTest, ColumnHeadersCanBeDraggedUnlessSwitchedOff)
{
    makeList(2, 1);
    auto const draggable = [&]
    { return (ListView_GetExtendedListViewStyle(listHwnd()) & LVS_EX_HEADERDRAGDROP) != 0; };
    ASSERT_TRUE(draggable());
    // State 1 forbids dragging and state 0 allows it again.
    control().setColumnHeaderDragDropState(1);
    EXPECT_FALSE(draggable());
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(listHwnd()) & LVS_EX_FULLROWSELECT)
        << "the other styles stay";
    expectAssert("Unknown column header drag-drop state.");
    // An unknown state asserts and keeps the current setting. Dragging is off at this point, so
    // wrongly treating 2 as 0 would be noticed.
    control().setColumnHeaderDragDropState(2);
    EXPECT_FALSE(draggable());
    control().setColumnHeaderDragDropState(0);
    EXPECT_TRUE(draggable());
}

// Groups are sent to the list view as records; the answers are read back
// from them. The list view below answers as Windows does, so that both
// directions are checked where the list view has no groups of its own.
TEST_F(ListTest, AVirtualListIsToldOnlyItsRowCount)
{
    // Six rows of text for a count of 5, so that the row inserted later has a text too.
    fillCells(cells, 6, 2);
    makeList(2, 0, LVS_OWNERDATA);
    auto& c = control();
    EXPECT_TRUE(c.isVirtual());
    c.setItemCount(5, 0);
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 5);
    EXPECT_EQ(c.getItemCount(), 5u);
    EXPECT_FALSE(c.isSortingEnabled()) << "a virtual list is not sorted";
    // The list view stores no texts of its own in this mode, so this one has to come through the
    // text event.
    EXPECT_EQ(textAt(3, 1), L"r3c1");
    // An insert only raises the count from 5 to 6, and deleting two rows later lowers it to 4.
    c.insertItem(2, false);
    EXPECT_EQ(c.getItemCount(), 6u);
    c.selectItems({4}, true, true);
    std::vector<std::size_t> rows;
    EXPECT_EQ(c.getSelectedItems(rows), 1u);
    EXPECT_EQ(rows, std::vector<std::size_t>{4});
    c.deleteItems({0, 1});
    EXPECT_EQ(c.getItemCount(), 4u);
    c.deleteAllItems();
    EXPECT_EQ(ListView_GetItemCount(listHwnd()), 0);
}

// A popup list sizes itself: as wide as its columns plus 20 pixels, moved
// back inside the work area, and as high as its rows, down to the work
// area's bottom at most.
TEST_F(ListTest, APopupListIsSizedToItsColumnsAndRows)
{
    fillCells(cells, 100, 2);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // The window starts 40 pixels from the right edge of the work area but is 60 wide, so it
    // sticks out from the beginning and has to be moved.
    int const left = work.right - 40;
    int const top = work.top + 20;
    HWND const popup =
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | WS_VISIBLE | WS_BORDER | LVS_REPORT, left, top, 60,
                        40, parentHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    auto const popupList = std::make_shared<zuq::ui::ListControl>();
    popupList->attach(zuq::platform::windows::WindowHandle(popup), true);
    // The texts are connected before the columns are set, because the columns take their names
    // from an event.
    addCellTexts(*popupList, cells);
    auto& c = *popupList->listInterface();
    // True although setPopupControl was never called on this control.
    EXPECT_TRUE(c.isPopupControl());
    std::size_t total = 0;
    // Receives the summed column widths in total, the figure the window's width is derived from.
    c.setColumnCount(2, true, &total);
    RECT frame{};
    GetWindowRect(popup, &frame);
    EXPECT_EQ(frame.right - frame.left, static_cast<LONG>(total + 20));
    EXPECT_LT(frame.left, left);
    EXPECT_LE(frame.right, work.right) << "moved back inside the work area";

    // What the list view needs for three rows, asked before it holds any, as
    // the count is set. Wine answers this with half the row height it uses
    // once the list holds rows, and without the header.
    auto const needed = HIWORD(ListView_ApproximateViewRect(popup, -1, -1, 3));
    c.setItemCount(3, 0);
    GetWindowRect(popup, &frame);
    EXPECT_EQ(frame.bottom - frame.top, needed);
    EXPECT_EQ(frame.right - frame.left, static_cast<LONG>(total + 20)) << "the width stays";
    // A hundred rows need more height than is left below the window's top, so the bottom edge
    // stops at the work area.
    c.setItemCount(100, 0);
    GetWindowRect(popup, &frame);
    EXPECT_EQ(frame.bottom, work.bottom) << "no lower than the work area";
    popupList->detach(true);
}

} // namespace zuq::test
