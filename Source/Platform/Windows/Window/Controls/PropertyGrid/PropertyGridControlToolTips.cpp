// The grid window's tooltips: its tooltip window, taken over by a
// GridControlToolTip that shows names, values and descriptions wrapped at
// the grid's width, and the in-place tip that shows a cut name or value.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

namespace zuq::platform::windows
{
namespace
{

// A tooltip stays up for half a minute: descriptions take time to read.
constexpr int s_autoPopMilliseconds = 30000;
// The label handed to the tooltip control: something to show, drawn as
// the description instead.
wchar_t s_singleBlank[] = L" ";
// How near the column divider the in-place tip gives way to the divider.
constexpr int s_dividerGrip = 2;
// The in-place tip of a value shows this far below its row.
constexpr int s_valueTipGap = 4;
constexpr int s_inPlaceTipTextMargin = 3;

// What the in-place tip shows, and where; no text for no tip.
struct InPlaceTip
{
    std::wstring text;
    CRect rect;
};

// A cut value shows below its row, a cut name over it, unless the row's own
// tooltip is preferred and the row has one. A group's expand box has no tip.
InPlaceTip inPlaceTipFor(CMFCPropertyGridProperty& hit, PropertyGridPropertyBase& row, CPoint point,
                         int xCentre, bool preferUserTip, int rowHeight)
{
    InPlaceTip tip{{}, hit.GetRect()};
    if (point.x >= xCentre)
    {
        if (row.isValueTruncated() && (!preferUserTip || hit.GetValueTooltip().empty()))
        {
            tip.text = hit.FormatProperty();
            tip.rect.OffsetRect(0, tip.rect.Height() + s_valueTipGap);
        }
        tip.rect.left = xCentre + 1;
        return tip;
    }
    if (row.isGroup())
    {
        tip.rect.left += rowHeight;
        if (point.x < tip.rect.left)
            return tip;
    }
    if (row.isNameTruncated() && (!preferUserTip || hit.GetNameTooltip().empty()))
        tip.text = hit.GetName();
    return tip;
}

} // namespace

void PropertyGridControlImpl::setUpToolTip()
{
    if (m_ToolTip.m_hWnd == nullptr)
        return;
    m_ToolTip.SendMessage(TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(s_autoPopMilliseconds, 0));
    CRect client;
    GetClientRect(&client);
    m_gridToolTip.takeOver(m_ToolTip, client.Width());
}

bool PropertyGridControlImpl::onNotify(NMHDR* header, LRESULT& result)
{
    if (header == nullptr || header->code != TTN_NEEDTEXTW || !OnNeedTipText(header, &result))
        return false;
    auto* const request = reinterpret_cast<NMTTDISPINFOW*>(header);
    std::wstring text = request->lpszText != nullptr ? request->lpszText : L"";
    if (!text.empty())
        request->lpszText = s_singleBlank;
    m_gridToolTip.SetDescription(std::move(text));
    return true;
}

void PropertyGridControlImpl::onDestroy()
{
    m_gridToolTip.handBack();
}

void PropertyGridControlImpl::TrackToolTip(CPoint point)
{
    if (m_bTracking || m_bTrackingDescr)
        return;
    CPoint screen = point;
    ClientToScreen(m_hWnd, &screen);
    // A hidden tip has an empty rectangle.
    if (m_IPToolTip.GetLastRect().PtInRect(screen))
        return;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    CMFCPropertyGridProperty* const hit = point.y < m_rectList.bottom ? HitTest(point, &area, TRUE) : nullptr;
    int const xCentre = m_rectList.left + m_nLeftColumnWidth;
    bool const inValue = point.x >= xCentre;
    if (hit != m_toolTipRow || inValue != m_toolTipInValue)
    {
        // Another cell: the tooltip asks for its text again.
        m_ToolTip.SendMessage(TTM_POP);
        m_toolTipRow = hit;
        m_toolTipInValue = inValue;
    }
    auto* const row = dynamic_cast<PropertyGridPropertyBase*>(hit);
    if (row == nullptr || std::abs(point.x - xCentre) <= s_dividerGrip)
    {
        m_IPToolTip.Deactivate();
        return;
    }
    if (row->isBeingEdited())
        return;
    auto [text, rect] = inPlaceTipFor(*hit, *row, point, xCentre, m_bAlwaysShowUserTT != FALSE, m_nRowHeight);
    if (text.empty())
    {
        m_IPToolTip.Deactivate();
        return;
    }
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    // The tip widens itself to its text: its place is its top left corner.
    CRect const shown = m_IPToolTip.GetLastRect();
    if (shown.TopLeft() == rect.TopLeft() && m_IPToolTip.getText() == text)
        return;
    bool const bold = inValue && row->isModified() && m_bMarkModifiedProperties;
    m_IPToolTip.SetTextMargin(s_inPlaceTipTextMargin);
    m_IPToolTip.SetFont(bold ? static_cast<HFONT>(m_fontBold.GetSafeHandle())
                             : reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    m_IPToolTip.Track(rect, text);
    SetCapture(m_hWnd);
}

} // namespace zuq::platform::windows
