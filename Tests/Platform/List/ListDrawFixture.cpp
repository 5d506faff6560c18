/*
 * Builds an owner-drawn list or an icon view inside a dialog and measures what it has drawn by
 * reading pixels off the screen. makeList and makeIconList both go through makeDialog, which
 * creates the windows and finds the list control for them. A test then takes a cell's rectangle
 * from cellRect and passes it to countPixels or horizontalExtent with a test such as isDark. The
 * pixels come from the screen, so the list has to be painted and uncovered when they are read;
 * repaint sees to the painting after a change.
 */
#include "ListDrawFixture.h"

#include "Platform/Windows/Window/Dialog/DialogCallback.h"

namespace zuq::test
{

namespace
{
constexpr WORD s_listId = 301;
constexpr int s_darkLimit = 96;

// The screen's pixels of a client area of `hwnd`, row by row.
std::vector<COLORREF> screenPixels(HWND hwnd, RECT const& area)
{
    pixelAt(hwnd, {area.left, area.top});
    // GetPixel works on the whole screen here, so the client area's origin on the screen is added
    // to every coordinate.
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    HDC const screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    // The right and bottom edges are left out, so a row holds exactly right - left pixels.
    // horizontalExtent counts on this to turn an index back into a column.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

} // namespace

// All three channels must be below the limit: grey 95 is dark, grey 96 is not, and neither is pure
// red with its 255.
bool isDark(COLORREF colour)
{
    return GetRValue(colour) < s_darkLimit && GetGValue(colour) < s_darkLimit &&
           GetBValue(colour) < s_darkLimit;
}

void ListDrawTest::TearDown()
{
    // The control lets go of its window before the dialog, and the list view with it, is
    // destroyed. It is null when makeDialog failed or was not called.
    if (m_list != nullptr)
        m_list->detach(true);
    m_list.reset();
    if (IsWindow(m_dialog))
        DestroyWindow(m_dialog);
    factory().dialogs.clear();
    m_uiDialog.reset();
    PlatformTest::TearDown();
}

void ListDrawTest::makeList(std::size_t columns, std::size_t rows, bool emptyRecord, int columnWidth)
{
    fillCells(cells, rows, columns);
    makeDialog(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS);
    // A failed assertion in makeDialog leaves that function alone, not this one, so the missing
    // list is caught here.
    if (m_list == nullptr)
        return;
    // Texts, the empty record and the columns are settled before the rows are counted in, and the
    // closing repaint shows them all at once.
    addCellTexts(*m_list, cells);
    control().setEmptyRecordAtEnd(emptyRecord);
    control().setColumnCount(columns, false, nullptr);
    for (std::size_t column = 0; column < columns; ++column)
        control().setColumnWidthInPixels(column, static_cast<std::size_t>(columnWidth));
    control().setItemCount(rows, 0);
    repaint();
}

void ListDrawTest::makeIconList()
{
    makeDialog(LVS_ICON | LVS_SHOWSELALWAYS);
}

void ListDrawTest::makeDialog(DWORD listStyle)
{
    auto const words = listDialogTemplate(s_listId, WS_CHILD | WS_VISIBLE | listStyle);
    m_dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                          reinterpret_cast<DLGTEMPLATE const*>(words.data()), hostWindow(),
                                          &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    ASSERT_NE(m_dialog, nullptr);
    // Fixed sizes keep the pixel positions independent of the template's dialog units. The list
    // ends at 385 by 285, 5 pixels inside the dialog's size.
    MoveWindow(m_dialog, 0, 0, 390, 290, TRUE);
    m_listHwnd = GetDlgItem(m_dialog, s_listId);
    MoveWindow(m_listHwnd, 5, 5, 380, 280, TRUE);
    m_uiDialog = std::make_shared<zuq::ui::Dialog>();
    factory().dialogs[m_dialog] = m_uiDialog;
    m_uiDialog->attach(zuq::platform::windows::WindowHandle(m_dialog), false);
    m_list = m_uiDialog->findControl<zuq::ui::ListControl>(s_listId);
    ASSERT_NE(m_list, nullptr);
}

void ListDrawTest::repaint() const
{
    // RDW_UPDATENOW paints before the call returns; the messages this leaves behind are handled
    // next.
    RedrawWindow(m_listHwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pumpMessages();
}

RECT ListDrawTest::cellRect(int position, int column) const
{
    RECT rect{};
    // The position is the shown one, which after a sort is not the unsorted row. LVIR_BOUNDS would
    // give the whole row for column 0, hence the label.
    ListView_GetSubItemRect(m_listHwnd, position, column, LVIR_LABEL, &rect);
    return rect;
}

int ListDrawTest::countPixels(RECT const& area, std::function<bool(COLORREF)> const& test) const
{
    auto const pixels = screenPixels(m_listHwnd, area);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), test));
}

std::pair<int, int> ListDrawTest::horizontalExtent(RECT const& area,
                                                   std::function<bool(COLORREF)> const& test) const
{
    auto const pixels = screenPixels(m_listHwnd, area);
    int const width = area.right - area.left;
    std::pair<int, int> extent{-1, -1};
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        if (!test(pixels[i]))
            continue;
        // The index within a row gives the column: in an area from 10 to 14 the width is 4, and
        // pixel 6 lies at 10 + 6 % 4 = 12. An area without pixels does not reach the division and
        // answers {-1, -1}.
        int const x = area.left + static_cast<int>(i % static_cast<std::size_t>(width));
        extent.first = extent.first < 0 ? x : std::min(extent.first, x);
        extent.second = std::max(extent.second, x);
    }
    return extent;
}

} // namespace zuq::test
