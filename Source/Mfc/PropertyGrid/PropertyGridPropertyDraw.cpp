/*
 * Paints the parts of a row into a device context and rectangle supplied by the caller. Colours
 * come from the system and from the grid reached through m_pWndList, which the name, value and
 * description methods use directly, so the row must belong to a grid before they run. Painting the
 * name and value also records whether their text was cut. Changed text colours and fonts are put
 * back before returning, so one cell does not affect the next.
 */
#include "Mfc/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Mfc/VisualManager/VisualManager.h"

#include <algorithm>

namespace
{

constexpr int s_textMargin = 3;
constexpr UINT s_cellText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr wchar_t s_ellipsisButton[] = L"...";

// Measures with the font selected at the time, so the caller selects it first. The margin comes
// off both sides: a cell 100 wide leaves 94, and a text 95 wide counts as truncated.
bool drawCellText(CDC* dc, std::wstring const& text, CRect rect)
{
    rect.DeflateRect(s_textMargin, 0);
    dc->DrawText(text, &rect, s_cellText);
    return dc->GetTextExtent(text).cx > rect.Width();
}

} // namespace

void CMFCPropertyGridProperty::OnDrawName(CDC* dc, CRect rect)
{
    CMFCPropertyGridCtrl const& grid = *m_pWndList;
    COLORREF const oldText = dc->GetTextColor();
    bool const plainGroup = m_bGroup && !m_bIsValueList;
    // Selection wins over the disabled and group colours. A plain group in the m_bVSDotNetLook
    // style gets no highlight and falls through to those colours; a value list is still
    // highlighted.
    if (IsSelected() && !(grid.m_bVSDotNetLook && plainGroup))
    {
        CRect fill = rect;
        fill.top += 1;
        // During editing the keyboard focus is in the editor's window, so m_bInPlaceEdit also
        // counts as focus.
        bool const focused = grid.m_bFocused || m_bInPlaceEdit;
        dc->FillSolidRect(&fill, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        dc->SetTextColor(GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    }
    else if (!m_bEnabled)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    else if (m_bGroup && grid.m_clrGroupText != static_cast<COLORREF>(-1))
        dc->SetTextColor(grid.m_clrGroupText);
    m_bNameIsTruncated = drawCellText(dc, m_strName, rect);
    dc->SetTextColor(oldText);
}

void CMFCPropertyGridProperty::OnDrawValue(CDC* dc, CRect rect)
{
    CMFCPropertyGridCtrl& grid = *m_pWndList;
    CFont* oldFont = nullptr;
    // Bold must be selected before drawCellText, or the truncation test would measure the wrong
    // width.
    if (m_bIsModified && grid.m_bMarkModifiedProperties)
        oldFont = dc->SelectObject(&grid.m_fontBold);
    COLORREF const oldText = dc->GetTextColor();
    if (!m_bEnabled)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    m_bValueIsTruncated = drawCellText(dc, FormatProperty(), rect);
    dc->SetTextColor(oldText);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

// The side is half the shorter edge, made odd by | 1 so that the strokes have a centre pixel: 16
// by 16 gives 8 | 1 = 9.
void CMFCPropertyGridProperty::OnDrawExpandBox(CDC* dc, CRect rect)
{
    // A small square with a minus (expanded) or plus (collapsed).
    int const side = (std::min(rect.Width(), rect.Height()) / 2) | 1;
    CPoint const centre = rect.CenterPoint();
    CRect box(centre.x - side / 2, centre.y - side / 2, centre.x + side / 2 + 1, centre.y + side / 2 + 1);
    COLORREF const ink = GetSysColor(COLOR_WINDOWTEXT);
    dc->FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
    FrameRect(dc->GetSafeHdc(), &box, GetSysColorBrush(COLOR_BTNSHADOW));
    // For side 9 the arm is 9 / 2 - 2 = 2: a stroke of 5 pixels, with one free pixel between it
    // and the frame at both ends.
    int const arm = side / 2 - 2;
    CRect horizontal(centre.x - arm, centre.y, centre.x + arm + 1, centre.y + 1);
    dc->FillSolidRect(&horizontal, ink);
    if (!m_bExpanded)
    {
        CRect vertical(centre.x, centre.y - arm, centre.x + 1, centre.y + arm + 1);
        dc->FillSolidRect(&vertical, ink);
    }
}

void CMFCPropertyGridProperty::OnDrawButton(CDC* dc, CRect rect)
{
    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    // The list flag takes precedence: a row that also has AFX_PROP_HAS_BUTTON shows the drop
    // arrow, not the ellipsis.
    if ((m_dwFlags & AFX_PROP_HAS_LIST) != 0)
    {
        CMFCVisualManager::GetInstance()->OnDrawComboDropButton(dc, rect, !m_bEnabled, m_bButtonIsDown, FALSE,
                                                                nullptr);
        return;
    }
    COLORREF const oldText = dc->SetTextColor(GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc->DrawText(s_ellipsisButton, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->SetTextColor(oldText);
    DrawEdge(dc->GetSafeHdc(), &rect, m_bButtonIsDown ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

void CMFCPropertyGridProperty::OnDrawDescription(CDC* dc, CRect rect)
{
    CMFCPropertyGridCtrl& grid = *m_pWndList;
    CFont* const oldFont = dc->SelectObject(&grid.m_fontBold);
    // Measured while bold is selected, as the name is drawn in bold. A height of 16 starts the
    // description 18 below the top.
    int const nameHeight = dc->GetTextExtent(m_strName).cy;
    CRect name = rect;
    name.bottom = name.top + nameHeight;
    dc->DrawText(m_strName, &name, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc->SelectObject(oldFont);
    CRect text = rect;
    text.top += nameHeight + 2;
    dc->DrawText(m_strDescr, &text, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}
