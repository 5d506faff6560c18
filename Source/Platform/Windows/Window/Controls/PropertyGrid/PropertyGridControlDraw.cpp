// How the grid window paints its rows: through the rows' own interface, so
// that every kind's drawing and its separator lines take part.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Mfc/Gdi/ClipScope.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Platform/Windows/Window/Window.h"

#include <algorithm>
#include <optional>

namespace zuq::platform::windows
{
namespace
{

// The name column's fill leaves the line above the row alone.
constexpr int s_nameFillTopInset = 1;

// The grid's colours are (COLORREF)-1 while unset.
COLORREF orDefault(COLORREF colour, COLORREF fallback)
{
    return colour == static_cast<COLORREF>(-1) ? fallback : colour;
}

} // namespace

void PropertyGridControlImpl::OnDrawList(CDC* dc)
{
    if (dc == nullptr || Window::isOwnerDrawProcessingSuspended())
        return;
    UniquePen const pen(CreatePen(PS_SOLID, 1, lineColour()));
    DcSelection const selected(dc->m_hDC, pen.get());
    std::vector<CMFCPropertyGridProperty*> const& roots = m_bAlphabeticMode ? m_lstTerminalProps : m_lstProps;
    // Rows before the first one in view draw nothing: a paint costs what is
    // visible.
    for (std::size_t i = firstRootInView(); i < roots.size(); ++i)
        if (!OnDrawProperty(dc, roots[i]))
            break;
}

BOOL PropertyGridControlImpl::OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* property) const
{
    if (dc == nullptr || property == nullptr)
        return FALSE;
    auto* const row = dynamic_cast<PropertyGridPropertyBase*>(property);
    if (!assert::check(row != nullptr, "Not a Zuq property."))
        return FALSE;
    CRect const rect = property->GetRect();
    if (!rect.IsRectEmpty())
    {
        if (rect.top >= m_rectList.bottom)
            return FALSE;
        if (rect.bottom > m_rectList.top)
            drawRow(*dc, *property, *row);
    }
    // By index: a group of many rows is not copied for each paint.
    if (property->IsExpanded() != FALSE || m_bAlphabeticMode)
        for (int i = 0; i < property->GetSubItemsCount(); ++i)
            if (!OnDrawProperty(dc, property->GetSubItem(i)))
                return FALSE;
    return TRUE;
}

void PropertyGridControlImpl::drawRow(CDC& dc, CMFCPropertyGridProperty& property,
                                      PropertyGridPropertyBase& row) const
{
    CRect const rect = property.GetRect();
    int const xCentre = m_rectList.left + m_nLeftColumnWidth;
    bool const valueList = row.isValueList();
    bool const group = row.isGroup();
    drawRowGutter(&dc, property);
    if (m_bVSDotNetLook && group)
    {
        CRect band(rect.left + (valueList ? rect.Height() : m_nRowHeight), rect.top, rect.right,
                   std::min(rect.bottom, m_rectList.bottom));
        if (!band.IsRectEmpty())
            dc.FillSolidRect(
                &band, orDefault(m_clrGroupBackground, orDefault(m_clrGray, GetSysColor(COLOR_3DFACE))));
    }
    std::optional<COLORREF> savedText;
    if (!row.getEnabledFlag())
        savedText = dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));

    CRect name = rect;
    if ((!group || valueList || !m_bGroupNameFullWidth) && row.hasValueField())
        name.right = xCentre;
    CRect nameFill(name.left, name.top + s_nameFillTopInset, name.right, name.bottom);
    if (!group && !row.hasValueField())
        fillWithBackground(dc, nameFill);
    else if (group)
    {
        if (m_bGroupNameFullWidth && !m_bVSDotNetLook && !valueList)
            fillWithBackground(dc, nameFill);
        CRect box(name.left, name.top, name.left + m_nRowHeight, std::min(name.bottom, m_rectList.bottom));
        {
            ClipScope const clip(dc, box);
            property.OnDrawExpandBox(&dc, box);
        }
        name.left = box.right;
    }
    if (!name.IsRectEmpty())
    {
        name.bottom = std::min(name.bottom, m_rectList.bottom);
        ClipScope const clip(dc, name);
        auto const bold = static_cast<HFONT>(const_cast<CFont&>(m_fontBold).GetSafeHandle());
        DcSelection const font(dc.m_hDC, group && !valueList ? bold : nullptr);
        property.OnDrawName(&dc, name);
    }

    CRect const value(xCentre + 1, rect.top, rect.right, std::min(rect.bottom, m_rectList.bottom));
    {
        ClipScope const clip(dc, value);
        property.OnDrawValue(&dc, value);
        zuq::ui::Rectangle const button = row.getButtonRectangle();
        CRect const buttonRect(button.left, button.top, button.right, button.bottom);
        if (!buttonRect.IsRectEmpty())
            property.OnDrawButton(&dc, buttonRect);
    }
    drawRowLines(&dc, property);
    row.drawSeparatorLine(&dc);
    if (savedText)
        dc.SetTextColor(*savedText);
}

void PropertyGridControlImpl::fillWithBackground(CDC& dc, CRect const& rect) const
{
    if (m_brBackground.GetSafeHandle() != nullptr)
        dc.FillRect(&rect, const_cast<CBrush*>(&m_brBackground));
    else
        dc.FillSolidRect(&rect, GetGlobalData()->clrWindow);
}

void PropertyGridControlImpl::OnDrawDescription(CDC* dc, CRect rect)
{
    CMFCPropertyGridCtrl::OnDrawDescription(dc, rect);
}

} // namespace zuq::platform::windows
