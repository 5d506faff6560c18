/*
 * Checks a list control's columns against the list view window itself: widths, hiding, order,
 * stretching, scrolling and dragging. A test builds its list with makeList or by hand, changes it
 * through control(), the header object or real mouse input, and compares what the interface
 * reports with what the window answers. Many of the width tests turn on one piece of shared state,
 * the cache of column widths. A hidden column has width 0 in the window while the cache keeps the
 * width it should come back with, and a rebuild through setColumnCount has to respect both. Tests
 * that use the mouse wait for their result, since it arrives through the message queue.
 */
#include "ListFixture.h"

namespace zuq::test
{

namespace
{
// Asks the window and not the control, so that a test can tell the shown width from the cached one
// that boColumnWidthGet gives. For a hidden column the two differ, for example 0 against 77.
int widthOf(HWND list, int column)
{
    return ListView_GetColumnWidth(list, column);
}
} // namespace

TEST_F(ListTest, ColumnsGetTheWidthOfTheirNames)
{
    makeList(3, 1);
    EXPECT_EQ(control().getColumnCount(), 3u);
    EXPECT_EQ(widthOf(listHwnd(), 1), control().getDefaultColumnWidthFromName("C1"));
    // A name that is not displayed reads back as two spaces after the rebuild, neither as "C2" nor
    // as an empty text.
    list().getHeader()->setNameDisplayed(2, false);
    control().setColumnCount(3, false, nullptr);
    EXPECT_EQ(list().getHeader()->getColumnNamesFromControl(), (std::vector<std::string>{"C0", "C1", "  "}));
    // The assertion is announced before the call that raises it. A count of 0 is refused as a
    // whole: the three columns stay.
    expectAssert("A list control must have at least one column.");
    control().setColumnCount(0, false, nullptr);
    EXPECT_EQ(control().getColumnCount(), 3u);
}

TEST_F(ListTest, HiddenColumnsKeepTheirWidthAcrossRebuilds)
{
    makeList(3, 2);
    ASSERT_TRUE(control().setColumnWidthInPixels(1, 77));
    list().hideColumn(1);
    EXPECT_EQ(widthOf(listHwnd(), 1), 0);
    // Window and cache part here: 0 is shown, 77 is remembered. Without the cached value
    // showColumn could not give the column its old width back further down.
    std::size_t cached = 0;
    EXPECT_TRUE(control().boColumnWidthGet(1, cached));
    EXPECT_EQ(cached, 77u);
    // The same count still rebuilds the columns, and the rebuild must bring back neither the
    // cached 77 nor the width of the name while the column is hidden.
    control().setColumnCount(3, false, nullptr);
    EXPECT_EQ(widthOf(listHwnd(), 1), 0) << "still hidden after the rebuild";
    list().showColumn(1);
    EXPECT_EQ(widthOf(listHwnd(), 1), 77);
    // Once shown, the column takes new widths again. After it is hidden a second time the setters
    // still answer true, but the window's width stays 0, so a true result does not prove that the
    // width changed.
    EXPECT_TRUE(control().setColumnWidthInCharacters(1, 4));
    list().hideColumn(1);
    EXPECT_TRUE(control().setColumnWidthInCharacters(1, 10)) << "a hidden column is left alone";
    EXPECT_TRUE(control().setColumnWidthToFitHeader(1));
    EXPECT_EQ(widthOf(listHwnd(), 1), 0);
}

TEST_F(ListTest, AColumnGivenNoWidthKeepsItAcrossRebuilds)
{
    makeList(3, 1);
    // This column is not hidden, it was given the width 0. The rebuild must keep a cached 0 apart
    // from having no cached width, or column 1 would come back as wide as its name.
    ASSERT_TRUE(control().setColumnWidthInPixels(1, 0));
    control().setColumnCount(3, false, nullptr);
    EXPECT_EQ(widthOf(listHwnd(), 1), 0);
    EXPECT_EQ(widthOf(listHwnd(), 0), control().getDefaultColumnWidthFromName("C0"))
        << "the others keep theirs";
    // A column the rebuild adds has no cached width: its name gives it one.
    control().setColumnCount(4, false, nullptr);
    EXPECT_EQ(widthOf(listHwnd(), 1), 0);
    EXPECT_EQ(widthOf(listHwnd(), 3), control().getDefaultColumnWidthFromName("C3"));
}

// When the list view's columns no longer match the cache, the cache starts
// again: a hidden column is then cached at the width its name asks for.
TEST_F(ListTest, AHiddenColumnIsCachedAtItsNamesWidthWhenTheCacheStartsAgain)
{
    makeList(3, 1);
    ASSERT_TRUE(control().setColumnWidthInPixels(1, 77));
    list().hideColumn(1);
    // The column goes straight into the window, past the control: the window then has four columns
    // while the cache was filled for three.
    LVCOLUMNW added{};
    added.mask = LVCF_WIDTH | LVCF_TEXT;
    added.cx = 40;
    added.pszText = const_cast<wchar_t*>(L"C3");
    ASSERT_EQ(ListView_InsertColumn(listHwnd(), 3, &added), 3);
    // Setting the width of another column is what makes the cache start again. The 77 of column 1
    // is lost with the old cache, and the window cannot supply it, since a hidden column measures
    // 0 there.
    ASSERT_TRUE(control().setColumnWidthInPixels(0, 50));
    std::size_t cached = 0;
    ASSERT_TRUE(control().boColumnWidthGet(1, cached));
    EXPECT_EQ(cached, static_cast<std::size_t>(control().getDefaultColumnWidthFromName("C1")));
    EXPECT_EQ(widthOf(listHwnd(), 1), 0) << "still hidden";
    // The shown columns are cached at the widths they have in the window: column 0 at the 50 just
    // set, column 3 at the 40 it was inserted with. Index 4 lies past the last column and answers
    // false.
    ASSERT_TRUE(control().boColumnWidthGet(0, cached));
    EXPECT_EQ(cached, 50u);
    ASSERT_TRUE(control().boColumnWidthGet(3, cached));
    EXPECT_EQ(cached, 40u);
    EXPECT_FALSE(control().boColumnWidthGet(4, cached));
}

TEST_F(ListTest, WidthInCharactersFollowsTheAverageCharacter)
{
    makeList(2, 1);
    // The metrics depend on the font selected into the device context, so the list view's own font
    // goes in first. The old one is put back before the context is released.
    HDC dc = GetDC(listHwnd());
    auto* old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(listHwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(listHwnd(), dc);
    ASSERT_TRUE(control().setColumnWidthInCharacters(0, 10));
    // With an average width of 6, ten characters give 6 * 9 + 8 + 10 = 72 pixels. The way back
    // divides the whole width, the extra 18 included: 72 / 6 = 12, so the number set is not the
    // number read.
    EXPECT_EQ(widthOf(listHwnd(), 0), metrics.tmAveCharWidth * 9 + 8 + 10);
    EXPECT_EQ(control().getColumnWidthInCharacters(0),
              static_cast<std::size_t>((metrics.tmAveCharWidth * 9 + 18) / metrics.tmAveCharWidth));
    // Zero is a case of its own. Carrying the formula on would give 6 * -1 + 18 = 12 for an
    // average of 6, not 8.
    ASSERT_TRUE(control().setColumnWidthInCharacters(0, 0));
    EXPECT_EQ(widthOf(listHwnd(), 0), 8) << "no characters: the room beside the text alone";
}

TEST_F(ListTest, CachingOneWidthOnAFreshListFillsTheCacheFirst)
{
    makeList(2, 1);
    // This control is attached to a window that already has two columns, so its widths were not
    // set through the control and nothing has been cached by a setter.
    auto fresh = std::make_shared<zuq::ui::ListControl>();
    HWND hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, parentHwnd(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 40;
    ListView_InsertColumn(hwnd, 0, &column);
    column.cx = 50;
    ListView_InsertColumn(hwnd, 1, &column);
    fresh->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    fresh->releaseHeader();
    // Caching column 1 has to fill the entries of both columns first. Column 0 then holds the
    // window's 40, and 66 replaces the 50 read for column 1. Index 2 stays outside the cache.
    fresh->cacheColumnWidth(1, 66);
    std::size_t width = 0;
    EXPECT_TRUE(fresh->listInterface()->boColumnWidthGet(0, width));
    EXPECT_EQ(width, 40u) << "without a header object the cache holds the real widths";
    EXPECT_TRUE(fresh->listInterface()->boColumnWidthGet(1, width));
    EXPECT_EQ(width, 66u);
    EXPECT_FALSE(fresh->listInterface()->boColumnWidthGet(2, width));
    fresh->detach(true);
}

TEST_F(ListTest, StretchingTheLastColumnSkipsAHiddenOne)
{
    makeList(3, 1);
    control().stretchLastColumnToWidth(true);
    list().hideColumn(2);
    std::size_t total = 0;
    // The total is the sum before stretching: the name widths of C0 and C1, without the hidden
    // column 2. Column 1 then takes what is left of the client area, so the widths in the window
    // add up to more than the total whenever there is room.
    control().setColumnCount(3, true, &total);
    RECT client{};
    GetClientRect(listHwnd(), &client);
    EXPECT_EQ(widthOf(listHwnd(), 2), 0);
    EXPECT_EQ(widthOf(listHwnd(), 0) + widthOf(listHwnd(), 1), client.right)
        << "the last visible column stretched";
    EXPECT_EQ(total, static_cast<std::size_t>(control().getDefaultColumnWidthFromName("C0") +
                                              control().getDefaultColumnWidthFromName("C1")));
}

TEST_F(ListTest, StretchingLeavesColumnsWiderThanTheListAlone)
{
    makeList(3, 1);
    // Three columns of 300 make 900, more than the list is wide. Nothing is left to fill, and the
    // last column must not be shrunk to fit either.
    for (std::size_t column = 0; column < 3; ++column)
        ASSERT_TRUE(control().setColumnWidthInPixels(column, 300));
    control().stretchLastColumnToWidth(true);
    std::size_t total = 0;
    control().setColumnCount(3, true, &total);
    EXPECT_EQ(total, 900u);
    EXPECT_EQ(widthOf(listHwnd(), 2), 300);
}

TEST_F(ListTest, CellRectanglesAndHitTests)
{
    makeList(2, 3);
    auto const rectangle = control().getItemRectangle(1, 1);
    EXPECT_GT(rectangle.width(), 0);
    // Both start at 9, which is no row or column of this list, so the checks below hold only if
    // the call writes them.
    std::size_t row = 9;
    std::size_t column = 9;
    EXPECT_TRUE(control().getItemFromPoint({rectangle.left + 3, rectangle.top + 2}, row, column));
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(column, 1u);
    // Column 1 begins where column 0 ends, as long as the list is not scrolled sideways.
    int x = 0;
    EXPECT_TRUE(control().getItemHorizontalPixelPosition(1, x));
    EXPECT_EQ(x, widthOf(listHwnd(), 0));
    // Two calls, two assertions, announced in the order they are raised: column 5 of two, then row
    // 8 of three. Both calls answer an empty rectangle.
    expectAssert("Column index out of range.");
    expectAssert("Row index out of range.");
    EXPECT_EQ(control().getItemRectangle(0, 5), zuq::ui::Rectangle{});
    EXPECT_EQ(control().getItemRectangle(8, 0), zuq::ui::Rectangle{});
}

TEST_F(ListTest, HorizontalPositionFollowsScrolling)
{
    makeList(3, 1);
    for (int column = 0; column < 3; ++column)
        control().setColumnWidthInPixels(static_cast<std::size_t>(column), 300);
    ListView_Scroll(listHwnd(), 120, 0);
    int x = 0;
    ASSERT_TRUE(control().getItemHorizontalPixelPosition(1, x));
    // The position is relative to the client area: scrolled by the full 120, column 1 starts at
    // 300 - 120 = 180. The check that follows makes sure the list scrolled at all, as an
    // unscrolled one would satisfy this line too.
    EXPECT_EQ(x, 300 - GetScrollPos(listHwnd(), SB_HORZ));
    EXPECT_GT(GetScrollPos(listHwnd(), SB_HORZ), 0);
}

TEST_F(ListTest, KeyboardCellMovementFollowsDisplayOrderAndSkipsHidden)
{
    makeList(4, 2);
    // With column 3 hidden the shown order is 2, 0, 1. From column 2 of row 0 the steps go to 0,
    // to 1, to column 2 of row 1 and to 0. Two steps back lead to 2 and then across the row's
    // start to column 1 of row 0.
    list().getHeader()->setColumnOrder({2, 0, 3, 1});
    list().hideColumn(3);
    control().selectItems({0}, true, true);
    control().setActiveColumn(2);
    std::vector<std::size_t> visited;
    for (int step = 0; step < 4; ++step)
    {
        control().selectNextOrPreviousItem(true);
        visited.push_back(control().getActiveColumn());
    }
    EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 0}));
    EXPECT_EQ(control().getSelectionMark(), 1u) << "wrapped to the next row";
    control().selectNextOrPreviousItem(false);
    EXPECT_EQ(control().getActiveColumn(), 2u);
    control().selectNextOrPreviousItem(false);
    EXPECT_EQ(control().getActiveColumn(), 1u);
    EXPECT_EQ(control().getSelectionMark(), 0u);
}

TEST_F(ListTest, ColumnOrderMustBeAPermutation)
{
    makeList(3, 1);
    // A duplicate and a list that is too short are both refused, and the order in force stays.
    // Only the third order names each column once.
    list().getHeader()->setColumnOrder({1, 1, 0});
    EXPECT_EQ(list().getHeader()->getColumnOrder(), (std::vector<std::size_t>{0, 1, 2}));
    list().getHeader()->setColumnOrder({2, 1});
    EXPECT_EQ(list().getHeader()->getColumnOrder(), (std::vector<std::size_t>{0, 1, 2}));
    list().getHeader()->setColumnOrder({2, 0, 1});
    EXPECT_EQ(list().getHeader()->getColumnOrder(), (std::vector<std::size_t>{2, 0, 1}));
    EXPECT_FALSE(list().getHeader()->isUsingOriginalColumnLayout());
    // The default hidden columns belong to the original layout: restoring it hides column 1, and
    // the layout still counts as original.
    list().getHeader()->setDefaultHiddenColumns({1});
    list().getHeader()->restoreOriginalColumnLayout();
    EXPECT_EQ(list().getHeader()->getColumnOrder(), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_FALSE(list().getHeader()->isColumnVisible(1));
    EXPECT_TRUE(list().getHeader()->isUsingOriginalColumnLayout());
}

TEST_F(ListTest, ALongColumnNameIsReadCut)
{
    makeList(2, 1);
    std::wstring longName(150, L'n');
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = longName.data();
    // The name is set on the header window directly, past the column name handler, so the reading
    // side alone decides how much of its 150 characters comes back.
    ASSERT_TRUE(SendMessageW(headerHwnd(), HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
    auto const names = list().getHeader()->getColumnNamesFromControl();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "C0");
    // 99 characters are offered, the terminating zero among them.
    EXPECT_EQ(names[1], std::string(98, 'n'));
}

TEST_F(ListTest, AHiddenColumnsDividerShowsNoResizeCursor)
{
    makeList(3, 2);
    list().hideColumn(1);
    RECT first{};
    Header_GetItemRect(headerHwnd(), 0, &first);
    int const y = (first.top + first.bottom) / 2;
    // Where the header's own hit test names the hidden column.
    std::optional<int> hiddenX;
    // A column of width 0 has no area of its own, so the scan runs on for 20 pixels past the right
    // edge of column 0, where it lies. The hit test answers a column's index, here 1.
    for (int x = first.left; x < first.right + 20 && !hiddenX; ++x)
    {
        HDHITTESTINFO hit{};
        hit.pt = POINT{x, y};
        if (SendMessageW(headerHwnd(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == 1)
            hiddenX = x;
    }
    if (!hiddenX)
        GTEST_SKIP() << "the header's hit test names no point of a column of width 0";
    HCURSOR const arrow = LoadCursorW(nullptr, IDC_ARROW);
    // The arrow is established over the middle of column 0 first, so that the check over the
    // hidden column starts from a known cursor.
    moveMouse(headerHwnd(), POINT{(first.left + first.right) / 2, y});
    ASSERT_TRUE(waitFor([&] { return GetCursor() == arrow; }));
    moveMouse(headerHwnd(), POINT{*hiddenX, y});
    // The cursor is expected not to change, so there is no condition to wait for. Handling the
    // pending messages gives a wrong cursor the chance to appear.
    pumpMessages();
    EXPECT_EQ(GetCursor(), arrow) << "over the hidden column";
    list().showColumn(1);
    // The pointer may already stand on the divider. Going by way of the column's middle makes it
    // really move there again.
    moveMouse(headerHwnd(), POINT{(first.left + first.right) / 2, y});
    moveMouse(headerHwnd(), POINT{first.right, y});
    EXPECT_TRUE(waitFor([&] { return GetCursor() != arrow; })) << "a shown column's divider can be dragged";
}

TEST_F(ListTest, DraggingAColumnChangesTheOrder)
{
    makeList(3, 2);
    dragFirstColumnBehind(2);
    ASSERT_TRUE(
        waitFor([&] { return list().getHeader()->getColumnOrder() != std::vector<std::size_t>{0, 1, 2}; }));
    EXPECT_EQ(list().getHeader()->getColumnOrder(), (std::vector<std::size_t>{1, 2, 0}));
    // Position 0 of the shown order now holds column 1. The call turns a shown position into a
    // column index, not the other way round.
    EXPECT_EQ(list().getHeader()->getUnorderedColumnIndexFromOrdered(0), 1u);
}

TEST_F(ListTest, DraggingADividerBelowFivePixelsSetsFive)
{
    makeList(2, 2);
    RECT first{};
    Header_GetItemRect(headerHwnd(), 0, &first);
    int const y = (first.top + first.bottom) / 2;
    moveMouse(headerHwnd(), POINT{first.right - 1, y});
    pressButton(MouseButton::left);
    // The divider moves in steps of 10 pixels and is dropped at x = 2, which would leave the
    // column narrower than 5. The width has to come out as exactly 5.
    for (int x = first.right - 1; x > 2; x -= 10)
        moveMouse(headerHwnd(), POINT{x, y});
    moveMouse(headerHwnd(), POINT{2, y});
    releaseButton(MouseButton::left);
    ASSERT_TRUE(waitFor([&] { return widthOf(listHwnd(), 0) == 5; })) << widthOf(listHwnd(), 0);

    // Column 1 has moved to the left with the narrowed column 0, so its rectangle is read anew.
    // From here on the variable holds the second column.
    Header_GetItemRect(headerHwnd(), 1, &first);
    moveMouse(headerHwnd(), POINT{first.right - 1, y});
    pressButton(MouseButton::left);
    moveMouse(headerHwnd(), POINT{first.right + 20, y});
    moveMouse(headerHwnd(), POINT{first.right + 40, y});
    releaseButton(MouseButton::left);
    int const dragged = first.right + 40 - first.left;
    // The divider was gripped one pixel left of the edge and dropped 40 past it, which may add 41
    // instead of 40. A column of 60 may therefore end at 100 or 101.
    ASSERT_TRUE(waitFor([&] { return std::abs(widthOf(listHwnd(), 1) - dragged) <= 1; }));
    // A width dragged by the user has to reach the cache as well, or the next rebuild would undo
    // it.
    std::size_t cached = 0;
    EXPECT_TRUE(control().boColumnWidthGet(1, cached));
    EXPECT_EQ(static_cast<int>(cached), widthOf(listHwnd(), 1));
}

TEST_F(ListTest, BackgroundColourAndGridLinesAreTheListViews)
{
    makeList(2, 2);
    // A COLORREF has no alpha, so the 0 given here is lost and the colour reads back with 255.
    control().setBackgroundColour(zuq::attr::Colour(10, 20, 30, 0));
    EXPECT_EQ(ListView_GetBkColor(listHwnd()), RGB(10, 20, 30));
    EXPECT_EQ(ListView_GetTextBkColor(listHwnd()), RGB(10, 20, 30));
    EXPECT_EQ(control().getBackgroundColour(), zuq::attr::Colour(10, 20, 30, 255)) << "always opaque";
    EXPECT_FALSE(control().hasGridLines());
    control().setGridLines(true);
    EXPECT_TRUE(control().hasGridLines());
    control().setGridLines(false);
    EXPECT_FALSE(control().hasGridLines());
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(listHwnd()) & LVS_EX_HEADERDRAGDROP)
        << "the other styles stay";
}

// Rows crossing the interface are unsorted rows: the one scrolled into view
// is found where the sort put it.
TEST_F(ListTest, EnsuringARowIsVisibleScrollsToWhereTheSortPutIt)
{
    // The texts run from "1000" in row 0 down to "941" in row 59. Sorted as numbers, row 59 comes
    // first and row 0 last; sorted as text, "1000" would come first and the checks below would
    // fail.
    for (int row = 0; row < 60; ++row)
        cells.push_back({std::to_string(1000 - row)});
    makeList(1, 60);
    control().performSort(0);
    ASSERT_EQ(ListView_GetTopIndex(listHwnd()), 0);
    EXPECT_TRUE(control().ensureItemVisible(59)) << "the smallest number, shown first";
    EXPECT_EQ(ListView_GetTopIndex(listHwnd()), 0);
    EXPECT_TRUE(control().ensureItemVisible(0));
    int const top = ListView_GetTopIndex(listHwnd());
    int const shown = ListView_GetCountPerPage(listHwnd());
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 59);
    // Row 0 stands at position 59 after the sort. With 20 rows to a page the top must be at least
    // 40 for it to be in view.
    EXPECT_GE(top + shown, 60);
}

} // namespace zuq::test
