// Owner-drawn report rows as the dialog procedure draws them, read back
// from the screen: the cells' text styles and bounds, the selection modes
// and the cells' own backgrounds.
#include "ListDrawFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

namespace zuq::test
{

namespace
{
using ItemInfo = zuq::ui::ListControl::ItemInfo;
using ItemStyle = zuq::ui::ListControl::ItemStyle;
using ItemAlignment = zuq::ui::ListControl::ItemAlignment;

constexpr COLORREF s_red = RGB(255, 0, 0);
constexpr COLORREF s_green = RGB(0, 160, 0);

bool isRed(COLORREF colour)
{
    return colour == s_red;
}

// A point of a cell's background: its right end, where no text reaches.
POINT backgroundPoint(RECT const& cell)
{
    return POINT{cell.right - 3, (cell.top + cell.bottom) / 2};
}
// Column 1 red; `highlight`: it takes the highlight text colour when selected.
ItemStyle redInColumnOne(ItemInfo const& info, bool highlight)
{
    ItemStyle style;
    if (info.column == 1)
    {
        style.setColour(zuq::attr::Colour(255, 0, 0));
        style.highlightWhenSelected = highlight;
    }
    return style;
}
} // namespace

TEST_F(ListDrawTest, CellsTakeTheirStyleColourAndTheHighlightOnlyWhenTheyAskForIt)
{
    makeList(2, 3);
    list().itemStyleEvent.add([](auto&, ItemInfo const& info) { return redInColumnOne(info, false); });
    repaint();
    EXPECT_GT(countPixels(cellRect(0, 1), isRed), 5);
    EXPECT_EQ(countPixels(cellRect(0, 0), isRed), 0);
    EXPECT_GT(countPixels(cellRect(0, 0), isDark), 5) << "a cell without a colour keeps the row's";

    control().selectItems({0}, true, false);
    repaint();
    COLORREF const highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_GT(countPixels(cellRect(0, 0), [&](COLORREF c) { return c == highlightText; }), 5);
    EXPECT_EQ(countPixels(cellRect(0, 0), isDark), 0);
    COLORREF const window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(countPixels(cellRect(0, 1), [&](COLORREF c) { return c == window; }), 0)
        << "the text keeps the highlight behind it";
    EXPECT_GT(countPixels(cellRect(0, 1), isRed), 5) << "the cell keeps its colour when selected";
}

TEST_F(ListDrawTest, StyledCellsAreDrawnInTheirDerivedFonts)
{
    cells = {{"Wide text", "x"}, {"Wide text", "x"}, {"Wide text", "x"}, {"Wide text", "x"}};
    makeList(2, 4, false, 250); // room for the widest font without an ellipsis
    list().itemStyleEvent.add(
        [](auto&, ItemInfo const& info)
        {
            ItemStyle style;
            style.bold = info.row == 1 || info.row == 3;
            style.italic = info.row == 2 || info.row == 3;
            return style;
        });
    repaint();
    // A heavier font is wider; a slanted one starts and ends elsewhere.
    auto const extent = [&](int row) { return horizontalExtent(cellRect(row, 0), isDark); };
    auto const width = [&](int row) { return extent(row).second - extent(row).first; };
    EXPECT_GT(width(0), 20);
    EXPECT_GT(width(1), width(0)) << "weight 700";
    EXPECT_GT(width(3), width(2)) << "weight 800 against 500, both slanted";
    EXPECT_NE(extent(2), extent(0)) << "slanted, weight 500";
}

// Text bounds: a cell starts 4 pixels in (0 in column 0), ends 3 or, right
// aligned, 4 pixels inside its cell, and leaves the text's height and 2
// pixels for a check box on the check box's side.
TEST_F(ListDrawTest, TextBoundsLeaveRoomForACheckBoxOnItsSide)
{
    cells = {{"", "Ab", "Ab", "Ab", "Ab"}};
    makeList(5, 1, false, 70);
    list().itemAlignmentEvent.add([](auto&, ItemInfo const& info)
                                  { return info.column >= 3 ? ItemAlignment::right : ItemAlignment::left; });
    // Check-box columns whose cells have no check box: only the room is left.
    control().setCheckBoxColumn(2, true, zuq::ui::CheckBoxAlignment::left, nullptr, nullptr);
    control().setCheckBoxColumn(4, true, zuq::ui::CheckBoxAlignment::right, nullptr, nullptr);
    repaint();

    RECT const row = cellRect(0, 1);
    // The text rectangle is the row less the text's DPI offset at its top.
    int const margin =
        (row.bottom - row.top - zuq::platform::windows::ListControlImpl::iTextPosVerticalOffset()) + 2;
    auto const leftOffset = [&](int column)
    { return horizontalExtent(cellRect(0, column), isDark).first - cellRect(0, column).left; };
    auto const rightOffset = [&](int column)
    { return cellRect(0, column).right - horizontalExtent(cellRect(0, column), isDark).second; };
    EXPECT_GE(leftOffset(1), 4);
    EXPECT_EQ(leftOffset(2), leftOffset(1) + margin);
    EXPECT_GE(rightOffset(3), 5) << "the last text pixel lies left of right - 4";
    EXPECT_EQ(rightOffset(4), rightOffset(3) + margin);
}

TEST_F(ListDrawTest, ColumnsMovedByTheUserAreDrawnInDisplayOrder)
{
    makeList(2, 2);
    list().itemStyleEvent.add([](auto&, ItemInfo const& info) { return redInColumnOne(info, true); });
    // As a drag of the header moves it: the list view's order changes and
    // the header object hears of it.
    int order[] = {1, 0};
    ListView_SetColumnOrderArray(listHwnd(), 2, order);
    list().getHeader()->onColumnOrderChanged();
    repaint();
    RECT const left{0, cellRect(0, 0).top, 120, cellRect(0, 0).bottom};
    RECT const right{120, left.top, 240, left.bottom};
    EXPECT_GT(countPixels(left, isRed), 5) << "data column 1 is shown first";
    EXPECT_EQ(countPixels(right, isRed), 0);
    EXPECT_GT(countPixels(right, isDark), 5);
}

// Mode 0 highlights the whole selected row; another mode only the active
// cell, with the rest of the row in the window colour (1) or pale blue (2).
TEST_F(ListDrawTest, SelectionModesPaintTheActiveCellAndTheRestOfTheRow)
{
    makeList(2, 2);
    COLORREF const highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case
    {
        std::uint32_t mode;
        COLORREF restOfRow;
    };
    for (auto const& c :
         {Case{0, highlight}, Case{1, GetSysColor(COLOR_WINDOW)}, Case{2, RGB(215, 224, 255)}})
    {
        control().setItemSelectionMode(static_cast<zuq::ui::listcontrolenums::ItemSelectionMode>(c.mode));
        control().setActiveColumn(1);
        control().selectItems({0}, true, false);
        repaint();
        EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(0, 1))), highlight) << c.mode;
        EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(0, 0))), c.restOfRow) << c.mode;
    }
}

TEST_F(ListDrawTest, CellsWithTheirOwnBackgroundArePaintedInIt)
{
    makeList(2, 2);
    list().itemBackgroundColourEvent.add(
        [](auto&, ItemInfo const& info) -> std::optional<zuq::attr::Colour>
        {
            if (info.row == 1 && info.column == 1)
                return zuq::attr::Colour(0, 160, 0);
            return std::nullopt;
        });
    repaint();
    COLORREF const background = ListView_GetBkColor(listHwnd());
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(1, 1))), s_green);
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(1, 0))), background);
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(0, 1))), background);
}

// The drop button of a combo-box column sits at the right end of its cells.
TEST_F(ListDrawTest, ComboBoxColumnsShowADropButtonInEveryCell)
{
    makeList(2, 2);
    RECT const cell = cellRect(1, 1);
    RECT const button{cell.right - (cell.bottom - cell.top), cell.top, cell.right, cell.bottom};
    COLORREF const background = ListView_GetBkColor(listHwnd());
    auto const notBackground = [&](COLORREF c) { return c != background; };
    int const before = countPixels(button, notBackground);
    control().setColumnEditableViaComboBox(1);
    repaint();
    EXPECT_GT(countPixels(button, notBackground), before + 10);
}

} // namespace zuq::test
