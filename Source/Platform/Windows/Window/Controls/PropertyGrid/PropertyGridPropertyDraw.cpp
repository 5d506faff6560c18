#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyDraw.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"
#include "Platform/Windows/Window/Controls/Utils/DrawExpandBox.h"

#include <algorithm>
#include <cmath>

namespace zuq::platform::windows::propertydraw
{
namespace
{

constexpr int s_textMargin = 3;
constexpr UINT s_cellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr int s_separatorLeftInset = 24;
constexpr int s_separatorRightInset = 3;
constexpr int s_groupFrameMargin = 2;

COLORREF toColorRef(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

bool isFocusedGrid(CMFCPropertyGridProperty const& row)
{
    CMFCPropertyGridCtrl const* const grid = row.GetOwnerList();
    return row.IsInPlaceEditing() != FALSE || (grid != nullptr && ::GetFocus() == grid->m_hWnd);
}

} // namespace

bool isGridReadOnly(CMFCPropertyGridCtrl const* grid)
{
    auto const* const ours = dynamic_cast<PropertyGridControlImpl const*>(grid);
    return ours != nullptr && ours->isReadOnly();
}

CRect listRectOf(CMFCPropertyGridCtrl const* grid)
{
    if (auto const* const ours = dynamic_cast<PropertyGridControlImpl const*>(grid))
        return ours->getListRect();
    CRect client;
    if (grid != nullptr && grid->m_hWnd != nullptr)
        grid->GetClientRect(&client);
    return client;
}

void fillValueBackground(PropertyPresentation const& look, CRect const& rowRect, bool editable, bool enabled,
                         CDC& dc, CRect const& valueRect)
{
    if (look.background.GetSafeHandle() != nullptr)
    {
        // Drawing is clipped to the value column.
        dc.FillRect(&rowRect, const_cast<CBrush*>(&look.background));
        return;
    }
    if (!editable && enabled)
        dc.FillSolidRect(&valueRect, GetSysColor(COLOR_3DFACE));
}

bool drawValueText(PropertyPresentation const& look, CMFCPropertyGridCtrl& grid, bool markedModified,
                   std::wstring const& text, CDC& dc, CRect rect)
{
    CFont* const oldFont = look.bold || markedModified ? dc.SelectObject(&grid.GetBoldFont()) : nullptr;
    std::optional<COLORREF> oldColour;
    if (look.textColour)
        oldColour = dc.SetTextColor(toColorRef(*look.textColour));
    rect.DeflateRect(s_textMargin, 0);
    UINT const format =
        s_cellTextFormat |
        (look.alignment == PropertyPresentation::Interface::ValueAlignment::right ? DT_RIGHT : 0);
    dc.DrawText(text, &rect, format);
    bool const truncated = dc.GetTextExtent(text).cx > rect.Width();
    if (oldColour)
        dc.SetTextColor(*oldColour);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    return truncated;
}

bool drawName(PropertyPresentation const& look, CMFCPropertyGridProperty const& row, bool parentIsValueList,
              CDC& dc, CRect rect)
{
    CMFCPropertyGridCtrl& grid = *row.GetOwnerList();
    bool const plainGroup = row.IsGroup() != FALSE && row.IsValueList() == FALSE;
    bool const dotNetGroup = grid.IsVSDotNetLook() != FALSE && plainGroup;
    COLORREF const oldColour = dc.GetTextColor();
    if (row.IsSelected() != FALSE && !dotNetGroup)
    {
        CRect fill = rect;
        fill.top += 1;
        bool const focused = isFocusedGrid(row);
        dc.FillSolidRect(&fill, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        dc.SetTextColor(GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    }
    else if (row.IsEnabled() == FALSE)
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    else if (dotNetGroup || plainGroup)
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    if (parentIsValueList)
        rect.left += rect.Height();
    CFont* const oldFont = look.bold ? dc.SelectObject(&grid.GetBoldFont()) : nullptr;
    rect.DeflateRect(s_textMargin, 0);
    if (look.nameIndentation > 0)
    {
        TEXTMETRICW metrics{};
        dc.GetTextMetrics(&metrics);
        rect.left += static_cast<int>(look.nameIndentation) * metrics.tmAveCharWidth;
        // An indentation wider than the column leaves nothing to draw in.
        rect.left = std::min(rect.left, rect.right);
    }
    std::wstring const& name = row.GetName();
    dc.DrawText(name, &rect, s_cellTextFormat);
    CSize const extent = dc.GetTextExtent(name);
    bool const truncated = extent.cx > rect.Width();
    if (row.IsSelected() != FALSE && dotNetGroup)
    {
        int const top = rect.top + (rect.Height() - extent.cy) / 2;
        CRect frame(rect.left, top, rect.left + std::min<int>(extent.cx, rect.Width()), top + extent.cy);
        frame.InflateRect(s_groupFrameMargin, 0);
        HBRUSH const shadow = GetSysColorBrush(COLOR_BTNSHADOW);
        FrameRect(dc.GetSafeHdc(), &frame, shadow);
    }
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    dc.SetTextColor(oldColour);
    return truncated;
}

void drawExpandBox(bool expanded, CDC& dc, CRect rect)
{
    int const inset = static_cast<int>(std::lround(rect.Height() / 3.0));
    rect.DeflateRect(inset, inset);
    utils::DrawExpandBox glyphs(GetSysColor(COLOR_WINDOWTEXT));
    if (expanded)
        glyphs.drawExpanded(dc, rect);
    else
        glyphs.drawCollapsed(dc, rect);
}

void drawSeparatorLine(PropertyPresentation const& look, CRect const& rowRect, CRect const& listRect, CDC& dc)
{
    if (!look.separatorLine)
        return;
    using Line = PropertyPresentation::Interface::SeparatorLine;
    int const left = listRect.left + s_separatorLeftInset;
    int const right = listRect.right - s_separatorRightInset;
    HDC const hdc = dc.GetSafeHdc();
    auto const lineAt = [&](int y)
    {
        MoveToEx(hdc, left, y, nullptr);
        LineTo(hdc, right, y);
    };
    if (*look.separatorLine == Line::top || *look.separatorLine == Line::both)
        lineAt(rowRect.top);
    if (*look.separatorLine == Line::bottom || *look.separatorLine == Line::both)
        lineAt(rowRect.bottom - 1);
}

} // namespace zuq::platform::windows::propertydraw
