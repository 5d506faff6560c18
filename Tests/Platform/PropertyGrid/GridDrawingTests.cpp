// How the grid paints its rows and shows its tooltips, read from the screen
// after real mouse moves.
#include "GridFixture.h"

#include "Support/Screen.h"

#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/GridControlToolTip.h"
#include "Platform/Windows/Window/Window.h"

#include <commctrl.h>

#include <functional>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::GridControlToolTip;
using zuq::platform::windows::Window;

constexpr COLORREF s_red = RGB(255, 0, 0);

// A point of a row's value cell, and of its name cell.
POINT nameCentre(zuq::ui::PropertyGridProperty const& row)
{
    // The row's rectangle is in client coordinates of the grid and is current only after a paint
    // has placed the rows, so valuePoint has to run first. Only the height is centred: a row from
    // left 0, top 40 to bottom 56 gives the point (8, 48).
    CRect const rect = mfcRow(row)->GetRect();
    return {rect.left + 8, (rect.top + rect.bottom) / 2};
}

// A window of this thread of `className` that `wanted` accepts (any by
// default); null when there is none.
HWND threadWindowOf(
    wchar_t const* className, std::function<bool(HWND)> const& wanted = [](HWND) { return true; })
{
    // EnumThreadWindows hands a single LPARAM to a callback without captures, so the query and its
    // result travel together in this struct. Holding `wanted` by reference is enough, because the
    // callable, even the default one, lives until the call of threadWindowOf has ended.
    struct Search
    {
        wchar_t const* className;
        std::function<bool(HWND)> const& wanted;
        HWND found;
    } search{className, wanted, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data)
        {
            auto& search = *reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            // Window class names are compared without regard to case. The first window accepted
            // ends the enumeration, since FALSE from the callback stops it, so `wanted` must be
            // narrow enough when several windows share a class.
            if (lstrcmpiW(name, search.className) == 0 && search.wanted(hwnd))
                search.found = hwnd;
            return search.found == nullptr ? TRUE : FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The grid's tooltip window, taken over from the grid's own tooltip object.
HWND gridToolTipWindow()
{
    // Other tooltips of the thread can have the same window class. The permanent handle map knows
    // only windows attached to a lasting CWnd object, and the cast answers null, which counts as
    // false, for objects of another type.
    return threadWindowOf(TOOLTIPS_CLASSW, [](HWND hwnd)
                          { return dynamic_cast<GridControlToolTip*>(CWnd::FromHandlePermanent(hwnd)); });
}

// Adds a row with `description` and rests the mouse on its name; answers
// whether the grid's tooltip `tip` shows.
bool hoverDescribedRow(zuq::ui::PropertyGridControl& grid, HWND tip, std::string const& description)
{
    auto row = makeRow("Described", 1);
    row.setDescription(description);
    auto added = addRow(grid, std::move(row));
    // Called for its side effect: it paints the grid, which gives the new row its rectangle before
    // nameCentre reads it.
    valuePoint(grid, added);
    POINT const name = nameCentre(added);
    moveMouse(hwndOf(grid), name);
    // One pixel further is still the same name cell, so the mouse comes to rest after a move
    // within the row.
    moveMouse(hwndOf(grid), {name.x + 1, name.y});
    return waitFor([&] { return IsWindowVisible(tip) != FALSE; });
}

bool isShown(HWND hwnd)
{
    return IsWindowVisible(hwnd) != FALSE;
}

// A point of a row's value cell right of its text.
POINT valueBackground(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row)
{
    // Paints first, so that the rectangle read next is current.
    valuePoint(grid, row);
    CRect const rect = mfcRow(row)->GetRect();
    return {rect.right - 8, rect.top + 3};
}

} // namespace

TEST_F(GridTest, NothingIsDrawnWhileOwnerDrawingIsSuspended)
{
    auto grid = makeGrid();
    auto row = addRow(*grid, makeRow("Warm", std::string("text")));
    row.setBackgroundColour(zuq::attr::Colour(255, 0, 0));
    POINT const value = valueBackground(*grid, row);
    EXPECT_EQ(pixelAt(hwndOf(*grid), value), s_red);
    {
        // The guard lasts for this inner block. Each paint needs its own InvalidateRect, as
        // UpdateWindow does nothing while no part of the window is marked for painting.
        auto const suspended = Window::suspendOwnerDrawProcessing();
        InvalidateRect(hwndOf(*grid), nullptr, FALSE);
        UpdateWindow(hwndOf(*grid));
        EXPECT_EQ(pixelAt(hwndOf(*grid), value), GetSysColor(COLOR_WINDOW)) << "the row is not painted";
    }
    InvalidateRect(hwndOf(*grid), nullptr, FALSE);
    UpdateWindow(hwndOf(*grid));
    EXPECT_EQ(pixelAt(hwndOf(*grid), value), s_red);
}

TEST_F(GridTest, SeparatorLinesRunAcrossTheListInTheLineColour)
{
    using Line = zuq::ui::PropertyGridPropertyInterface::SeparatorLine;
    auto grid = makeGrid();
    addRow(*grid, makeRow("Above", 1));
    auto top = addRow(*grid, makeRow("Top", 2));
    auto bottom = addRow(*grid, makeRow("Bottom", 3));
    top.setSeparatorLine(Line::top);
    bottom.setSeparatorLine(Line::bottom);
    valuePoint(*grid, top);
    CRect const list = implOf(*grid).getListRect();
    // One capture serves all the checks below, so they compare pixels of the same paint.
    ScreenCapture const shot(hwndOf(*grid));
    COLORREF const line = GetSysColor(COLOR_WINDOWTEXT);
    int const topY = mfcRow(top)->GetRect().top;
    // The line runs up to, but not including, right - 3: in a list whose right edge is 300, pixel
    // 296 has the line's colour and pixel 297 has not.
    EXPECT_EQ(shot.at(list.left + 24, topY), line);
    EXPECT_EQ(shot.at(list.right - 4, topY), line);
    EXPECT_NE(shot.at(list.right - 3, topY), line) << "3 pixels short of the right edge";
    EXPECT_NE(shot.at(list.right - 4, mfcRow(bottom)->GetRect().top), line) << "a bottom line only";
}

TEST_F(GridTest, ADescriptionTooltipWrapsAtTheGridWidth)
{
    auto grid = makeGrid();
    HWND const hwnd = hwndOf(*grid);
    HWND const tip = gridToolTipWindow();
    ASSERT_NE(tip, nullptr) << "the grid's tooltip window is taken over";
    EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000);
    std::string description;
    // 40 times 19 characters make 760, far more than one line as wide as the grid can hold.
    for (int i = 0; i < 40; ++i)
        description += "a long description ";
    ASSERT_TRUE(hoverDescribedRow(*grid, tip, description)) << "the tooltip shows";
    RECT shown{};
    // A client rectangle starts at 0, 0, so `right` and `bottom` are the width and the height, and
    // the last row of pixels is bottom - 1.
    GetClientRect(tip, &shown);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_LE(shown.right, client.right + 16) << "as wide as the grid, with margins";
    EXPECT_GT(shown.bottom, 3 * 13) << "several lines";
    // White at the top, the light blue at the bottom.
    EXPECT_EQ(pixelAt(tip, {2, 1}), RGB(255, 255, 255));
    EXPECT_EQ(pixelAt(tip, {2, shown.bottom - 1}), RGB(0xE6, 0xE6, 0xF0));
    // The grid starts at 10, 10 in the host, so this point lies outside it and the mouse no longer
    // rests on a row when the test ends.
    moveMouse(hostWindow(), {1, 1});
}

TEST_F(GridTest, AFormulaDescriptionShowsWithoutItsMarker)
{
    auto grid = makeGrid();
    HWND const tip = gridToolTipWindow();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(hoverDescribedRow(*grid, tip, "[formula1]Rx"));
    RECT shown{};
    GetClientRect(tip, &shown);
    // The label as plain text, marker included, in the tooltip's font.
    HDC const dc = GetDC(tip);
    HGDIOBJ const old = SelectObject(dc, GetGlobalData()->fontTooltip.m_hObject);
    SIZE plain{};
    // The count of 12 is the whole label: 10 characters of marker and 2 of text. A tip that drew
    // the marker too would be at least this wide.
    GetTextExtentPoint32W(dc, L"[formula1]Rx", 12, &plain);
    SelectObject(dc, old);
    ReleaseDC(tip, dc);
    EXPECT_LT(shown.right, plain.cx) << "only R and its index x are drawn";
    moveMouse(hostWindow(), {1, 1});
}

TEST_F(GridTest, OnlyACutValueShowsTheInPlaceTipBelowItsRow)
{
    // The grid is narrow on purpose: 60 letters W do not fit into its value column, while "ok"
    // does.
    auto grid = makeGrid({10, 10, 200, 200});
    HWND const hwnd = hwndOf(*grid);
    auto shortRow = addRow(*grid, makeRow("Short", std::string("ok")));
    auto longRow = addRow(*grid, makeRow("Long", std::string(60, 'W')));
    moveMouse(hwnd, valuePoint(*grid, shortRow));
    moveMouse(hwnd, valuePoint(*grid, longRow));
    HWND tip = nullptr;
    // The window is looked up again at each try and the last answer stays in `tip`. With isShown,
    // a tip window that exists but is hidden counts as none, which the check at the end relies on
    // as well.
    ASSERT_TRUE(waitFor([&] { return (tip = threadWindowOf(L"ZuqMfcInPlaceTip", isShown)) != nullptr; }));
    RECT rect{};
    GetWindowRect(tip, &rect);
    // GetWindowRect answers in screen coordinates, so the expected place, 4 pixels below the row,
    // is converted from the grid's client coordinates. Only y is compared, so any x would do.
    POINT below{0, mfcRow(longRow)->GetRect().bottom + 4};
    ClientToScreen(hwnd, &below);
    EXPECT_EQ(rect.top, below.y) << "just below the row";
    moveMouse(hwnd, valuePoint(*grid, shortRow));
    EXPECT_TRUE(waitFor([&] { return threadWindowOf(L"ZuqMfcInPlaceTip", isShown) == nullptr; }))
        << "a value that fits shows none";
    moveMouse(hostWindow(), {1, 1});
}

} // namespace zuq::test
