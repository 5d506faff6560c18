/*
 * Shows a fixed grid of colours in a topmost popup and reports a pick through a callback. Opening
 * scales the sizes to the screen's DPI, and painting and hit-testing share the rectangles derived
 * from them, so a click lands on what is drawn. The popup captures the mouse, which brings it
 * presses outside its own area, and it closes when the capture goes elsewhere.
 */
#include "Mfc/PropertyGrid/ColourPalettePopup.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/Gdi/ScreenDc.h"
#include "Mfc/Support/WindowClass.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <windowsx.h>

#include <array>
#include <utility>

namespace
{

constexpr wchar_t s_className[] = L"ZuqMfcColourPalette";
constexpr int s_columns = 8;
// Sizes at 96 DPI; the palette scales them to the screen's DPI.
constexpr int s_cellSize = 18;
constexpr int s_gap = 3;
constexpr int s_buttonHeight = 22;
constexpr int s_baseDpi = 96;

// Five shades of eight hues, and a grey row.
constexpr std::array<COLORREF, 40> s_colours = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
    RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
    RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
    RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255)};

// 40 colours in rows of 8 make 5 rows. The division drops a remainder, so the table's length must
// stay a multiple of 8 for the popup's height to cover every cell.
constexpr int s_rows = static_cast<int>(s_colours.size()) / s_columns;

} // namespace

BOOL ColourPalettePopup::open(CWnd* owner, CRect const& anchor, COLORREF current,
                              std::wstring const& otherLabel, Choice choice)
{
    if (m_hWnd != nullptr)
        return FALSE;
    zuq::mfc::registerLayerClass(s_className, CS_DROPSHADOW);
    m_current = current;
    m_otherLabel = otherLabel;
    m_choice = std::move(choice);
    // An earlier close left this true; uncleared, it would turn every later close into a no-op.
    m_closing = false;
    int const dpi = zuq::mfc::screenDpi();
    m_cellSize = MulDiv(s_cellSize, dpi, s_baseDpi);
    m_gap = MulDiv(s_gap, dpi, s_baseDpi);
    m_buttonHeight = MulDiv(s_buttonHeight, dpi, s_baseDpi);
    int const border = 2 * GetSystemMetrics(SM_CXBORDER);
    // At 96 DPI this is 8 * (18 + 3) + 3 = 171 pixels plus the border, the extra gap being the
    // left margin. The height is 5 * 21 + 3 = 108, or 133 with the button.
    int const width = s_columns * (m_cellSize + m_gap) + m_gap + border;
    int const height =
        s_rows * (m_cellSize + m_gap) + m_gap + (otherLabel.empty() ? 0 : m_buttonHeight + m_gap) + border;
    CRect const rect(anchor.right - width, anchor.bottom, anchor.right, anchor.bottom + height);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, s_className, L"", WS_POPUP | WS_BORDER, rect, owner, 0))
        return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    // From here a press beside the popup arrives as its own WM_LBUTTONDOWN.
    SetCapture(m_hWnd);
    return TRUE;
}

void ColourPalettePopup::close()
{
    // The flag is set as it is tested: ReleaseCapture below sends WM_CAPTURECHANGED at once, whose
    // handler calls close again and must stop here.
    if (m_hWnd == nullptr || std::exchange(m_closing, true))
        return;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    DestroyWindow();
}

CRect ColourPalettePopup::cellRect(int index) const
{
    // Index 10 is column 2, row 1: at 96 DPI its corner is at 3 + 2 * 21 = 45, 3 + 21 = 24.
    int const column = index % s_columns, row = index / s_columns;
    int const left = m_gap + column * (m_cellSize + m_gap), top = m_gap + row * (m_cellSize + m_gap);
    return CRect(left, top, left + m_cellSize, top + m_cellSize);
}

CRect ColourPalettePopup::otherRect() const
{
    // The empty rectangle stands for "no button": it contains no point, and paint skips it.
    if (m_otherLabel.empty())
        return CRect();
    CRect client;
    GetClientRect(&client);
    return CRect(m_gap, client.bottom - m_gap - m_buttonHeight, client.right - m_gap, client.bottom - m_gap);
}

CRect ColourPalettePopup::getCellRect(COLORREF colour) const
{
    for (std::size_t i = 0; i < s_colours.size(); ++i)
        if (s_colours[i] == colour && m_hWnd != nullptr)
        {
            CRect cell = cellRect(static_cast<int>(i));
            // The rectangle is mapped as its two corner points; the null target means the screen.
            MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
            return cell;
        }
    return CRect();
}

LRESULT ColourPalettePopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT: paint(); return 0;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // The signed macros matter under capture: a press left of or above the popup has negative
    // coordinates.
    case WM_LBUTTONDOWN: press(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;
    // Losing the mouse to anyone else closes the palette.
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_hWnd)
            close();
        return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

void ColourPalettePopup::press(CPoint point)
{
    // A copy on the stack, because the callback may delete the row that owns this popup, and
    // m_choice with it.
    Choice const choice = m_choice;
    for (std::size_t i = 0; i < s_colours.size(); ++i)
        if (cellRect(static_cast<int>(i)).PtInRect(point))
        {
            close();
            if (choice.onChosen)
                choice.onChosen(s_colours[i]);
            return;
        }
    // Worked out before closing, as otherRect needs the live window's client size.
    bool const other = otherRect().PtInRect(point);
    CRect client;
    GetClientRect(&client);
    // A press in a gap between cells is neither a choice nor a dismissal, so the palette stays
    // open.
    if (client.PtInRect(point) && !other)
        return;
    close();
    if (other && choice.onOther)
        choice.onOther();
}

void ColourPalettePopup::paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_MENU));
    for (std::size_t i = 0; i < s_colours.size(); ++i)
    {
        CRect cell = cellRect(static_cast<int>(i));
        if (s_colours[i] == m_current)
        {
            CRect mark = cell;
            // Filled before the cell, so only a ring of 2 pixels stays visible; at 96 DPI that
            // fits in the 3-pixel gap.
            mark.InflateRect(2, 2);
            dc.FillSolidRect(&mark, GetSysColor(COLOR_HIGHLIGHT));
        }
        dc.FillSolidRect(&cell, s_colours[i]);
        FrameRect(dc.GetSafeHdc(), &cell, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    if (CRect button = otherRect(); !button.IsRectEmpty())
    {
        DrawFrameControl(dc.GetSafeHdc(), &button, DFC_BUTTON, DFCS_BUTTONPUSH);
        CFont* const old = dc.SelectObject(&GetGlobalData()->fontRegular);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(m_otherLabel, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The font is shared, so it must not stay selected in a DC that is about to end.
        dc.SelectObject(old);
    }
}
