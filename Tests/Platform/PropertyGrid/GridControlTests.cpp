// The grid window behind a user-interface property grid: how it is made,
// attached and let go, its layout, and its operations without a window.
#include "GridFixture.h"

#include "Support/Screen.h"

#include "Core/Assert/Assert.h"

#include <typeinfo>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::PropertyGridControlImpl;
using zuq::platform::windows::PropertyGridControlWindowHandle;
using zuq::platform::windows::WindowHandle;

} // namespace

TEST_F(GridTest, TheCreatorMakesAGridOfItsOwnClass)
{
    auto grid = makeGrid();
    ASSERT_TRUE(grid->isAttached());
    HWND const hwnd = hwndOf(*grid);
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    // rfind() with start position 0 can match only at the beginning, which makes this a test for
    // the prefix. The next check wants something after the prefix, so the bare prefix is not
    // enough as a class name.
    EXPECT_EQ(std::wstring(className).rfind(L"Afx:PropList:", 0), 0u);
    EXPECT_GT(std::wstring(className).size(), std::wstring(L"Afx:PropList:").size());
    EXPECT_EQ(WindowHandle(hwnd).getWindowClass(), zuq::ui::WindowClass::propertyGrid);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_BORDER, 0);
    EXPECT_EQ(GetDlgCtrlID(hwnd), s_gridId);
    EXPECT_NE(grid->propertyGridInterface(), nullptr);
    // The link runs both ways: the window's implementation knows the user-interface grid it
    // belongs to.
    EXPECT_EQ(implOf(*grid).uiWindow(), grid);
    EXPECT_FALSE(grid->getInterface().isUsingDefaultTooltipsProcessing());
    EXPECT_FALSE(implOf(*grid).IsDescriptionArea()) << "descriptions are the names' tooltips here";
}

TEST_F(GridTest, RowsAreTallerThanTheTextBySixTenths)
{
    struct Case
    {
        int textHeight;
        int rowHeight;
    };
    // The extra six tenths are cut to a whole number before they are added: 16 gives 9.6, so 16 +
    // 9 = 25; 15 gives 9, so 24; 13 gives 7.8, so 13 + 7 = 20.
    for (Case const c : {Case{16, 25}, Case{15, 24}, Case{13, 20}})
        EXPECT_EQ(PropertyGridControlImpl::rowHeightForTextHeight(c.textHeight), c.rowHeight) << c.textHeight;
    auto grid = makeGrid();
    auto row = addRow(*grid, makeRow("Width", 3));
    valuePoint(*grid, row);
    TEXTMETRICW metrics{};
    HDC const dc = GetDC(hwndOf(*grid));
    // The font is selected only to measure it. The old one goes back before the DC is released,
    // and a stock font is not deleted.
    HGDIOBJ const old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwndOf(*grid), dc);
    EXPECT_EQ(mfcRow(row)->GetRect().Height(),
              PropertyGridControlImpl::rowHeightForTextHeight(metrics.tmHeight));
    EXPECT_EQ(implOf(*grid).getExtraRowHeight(), static_cast<int>(metrics.tmHeight * 0.6));
}

TEST_F(GridTest, TheFirstSizeSplitsTheWidthInHalfAndLaterOnesKeepIt)
{
    auto grid = makeGrid();
    HWND const hwnd = hwndOf(*grid);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), client.right / 2);
    // Only the size changes, as the flags keep position and z-order. The client rectangle is not
    // read again, so the expected value below is still half of the first width.
    SetWindowPos(hwnd, nullptr, 0, 0, 361, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), client.right / 2);
}

TEST_F(GridTest, WithoutAGridWindowEveryOperationReportsAndAnswersNeutrally)
{
    zuq::platform::windows::PropertyGridControl control;
    zuq::ui::PropertyGridProperty empty;
    // A value other than 0, so that an index left alone can be told from one that was reset.
    std::size_t index = 7;
    // Set up before the calls, which then have to return a neutral answer (false, 0, null or an
    // empty string) and must not touch a window that isn't there.
    expectAssert("Not attached to window.", 9);
    EXPECT_FALSE(control.addProperty(empty, index, true, true));
    EXPECT_EQ(index, 7u);
    EXPECT_EQ(control.getPropertyCount(), 0u);
    EXPECT_FALSE(control.getProperty(0, empty));
    EXPECT_FALSE(control.isPropertyBeingEdited());
    EXPECT_FALSE(control.isReadOnly());
    EXPECT_FALSE(control.isDisplayingHeader());
    EXPECT_EQ(control.findPropertyFromUserDefinedData(&index, true), nullptr);
    control.setReadOnlyState(true);
    control.removeAllProperties();
    EXPECT_FALSE(control.destroy());
    EXPECT_EQ(control.getPropertiesAsJson(), "");
}

TEST_F(GridTest, OnlyAGridHandleHoldingAGridIsAttached)
{
    auto grid = makeGrid();
    zuq::platform::windows::PropertyGridControl control;
    std::shared_ptr<zuq::ui::Window> asWindow = grid;
    expectAssert("Window handle isn't attached to a property grid control.");
    // The host window is a valid window but no grid, so the control reports this and stays
    // unattached.
    control.attach(WindowHandle(hostWindow()), asWindow, false);
    EXPECT_FALSE(control.isAttached());

    auto handle = PropertyGridControlImpl::create(WS_CHILD, {0, 0, 100, 100}, hostWindow(), 141);
    ASSERT_NE(handle, nullptr);
    // Dereferencing makes typeid look at the object's real type. This derived handle is what
    // carries the new grid until a control takes it over.
    ASSERT_EQ(typeid(*handle), typeid(PropertyGridControlWindowHandle));
    // Remembered now, because the window has to be checked after the handle and the control have
    // let go of it.
    HWND const hwnd = handle->get();
    auto other = std::make_shared<zuq::ui::Window>();
    expectAssert("pWindow must be a zuq::ui::PropertyGridControl.");
    // A window of the wrong type is reported, yet the grid is still taken from the handle: the
    // control has a live grid afterwards.
    control.attach(*handle, other, false);
    PropertyGridControlImpl* const live = control.grid();
    ASSERT_NE(live, nullptr);
    // The same handle again: its grid was taken, and the live one stays.
    control.detach(false, {}, {});
    expectAssert("Window handle didn't hold a property grid control.");
    expectAssert("pWindow must be a zuq::ui::PropertyGridControl.");
    // Raises two asserts, for the empty handle and for the wrong window type, and still leaves the
    // control with the grid it had. The handle gives its grid away only once.
    control.attach(*handle, other, false);
    EXPECT_EQ(control.grid(), live);
    EXPECT_EQ(control.getPropertyCount(), 0u);
    control.detach(false, {}, {});
    // Detaching does not delete the grid, so it can still be asked here. It is destroy() that ends
    // the window, and after that the pointer must not be used.
    EXPECT_EQ(live->uiWindow(), nullptr) << "the user-interface window is let go at detach";
    EXPECT_TRUE(control.destroy());
    EXPECT_FALSE(IsWindow(hwnd));

    // A handle nobody attached deletes its grid and the window with it.
    auto unused = PropertyGridControlImpl::create(WS_CHILD, {0, 0, 100, 100}, hostWindow(), 142);
    HWND const unusedWindow = unused->get();
    // The counterpart to the case above: here the handle still owns its grid, so resetting it
    // takes both the grid and the window down.
    unused.reset();
    EXPECT_FALSE(IsWindow(unusedWindow));
}

TEST_F(GridTest, DetachingLetsTheUserInterfaceGridGo)
{
    // A weak pointer does not keep the grid alive. It expires only if no shared owner is left once
    // the inner scope has ended, so it reveals a reference kept by the window's side.
    std::weak_ptr<zuq::ui::PropertyGridControl> weak;
    HWND hwnd = nullptr;
    {
        auto grid = createGrid(hostWindow(), {10, 10, 200, 200});
        weak = grid;
        hwnd = hwndOf(*grid);
        grid->detach(true);
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(GridTest, FocusIsReportedOnceEachWay)
{
    auto grid = makeGrid();
    std::vector<bool> changes;
    grid->focusChangedEvent.add([&](auto&, bool gained) { changes.push_back(gained); });
    ASSERT_TRUE(focusWindow(hwndOf(*grid)));
    ASSERT_TRUE(focusWindow(hostWindow()));
    // Comparing the whole list catches a repeated report as well as a missing or reversed one.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // The handler refers to the local list, and locals are destroyed in reverse order, the list
    // before the grid. Detaching here lets the window go while the list still exists.
    grid->detach(true);
}

TEST_F(GridTest, AGridWindowTakesAndLosesTheFocusBeforeItIsAttached)
{
    // No control is attached to this window, so its focus handling has no user-interface grid to
    // report to and must cope with that.
    auto handle = PropertyGridControlImpl::create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0, 100, 100},
                                                  hostWindow(), 143);
    ASSERT_NE(handle, nullptr);
    HWND const hwnd = handle->get();
    EXPECT_TRUE(focusWindow(hwnd));
    EXPECT_TRUE(focusWindow(hostWindow()));
    handle.reset();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(GridTest, ModesHeaderAndReadOnlyState)
{
    auto grid = makeGrid();
    auto& control = *grid->propertyGridInterface();
    auto row = addRow(*grid, makeRow("Text", std::string("abc")));
    control.setAlphaBeticalOrderState(true);
    EXPECT_TRUE(control.arePropertiesDisplayedInAlphabeticalOrder());
    control.setVSDotNetLook(true);
    EXPECT_TRUE(control.isRepresentedUsingVSDotNetLook());
    control.setBoldFontForModifiedProperties(true, true);
    EXPECT_TRUE(control.areModifiedPropertiesDisplayedUsingBoldFont());
    control.enableDescriptionArea(true);
    EXPECT_TRUE(control.isDisplayingDescriptionArea());
    control.setHeaderDisplayState(true);
    EXPECT_TRUE(control.isDisplayingHeader());
    // One name without the other is reported; two empty names count as both missing and are
    // accepted.
    expectAssert("Either both or no column names must be set.");
    control.setHeader("Name", "");
    control.setHeader("", "");

    // Checked first, so that the later refusal can be put down to the grid's state and not to the
    // row's own.
    EXPECT_TRUE(row.isEditable());
    control.setReadOnlyState(true);
    EXPECT_TRUE(control.isReadOnly());
    EXPECT_FALSE(row.isEditable()) << "a read-only grid's rows cannot be edited";
    control.editProperty(row);
    EXPECT_FALSE(control.isPropertyBeingEdited());
    // The same state again repaints nothing.
    UpdateWindow(hwndOf(*grid));
    // The window was painted just before, so its update region is empty and anything found in it
    // afterwards comes from this call.
    control.setReadOnlyState(true);
    EXPECT_FALSE(GetUpdateRect(hwndOf(*grid), nullptr, FALSE));
    control.removeAllProperties();
    // The opposite case: removing the rows does leave an area to repaint.
    EXPECT_TRUE(GetUpdateRect(hwndOf(*grid), nullptr, FALSE));
    EXPECT_EQ(control.getPropertyCount(), 0u);
}

} // namespace zuq::test

namespace zuq::test
{
namespace
{

// A point is 1/72 inch, so 9 points are 9 * 96 / 72 = 12 pixels at 96 DPI and 18 pixels at 144
// DPI.
constexpr int s_fontPoints = 9;
constexpr int s_pointsPerInch = 72;

// Rows in an 9-point font at the screen's DPI: they grow with it, and
// their text is drawn whole and centred in them.
void checkTheLookAtThisDpi(zuq::ui::PropertyGridControl& grid)
{
    HWND const hwnd = hwndOf(grid);
    // The negative height asks for the height of the characters without internal leading. The
    // measured tmHeight includes the leading, so it can only be equal or larger, as is checked
    // below.
    HFONT const font = CreateFontW(-MulDiv(s_fontPoints, screenDpi(), s_pointsPerInch), 0, 0, 0, FW_NORMAL,
                                   FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    auto row = addRow(grid, makeRow("Width", std::string("WWWW")));
    valuePoint(grid, row);
    HDC const dc = GetDC(hwnd);
    HGDIOBJ const old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    CRect const rect = mfcRow(row)->GetRect();
    EXPECT_EQ(rect.Height(), PropertyGridControlImpl::rowHeightForTextHeight(metrics.tmHeight));
    EXPECT_GE(metrics.tmHeight, MulDiv(s_fontPoints, screenDpi(), s_pointsPerInch));
    // The value's dark pixels: inside the row, with room above and below.
    int top = rect.bottom, bottom = rect.top;
    int const left = implOf(grid).GetLeftColumnWidth() + 2;
    ScreenCapture const shot(hwnd);
    // Leaves out the first and last pixel line of the row, so that a line drawn along its edge is
    // not taken for text. The width is limited to four of the widest characters, for the four
    // letters of the value, and to the captured picture.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
        for (int x = left; x < left + 4 * metrics.tmMaxCharWidth && x < shot.width(); ++x)
            if (GetRValue(shot.at(x, y)) < 128)
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The limits start out crossed, top at the row's bottom and bottom at its top. If no dark
    // pixel was found they stay that way and this fails.
    ASSERT_LT(top, bottom) << "the value is drawn";
    // Compares the free space above the text with that below it; bottom is exclusive, so the last
    // line is rect.bottom - 1. They may differ by a third of the text height, 5 pixels for a
    // height of 15, as letters do not fill their cell evenly.
    EXPECT_LE(std::abs((top - rect.top) - (rect.bottom - 1 - bottom)), metrics.tmHeight / 3)
        << "the text sits mid-row";
    // The window does not own a font it was given. It has to stop using it, here by going back to
    // the system font, before the font is deleted.
    SendMessageW(hwnd, WM_SETFONT, 0, FALSE);
    grid.detach(true);
    DeleteObject(font);
}

} // namespace

TEST_F(GridTest, TheLookAt96Dpi)
{
    // The temporary pointer lives until the end of the full expression, so the grid outlasts the
    // whole check.
    checkTheLookAtThisDpi(*makeGrid());
}

TEST_F(GridTest, TheLookAt144Dpi)
{
    checkTheLookAtThisDpi(*makeGrid());
}

} // namespace zuq::test
