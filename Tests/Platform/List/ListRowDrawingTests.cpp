// Owner-drawn report rows as the dialog procedure draws them, read back
// from the screen: the cells' text styles and bounds, the selection modes
// and the cells' own backgrounds.
#include "ListDrawFixture.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include <algorithm>
#include <string>
#include <vector>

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

TEST_F(ListDrawTest, EachCellIsAskedForItsTextThenItsStyleThenItsAlignment)
{
    makeList(2, 1);
    std::vector<std::string> asked;
    auto const note = [&](char const* what, ItemInfo const& info)
    { asked.push_back(what + std::to_string(info.column)); };
    list().itemTextEvent.add(
        [&](auto&, ItemInfo const& info)
        {
            note("text", info);
            return std::string("Plum");
        });
    list().itemStyleEvent.add(
        [&](auto&, ItemInfo const& info)
        {
            note("style", info);
            return ItemStyle();
        });
    list().itemAlignmentEvent.add(
        [&](auto&, ItemInfo const& info)
        {
            note("alignment", info);
            return ItemAlignment::left;
        });
    repaint();
    EXPECT_GT(countPixels(cellRect(0, 1), isDark), 5);
    // The row's drawing asks for each cell in turn, wherever else texts were
    // asked for before it.
    auto const first = std::find(asked.begin(), asked.end(), "style0");
    ASSERT_NE(first, asked.end());
    ASSERT_NE(first, asked.begin());
    ASSERT_GE(asked.end() - first, 5);
    EXPECT_EQ(std::vector<std::string>(first - 1, first + 5),
              (std::vector<std::string>{"text0", "style0", "alignment0", "text1", "style1", "alignment1"}));
    list().itemTextEvent.clear();
    list().itemStyleEvent.clear();
    list().itemAlignmentEvent.clear();
}

namespace
{
constexpr UINT s_cellFormat = DT_SINGLELINE | DT_NOPREFIX | DT_WORD_ELLIPSIS | DT_LEFT;

// The box of the dark pixels of `text` drawn black in `font` at the top left
// of a white area, in that area's coordinates (right and bottom inclusive);
// all -1 when nothing is dark.
RECT inkOf(std::wstring const& text, HFONT font, SIZE area, UINT format)
{
    using namespace zuq::platform::windows;
    WindowDc const screen(nullptr);
    UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
    UniqueBitmap const bitmap(CreateCompatibleBitmap(screen.get(), area.cx, area.cy));
    DcSelection const bitmapSelection(memory.get(), bitmap.get());
    DcSelection const fontSelection(memory.get(), font);
    RECT bounds{0, 0, area.cx, area.cy};
    FillRect(memory.get(), &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory.get(), RGB(0, 0, 0));
    SetBkMode(memory.get(), TRANSPARENT);
    DrawTextW(memory.get(), text.c_str(), -1, &bounds, format);
    RECT ink{-1, -1, -1, -1};
    for (int y = 0; y < area.cy; ++y)
        for (int x = 0; x < area.cx; ++x)
            if (isDark(GetPixel(memory.get(), x, y)))
            {
                ink.left = ink.left < 0 ? x : std::min<LONG>(ink.left, x);
                ink.top = ink.top < 0 ? y : ink.top;
                ink.right = std::max<LONG>(ink.right, x);
                ink.bottom = y;
            }
    return ink;
}

class ListTextTest : public ListDrawTest
{
protected:
    HFONT listFont() const { return reinterpret_cast<HFONT>(SendMessageW(listHwnd(), WM_GETFONT, 0, 0)); }
    // The first row of a cell holding dark pixels, from the cell's top.
    int firstInkRow(RECT const& cell) const
    {
        for (int y = cell.top; y < cell.bottom; ++y)
            if (countPixels(RECT{cell.left, y, cell.right, y + 1}, isDark) > 0)
                return y - cell.top;
        return -1;
    }
    // The row's texts start `offset` pixels below the row's top.
    void expectTextOffset(int offset)
    {
        makeList(1, 1);
        EXPECT_EQ(control().getTextVerticalOffset(), offset);
        repaint();
        RECT const cell = cellRect(0, 0);
        RECT const unmoved =
            inkOf(L"r0c0", listFont(), {cell.right - cell.left, cell.bottom - cell.top}, s_cellFormat);
        ASSERT_GE(unmoved.top, 0);
        EXPECT_EQ(firstInkRow(cell), unmoved.top + offset);
    }
};
} // namespace

TEST_F(ListTextTest, RowTextsStartAtTheRowTopAt96Dpi)
{
    expectTextOffset(0);
}

TEST_F(ListTextTest, RowTextsStartTwoPixelsLowerAt144Dpi)
{
    expectTextOffset(2);
}

// The first column's text runs from the cell's left to 3 pixels inside its right.
TEST_F(ListTextTest, AnAmpersandIsDrawnAsItIsAndALongTextEndsInAnEllipsisAtAWord)
{
    cells = {{"Salt & pepper"}, {"Plums and pears and apples and figs"}};
    makeList(1, 2, false, 110);
    repaint();
    for (int row = 0; row < 2; ++row)
    {
        RECT const cell = cellRect(row, 0);
        std::wstring const text(cells[row][0].begin(), cells[row][0].end());
        SIZE const bounds{cell.right - cell.left - 3, cell.bottom - cell.top};
        RECT const expected = inkOf(text, listFont(), bounds, s_cellFormat);
        auto const shown = horizontalExtent(cell, isDark);
        EXPECT_EQ(shown.first - cell.left, expected.left) << "row " << row;
        EXPECT_EQ(shown.second - cell.left, expected.right) << "row " << row;
    }
    // What the rows would show otherwise.
    SIZE const wide{400, 40};
    EXPECT_NE(inkOf(L"Salt & pepper", listFont(), wide, DT_SINGLELINE).right,
              inkOf(L"Salt & pepper", listFont(), wide, DT_SINGLELINE | DT_NOPREFIX).right);
    EXPECT_GT(inkOf(L"Plums and pears and apples and figs", listFont(), wide, DT_SINGLELINE).right,
              cellRect(1, 0).right - cellRect(1, 0).left)
        << "the text does not fit";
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
    auto const background = ListView_GetBkColor(listHwnd());
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(1, 1))), s_green);
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(1, 0))), background);
    EXPECT_EQ(pixelAt(listHwnd(), backgroundPoint(cellRect(0, 1))), background);
}

// The row of a popup list marked as under the mouse is repainted when the
// mark moves. The row is painted black behind the list's back first: only a
// repaint by the list brings its own colours back.
TEST_F(ListDrawTest, TheHoverMarkRepaintsTheRowItLeavesAndNothingWhenItStays)
{
    makeList(1, 4);
    control().setPopupControl(true);
    control().selectItems({2}, true, false);
    repaint();
    auto const background = ListView_GetBkColor(listHwnd());
    POINT const rowOne = backgroundPoint(cellRect(1, 0));
    ASSERT_EQ(pixelAt(listHwnd(), rowOne), background);
    control().setHoverItem(1);
    COLORREF const marked = pixelAt(listHwnd(), rowOne);
    EXPECT_NE(marked, background);

    auto const paintRowBlack = [&]
    {
        RECT bounds{};
        ListView_GetItemRect(listHwnd(), 1, &bounds, LVIR_BOUNDS);
        platform::windows::WindowDc const dc(listHwnd());
        platform::windows::UniqueBrush const black(CreateSolidBrush(RGB(0, 0, 0)));
        FillRect(dc.get(), &bounds, black.get());
    };
    paintRowBlack();
    ASSERT_EQ(pixelAt(listHwnd(), rowOne), RGB(0, 0, 0));
    control().setHoverItem(1);
    EXPECT_EQ(pixelAt(listHwnd(), rowOne), RGB(0, 0, 0)) << "the same row again repaints nothing";

    control().setHoverItem(2);
    EXPECT_FALSE(control().getHoverItem()) << "a selected row is not marked";
    EXPECT_EQ(pixelAt(listHwnd(), rowOne), background) << "the row left is repainted without its mark";
    EXPECT_NE(pixelAt(listHwnd(), backgroundPoint(cellRect(2, 0))), marked);
}

// The drop button of a combo-box column sits at the right end of its cells.
TEST_F(ListDrawTest, ComboBoxColumnsShowADropButtonInEveryCell)
{
    makeList(2, 2);
    RECT const cell = cellRect(1, 1);
    RECT const button{cell.right - (cell.bottom - cell.top), cell.top, cell.right, cell.bottom};
    auto const background = ListView_GetBkColor(listHwnd());
    auto const notBackground = [&](COLORREF c) { return c != background; };
    int const before = countPixels(button, notBackground);
    control().setColumnEditableViaComboBox(1);
    repaint();
    EXPECT_GT(countPixels(button, notBackground), before + 10);
}

namespace
{
// The drop button of a combo-box cell keeps a margin to the cell's top and
// bottom that grows with the DPI.
class ListComboButtonTest : public ListDrawTest
{
protected:
    void expectButtonMargin(int margin)
    {
        makeList(2, 2);
        control().setColumnEditableViaComboBox(1);
        repaint();
        RECT const cell = cellRect(1, 1);
        auto const background = ListView_GetBkColor(listHwnd());
        int const x = cell.right - 3;
        int top = -1;
        int bottom = -1;
        for (int y = cell.top; y < cell.bottom; ++y)
            if (countPixels(RECT{x, y, x + 1, y + 1}, [&](COLORREF c) { return c != background; }) > 0)
            {
                top = top < 0 ? y : top;
                bottom = y;
            }
        ASSERT_GE(top, 0) << "a button is drawn";
        EXPECT_EQ(top - cell.top, margin);
        EXPECT_EQ(cell.bottom - 1 - bottom, margin);
    }
};
} // namespace

TEST_F(ListComboButtonTest, TheDropButtonKeepsOnePixelFromTheRowsEdgesAt96Dpi)
{
    expectButtonMargin(1);
}

TEST_F(ListComboButtonTest, TheDropButtonKeepsThreePixelsFromTheRowsEdgesAt144Dpi)
{
    expectButtonMargin(3);
}

} // namespace zuq::test
