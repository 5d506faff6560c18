// The window's parts: class, font, header, description area, alphabetic
// mode, bold modified values, the in-place tip, the wheel and long lists.
#include "GridFixture.h"

#include <commctrl.h>

namespace zuq::test
{
namespace
{

// Counts the layouts the grid runs.
class CountingGrid : public CMFCPropertyGridCtrl
{
public:
    // Counts the call and then lets the base class do the layout, so the grid behaves as usual.
    void AdjustLayout() override
    {
        ++layouts;
        CMFCPropertyGridCtrl::AdjustLayout();
    }
    int layouts = 0;
};

// Pixels of `rect` in `hwnd` that differ from the window colour.
int inkIn(HWND hwnd, CRect const& rect)
{
    // Reads the window's own DC, so the grid must have been painted before the call. The right and
    // bottom edges of rect are left out, as GDI does.
    HDC const dc = GetDC(hwnd);
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            ink += GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW) ? 1 : 0;
    ReleaseDC(hwnd, dc);
    return ink;
}

} // namespace

TEST_F(GridTest, TheWindowClassNameIsTheGridsOwn)
{
    wchar_t name[128] = {};
    GetClassNameW(gridWindow(), name, 128);
    std::wstring const prefix = L"Afx:PropList:";
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(std::wstring(name).rfind(prefix, 0), 0u);
    // Something must follow the prefix; the test leaves open what.
    EXPECT_GT(wcslen(name), prefix.size());
}

TEST_F(GridTest, RowsFollowTheFontFromSetFont)
{
    addSampleRows();
    int const before = m_text->GetRect().Height();
    LOGFONTW big{};
    big.lfHeight = -30;
    wcscpy(big.lfFaceName, L"Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&big));
    m_grid->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    // Paints now, so that the row rectangles asked for next follow the new font.
    UpdateWindow(gridWindow());
    EXPECT_GT(m_text->GetRect().Height(), before + 10);
    EXPECT_EQ(reinterpret_cast<HFONT>(m_grid->SendMessage(WM_GETFONT)),
              static_cast<HFONT>(font.GetSafeHandle()));
    // The font is a local and is deleted when the test ends, so the grid must let go of it first.
    m_grid->SendMessage(WM_SETFONT, 0, FALSE);
    UpdateWindow(gridWindow());
}

TEST_F(GridTest, AddingRowsLaysOutOnDemandNotPerRow)
{
    // Both grids are children of the same host window; hidden, the fixture's grid cannot cover the
    // new one, which has to be painted for this test.
    m_grid->ShowWindow(SW_HIDE);
    auto grid = std::make_unique<CountingGrid>();
    ASSERT_TRUE(
        grid->Create(WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(hostWindow()), s_gridId + 1));
    // Settles the layout due after creation, so that it is not counted with the rows.
    UpdateWindow(grid->m_hWnd);
    int const before = grid->layouts;
    for (int i = 0; i < 1000; ++i)
        grid->AddProperty(makeRow(L"Row", COleVariant(i)));
    EXPECT_EQ(grid->layouts, before) << "no layout while adding";
    // Adding 1000 rows leaves one paint pending, and that paint does the single layout for them
    // all.
    UpdateWindow(grid->m_hWnd);
    EXPECT_EQ(grid->layouts, before + 1) << "one layout for the paint that follows";
}

TEST_F(GridTest, TheHeaderTakesTheTopAndTheDescriptionShowsTheSelection)
{
    addSampleRows();
    // Taken before the header exists, as the base for the shift checked below.
    int const top = m_group->GetRect().top;
    m_grid->EnableHeaderCtrl(TRUE, L"Name", L"Setting");
    m_grid->EnableDescriptionArea(TRUE);
    m_grid->SetCurSel(m_text);
    UpdateWindow(gridWindow());
    HWND const header = FindWindowExW(gridWindow(), nullptr, WC_HEADERW, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(IsWindowVisible(header));
    RECT headerRect{};
    GetWindowRect(header, &headerRect);
    // The header's rectangle is in screen coordinates, but only its height is used: the first row
    // moves down by exactly that much.
    EXPECT_EQ(m_group->GetRect().top, top + (headerRect.bottom - headerRect.top));
    RECT client{};
    GetClientRect(gridWindow(), &client);
    int const rowHeight = m_text->GetRect().Height();
    // The area is sampled by estimate, as the lowest three row heights less a margin of 4: with
    // rows of 16 in a client 200 high, from 152 to 196.
    CRect const description(4, client.bottom - 3 * rowHeight, client.right - 4, client.bottom - 4);
    COLORREF const background = GetSysColor(COLOR_3DFACE);
    HDC const dc = GetDC(gridWindow());
    int ink = 0;
    for (int y = description.top; y < description.bottom; ++y)
        for (int x = description.left; x < description.right; x += 2)
            ink += GetPixel(dc, x, y) != background ? 1 : 0;
    ReleaseDC(gridWindow(), dc);
    EXPECT_GT(ink, 20) << "the description area shows the selected row's texts";
}

TEST_F(GridTest, AlphabeticModeListsRowsByNameWithoutGroups)
{
    addSampleRows();
    m_grid->SetAlphabeticMode(TRUE);
    UpdateWindow(gridWindow());
    EXPECT_TRUE(m_group->GetRect().IsRectEmpty());
    // The expected order from top to bottom; each row is compared with the one before it.
    CMFCPropertyGridProperty* const expected[] = {m_choice, m_number, m_real, m_text};
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(expected[i - 1]->GetRect().top, expected[i]->GetRect().top) << i;
    m_grid->SetAlphabeticMode(FALSE);
    UpdateWindow(gridWindow());
    EXPECT_LT(m_group->GetRect().top, m_text->GetRect().top);
}

TEST_F(GridTest, ModifiedValuesAreBoldWhenMarked)
{
    // A TrueType face has a bold form at every DPI.
    LOGFONTW face{};
    face.lfHeight = -13;
    wcscpy(face.lfFaceName, L"Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&face));
    m_grid->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()));
    addSampleRows();
    // The new value makes the row a modified one, which is then drawn regular until marking is
    // switched on.
    m_text->SetValue(COleVariant(L"changed"));
    CRect value = m_text->GetRect();
    // Only the value's cell is measured, so the name's letters do not count.
    value.left = m_grid->GetLeftColumnWidth() + 2;
    UpdateWindow(gridWindow());
    // Measured with the same text as the bold case, so the weight alone makes the difference.
    int const regular = inkIn(gridWindow(), value);
    m_grid->MarkModifiedProperties(TRUE);
    UpdateWindow(gridWindow());
    int const bold = inkIn(gridWindow(), value);
    EXPECT_GT(bold, regular) << "bold letters have more ink";
    m_text->ResetOriginalValue();
    UpdateWindow(gridWindow());
    EXPECT_FALSE(m_text->IsModified());
    m_grid->SendMessage(WM_SETFONT, 0);
    UpdateWindow(gridWindow());
}

TEST_F(GridTest, ATruncatedValueShowsInFullInTheInPlaceTip)
{
    addSampleRows();
    // With 83 letters the text is wider than the cell, and the ending sets it apart from a plain
    // run of x.
    m_text->SetValue(COleVariant(std::wstring(80, L'x') + L"end"));
    UpdateWindow(gridWindow());
    moveMouse(gridWindow(), cellPoint(*m_grid, *m_text, true));
    // The tip is searched for among the top-level windows, since it has to reach beyond the grid's
    // edge.
    HWND const tip = FindWindowExW(nullptr, nullptr, L"ZuqMfcInPlaceTip", nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(waitFor([&] { return IsWindowVisible(tip) != FALSE; }));
    RECT shown{};
    GetWindowRect(tip, &shown);
    RECT grid{};
    GetWindowRect(gridWindow(), &grid);
    EXPECT_GT(shown.right, grid.right) << "the tip is as wide as the whole text";
    moveMouse(gridWindow(), cellPoint(*m_grid, *m_number, true));
    EXPECT_TRUE(waitFor([&] { return IsWindowVisible(tip) == FALSE; })) << "a value that fits shows no tip";
}

TEST_F(GridTest, TheWheelAndLongListsScrollBeyondSixteenBits)
{
    // More rows than 16 bits can number: a position such as 70000 would wrap to 70000 - 65536 =
    // 4464.
    constexpr int s_rows = 70000;
    for (int i = 0; i < s_rows; ++i)
        m_grid->AddProperty(makeRow(L"Row", COleVariant(i)));
    m_grid->SetCurSel(m_grid->GetProperty(0));
    focusWindow(gridWindow());
    moveMouse(gridWindow(), {50, 50});
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // A negative delta turns the wheel towards the user, which scrolls down; the field is
    // unsigned, hence the cast.
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    SendInput(1, &wheel, sizeof(wheel));
    // Row 0 has left the view when its bottom edge is at or above the client's top.
    EXPECT_TRUE(waitFor([&] { return m_grid->GetProperty(0)->GetRect().bottom <= 0; }))
        << "one notch scrolls down";
    pressKey(VK_END);
    CMFCPropertyGridProperty* const last = m_grid->GetProperty(s_rows - 1);
    EXPECT_EQ(m_grid->GetCurSel(), last);
    HWND const bar = FindWindowExW(gridWindow(), nullptr, WC_SCROLLBARW, nullptr);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    // The scroll bar is a control of its own inside the grid, so it is asked with SB_CTL.
    // GetScrollInfo gives the full 32-bit position, which scroll messages cannot carry.
    GetScrollInfo(bar, SB_CTL, &info);
    EXPECT_GT(info.nPos, 65535);
    EXPECT_FALSE(last->GetRect().IsRectEmpty());
    POINT const inView = cellPoint(*m_grid, *last, false);
    // Goes from the row to a point and back to the row, which shows that both calculations hold
    // this far down the list.
    EXPECT_EQ(m_grid->HitTest(CPoint(inView)), last);
}

} // namespace zuq::test

namespace zuq::test
{

TEST_F(GridTest, ANameShowsItsDescriptionAsATooltip)
{
    addSampleRows();
    HWND tip = nullptr;
    moveMouse(gridWindow(), cellPoint(*m_grid, *m_text, false));
    // A second, slightly different point on the same name, so that the pointer really moves within
    // the row.
    moveMouse(gridWindow(), {cellPoint(*m_grid, *m_text, false).x + 2, cellPoint(*m_grid, *m_text, false).y});
    ASSERT_TRUE(waitFor(
        [&]
        {
            // Other tooltip windows may exist at the same time, so all top-level ones are visited
            // until a visible one turns up, which stays in tip for the checks below.
            for (tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
                 tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
                if (IsWindowVisible(tip))
                    return true;
            return false;
        }))
        << "hovering a name shows its tooltip";
    RECT shown{};
    GetClientRect(tip, &shown);
    EXPECT_GT(shown.right, 20) << "the tooltip is sized for \"About Text\"";
    // Two pixels from the left edge lies in the margin before the text, where only the background
    // shows.
    EXPECT_EQ(pixelAt(tip, {2, shown.bottom / 2}), GetSysColor(COLOR_INFOBK));
}

TEST_F(GridTest, DraggingTheHeaderDividerMovesTheColumn)
{
    addSampleRows();
    m_grid->EnableHeaderCtrl(TRUE);
    UpdateWindow(gridWindow());
    HWND const header = FindWindowExW(gridWindow(), nullptr, WC_HEADERW, nullptr);
    int const before = m_grid->GetLeftColumnWidth();
    RECT item{};
    Header_GetItemRect(header, 0, &item);
    // The last pixel of the first header item, where the header takes a press as the start of a
    // resize.
    POINT const divider{item.right - 1, item.bottom / 2};
    moveMouse(header, divider);
    pressButton(MouseButton::left);
    moveMouse(header, {divider.x + 30, divider.y});
    // The width is compared only after the release, when the drag of 30 pixels is complete.
    releaseButton(MouseButton::left);
    EXPECT_EQ(m_grid->GetLeftColumnWidth(), before + 30);
}

TEST_F(GridTest, DraggingTheDescriptionSplitterResizesTheArea)
{
    addSampleRows();
    m_grid->EnableDescriptionArea(TRUE);
    UpdateWindow(gridWindow());
    int const before = m_grid->GetDescriptionHeight();
    RECT client{};
    GetClientRect(gridWindow(), &client);
    // The splitter is at the top of the area, as far above the client's bottom as the area is
    // high.
    POINT const splitter{50, client.bottom - before};
    moveMouse(gridWindow(), splitter);
    pressButton(MouseButton::left);
    // Moving up makes the area larger: with a client 200 high and an area of 60, the splitter goes
    // from 140 to 110 and the height becomes 90.
    moveMouse(gridWindow(), {splitter.x, splitter.y - 30});
    releaseButton(MouseButton::left);
    EXPECT_EQ(m_grid->GetDescriptionHeight(), before + 30);
}

} // namespace zuq::test
