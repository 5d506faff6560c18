/*
 * Paints the grid off screen and copies the damaged part to the window. paint() settles the
 * layout, builds a bitmap of client size and hands it to drawInto(), which lays down the
 * background, then the rows clipped to the list, then the description area. The rows are walked as
 * a tree from the first root in view, and the walk ends at the first row below the list. Font,
 * text colour, background mode and line pen are selected once by the outer methods, and the row
 * methods draw with whatever is selected.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Gdi/ClipScope.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <algorithm>

namespace
{

constexpr int s_descriptionMargin = 4;

// A colour of -1 means that none was set, so the system colour is looked up at each paint and
// follows a change of theme.
COLORREF orSystem(COLORREF colour, int systemIndex)
{
    return colour == static_cast<COLORREF>(-1) ? GetSysColor(systemIndex) : colour;
}

} // namespace

COLORREF CMFCPropertyGridCtrl::lineColour() const
{
    if (m_clrLine != static_cast<COLORREF>(-1))
        return m_clrLine;
    if (m_bVSDotNetLook && m_clrGray != static_cast<COLORREF>(-1))
        return m_clrGray;
    return GetSysColor(COLOR_BTNSHADOW);
}

void CMFCPropertyGridCtrl::paint()
{
    // Drawing reads the row rectangles and m_rectList, so they have to be current before anything
    // is painted.
    ensureLayout();
    CPaintDC paintDc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // Drawn off screen and copied in one step: the grid never flickers.
    CDC memory;
    // Giving up here does not lead to endless WM_PAINT messages: the paint DC has already
    // validated the update region.
    if (!memory.CreateCompatibleDC(&paintDc))
        return;
    CGdiObject bitmap;
    bitmap.Attach(CreateCompatibleBitmap(paintDc.GetSafeHdc(), client.Width(), client.Height()));
    if (bitmap.GetSafeHandle() == nullptr)
        return;
    HGDIOBJ const oldBitmap = memory.SelectObject(bitmap.GetSafeHandle());
    drawInto(memory, client);
    // The whole client area is drawn into the bitmap, but only the update rectangle is copied to
    // the window.
    CRect const& dirty = paintDc.m_ps.rcPaint;
    paintDc.BitBlt(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, &memory,
                   dirty.left, dirty.top, SRCCOPY);
    // The bitmap is destroyed before the memory DC, as locals go in reverse order, and GDI does
    // not delete a bitmap that is still selected.
    memory.SelectObject(oldBitmap);
}

void CMFCPropertyGridCtrl::drawInto(CDC& dc, CRect const& client)
{
    if (m_brBackground.GetSafeHandle() != nullptr)
        dc.FillRect(&client, &m_brBackground);
    else
        dc.FillSolidRect(&client, orSystem(m_clrBackground, COLOR_WINDOW));
    HFONT const font = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ const oldFont = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(orSystem(m_clrText, COLOR_WINDOWTEXT));
    {
        // The first and last rows in view may stick out of the list; the clip keeps them off the
        // header and the description area. The inner block ends it before the description is
        // drawn.
        ClipScope const clip(dc, m_rectList);
        OnDrawList(&dc);
    }
    if (m_bDescriptionArea && m_nDescrHeight > 0)
    {
        CRect description = client;
        description.top = m_rectList.bottom;
        OnDrawDescription(&dc, description);
    }
    dc.SelectObject(oldFont);
}

// Turns the scroll offset, counted in rows, into an index in the root list. With root A on row 0,
// its three children on rows 1 to 3, root B on row 4 and its child on row 5, an offset of 5 finds
// the child, climbs to B and returns 1.
std::size_t CMFCPropertyGridCtrl::firstRootInView() const
{
    std::vector<CMFCPropertyGridProperty*> const& roots = m_bAlphabeticMode ? m_lstTerminalProps : m_lstProps;
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    if (m_nVertScrollOffset <= 0 || static_cast<std::size_t>(m_nVertScrollOffset) >= rows.size())
        return 0;
    CMFCPropertyGridProperty* root = rows[static_cast<std::size_t>(m_nVertScrollOffset)];
    // In alphabetic mode the roots are terminal properties that may have parents of their own, so
    // the climb stops at the first member of the root list, not only at a row without a parent.
    while (root->m_pParent != nullptr && std::find(roots.begin(), roots.end(), root) == roots.end())
        root = root->m_pParent;
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin());
}

void CMFCPropertyGridCtrl::OnDrawList(CDC* dc)
{
    CPen pen(PS_SOLID, 1, lineColour());
    CPen* const oldPen = dc->SelectObject(&pen);
    std::vector<CMFCPropertyGridProperty*> const& roots = m_bAlphabeticMode ? m_lstTerminalProps : m_lstProps;
    // Start at the top-level row that holds the first row in view: a paint
    // costs what is visible.
    for (std::size_t i = firstRootInView(); i < roots.size(); ++i)
        if (!OnDrawProperty(dc, roots[i]))
            break;
    dc->SelectObject(oldPen);
}

void CMFCPropertyGridCtrl::drawRowGutter(CDC* dc, CMFCPropertyGridProperty const& property) const
{
    CRect const& rect = property.m_Rect;
    CRect const gutter(m_rectList.left, rect.top, rect.left, rect.bottom);
    dc->FillSolidRect(&gutter, orSystem(m_clrGroupBackground, COLOR_3DFACE));
}

// Polyline leaves out its last point and uses the pen selected by OnDrawList. The horizontal line
// lies on the last pixel row inside the rectangle: for a row from 20 to 40 it is at y 39, so the
// next row's fill does not cover it.
void CMFCPropertyGridCtrl::drawRowLines(CDC* dc, CMFCPropertyGridProperty const& property) const
{
    CRect const& rect = property.m_Rect;
    bool const plainGroup = property.m_bGroup && !property.m_bIsValueList;
    if (!plainGroup && property.HasValueField())
    {
        int const xCentre = m_rectList.left + m_nLeftColumnWidth;
        POINT const divider[2] = {{xCentre, rect.top}, {xCentre, rect.bottom}};
        dc->Polyline(divider, 2);
    }
    POINT const line[2] = {{m_rectList.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}};
    dc->Polyline(line, 2);
}

// Draws a row and its sub-items in display order. FALSE means that a row below the list was
// reached, and it travels up through the recursion to end the loop in OnDrawList as well.
BOOL CMFCPropertyGridCtrl::OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* property) const
{
    CRect const& rect = property->m_Rect;
    // A row with an empty rectangle is not drawn itself, yet its sub-items are still visited.
    if (!rect.IsRectEmpty())
    {
        if (rect.top >= m_rectList.bottom)
            return FALSE;
        if (rect.bottom > m_rectList.top)
            drawRow(dc, property);
    }
    if (property->m_bExpanded || m_bAlphabeticMode)
        for (CMFCPropertyGridProperty* item : property->m_lstSubItems)
            if (!OnDrawProperty(dc, item))
                return FALSE;
    return TRUE;
}

void CMFCPropertyGridCtrl::drawRow(CDC* dc, CMFCPropertyGridProperty* property) const
{
    CRect const rect = property->m_Rect;
    int const xCentre = m_rectList.left + m_nLeftColumnWidth;
    bool const plainGroup = property->m_bGroup && !property->m_bIsValueList;
    drawRowGutter(dc, *property);
    if (plainGroup)
        dc->FillSolidRect(&rect, orSystem(m_clrGroupBackground, COLOR_3DFACE));
    CRect name = rect;
    // With the list at x 0 and a column width of 100, the name ends before pixel 100, the divider
    // takes pixel 100 and the value starts at 101.
    if (!plainGroup && property->HasValueField())
        name.right = xCentre;
    if (property->GetSubItemsCount() > 0)
    {
        // The expand box is as wide as a row is high; HitTest and TrackToolTip count on the same
        // width.
        CRect box(name.left, name.top, name.left + m_nRowHeight, name.bottom);
        {
            ClipScope const clip(*dc, box);
            property->OnDrawExpandBox(dc, box);
        }
        name.left = box.right;
    }
    if (!name.IsRectEmpty())
    {
        ClipScope const clip(*dc, name);
        HGDIOBJ const oldFont =
            plainGroup ? dc->SelectObject(const_cast<CFont&>(m_fontBold).GetSafeHandle()) : nullptr;
        property->OnDrawName(dc, name);
        if (oldFont != nullptr)
            dc->SelectObject(oldFont);
    }
    if (!plainGroup && property->HasValueField())
    {
        CRect const value(xCentre + 1, rect.top, rect.right, rect.bottom);
        ClipScope const clip(*dc, value);
        property->OnDrawValue(dc, value);
        if (!property->m_rectButton.IsRectEmpty())
            property->OnDrawButton(dc, property->m_rectButton);
    }
    // The lines come last, since the fills and the property's own drawing would otherwise paint
    // over them.
    drawRowLines(dc, *property);
}

void CMFCPropertyGridCtrl::OnDrawDescription(CDC* dc, CRect rect)
{
    dc->FillSolidRect(&rect, orSystem(m_clrDescriptionBackground, COLOR_3DFACE));
    DrawEdge(dc->GetSafeHdc(), &rect, EDGE_ETCHED, BF_TOP);
    if (m_pSel == nullptr)
        return;
    COLORREF const oldText = dc->SetTextColor(orSystem(m_clrDescriptionText, COLOR_WINDOWTEXT));
    // The rectangle is a copy, so shrinking it leaves the caller's area alone.
    rect.DeflateRect(s_descriptionMargin, s_descriptionMargin);
    m_pSel->OnDrawDescription(dc, rect);
    dc->SetTextColor(oldText);
}
