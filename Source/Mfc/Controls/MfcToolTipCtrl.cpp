/*
 * Takes over the sizing and painting of a tooltip control. When the window is about to change
 * size, the base class runs first and its size is then overwritten with the measured one; on
 * WM_PAINT the text is measured again to place the parts. Both passes call the same virtual
 * functions, with calcOnly choosing between measuring and drawing, so an override has to report
 * the size it really draws. Text, description and parameters must be set before the window is
 * sized, since the setters neither resize nor repaint.
 */
#include "Mfc/Controls/MfcToolTipCtrl.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <algorithm>

namespace
{

// Space between the border and the text, and between label and description.
constexpr int s_textMargin = 4;
// Measuring happens in a rectangle this large when nothing bounds it.
constexpr int s_unbounded = 0x7FFF;

// CLR_DEFAULT is a marker and not a colour to draw with, so it is resolved at each use.
COLORREF pickColour(COLORREF colour, COLORREF fallback)
{
    return colour == CLR_DEFAULT ? fallback : colour;
}

} // namespace

CMFCToolTipCtrl::CMFCToolTipCtrl() = default;

CMFCToolTipCtrl::~CMFCToolTipCtrl() = default;

void CMFCToolTipCtrl::SetParams(CMFCToolTipInfo const* params)
{
    // The settings are copied, so the caller's structure may go away afterwards; null brings back
    // the defaults.
    m_Params = params != nullptr ? *params : CMFCToolTipInfo{};
}

BOOL CMFCToolTipCtrl::IsDescriptionDrawn() const
{
    return m_Params.m_bDrawDescription && !m_strDescription.empty();
}

LRESULT CMFCToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT: onPaint(); return 0;
    case WM_WINDOWPOSCHANGING:
    {
        // Runs before our own sizing, so that a size the base class writes into the same WINDOWPOS
        // does not win.
        LRESULT const result = CToolTipCtrl::WindowProc(message, wParam, lParam);
        if (auto* position = reinterpret_cast<WINDOWPOS*>(lParam))
            onWindowPosChanging(*position);
        return result;
    }
    default: return CToolTipCtrl::WindowProc(message, wParam, lParam);
    }
}

CMFCToolTipCtrl::Layout CMFCToolTipCtrl::measure(CDC& dc)
{
    Layout layout;
    layout.label = OnDrawLabel(&dc, CRect(0, 0, s_unbounded, s_unbounded), TRUE);
    if (IsDescriptionDrawn())
    {
        // A limit of 0 or less means unbounded, matching OnDrawDescription, which wraps only for a
        // limit above 0.
        int const width = m_Params.m_nMaxDescrWidth > 0 ? m_Params.m_nMaxDescrWidth : s_unbounded;
        layout.description = OnDrawDescription(&dc, CRect(0, 0, width, s_unbounded), TRUE);
    }
    int const gap = layout.description.cy > 0 ? s_textMargin : 0;
    // The wider text sets the width and the heights add up. A label of 50 x 16 over a description
    // of 80 x 30 gives 80 + 8 = 88 by 16 + 4 + 30 + 8 = 58.
    layout.client = CSize(std::max(layout.label.cx, layout.description.cx) + 2 * s_textMargin,
                          layout.label.cy + gap + layout.description.cy + 2 * s_textMargin);
    return layout;
}

// With SWP_NOSIZE the cx and cy fields are ignored, so a mere move or hide skips the measuring.
void CMFCToolTipCtrl::onWindowPosChanging(WINDOWPOS& position)
{
    // The control sizes itself for its own drawing just before it shows:
    // the size follows ours instead.
    if ((position.flags & SWP_NOSIZE) != 0)
        return;
    CClientDC dc(this);
    CSize const client = measure(dc).client;
    // The tooltip's frame (WS_BORDER, which it always has) comes around it.
    CRect window(0, 0, client.cx, client.cy);
    ::AdjustWindowRectEx(window, GetStyle(), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)));
    // The frame grows the rectangle outwards, so its left and top turn negative and the extent
    // counts, not the right edge: with a frame of 1 pixel, 88 x 58 becomes -1 to 89 by -1 to 59,
    // which is 90 x 60.
    position.cx = window.Width();
    position.cy = window.Height();
}

void CMFCToolTipCtrl::onPaint()
{
    // Also validates the window. The base class never sees this message, so without it WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    Layout const layout = measure(dc);
    // Fills the whole client area first; the texts are then drawn transparently over it.
    OnFillBackground(&dc, client);

    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(pickColour(m_Params.m_clrText, GetGlobalData()->clrInfoText));
    CRect text = client;
    text.DeflateRect(s_textMargin, s_textMargin);
    CRect label = text;
    label.bottom = label.top + layout.label.cy;
    OnDrawLabel(&dc, label, FALSE);
    if (IsDescriptionDrawn())
    {
        CRect description = text;
        // Repeats the sums of measure: with a label 16 high, the label spans 4 to 20 and the
        // description starts at 24. Change both places together.
        description.top = label.bottom + s_textMargin;
        OnDrawDescription(&dc, description, FALSE);
    }
}

CSize CMFCToolTipCtrl::OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly)
{
    std::wstring const text = GetWindowText();
    // Bold text is wider, so the font depends only on state that is the same when measuring and
    // when drawing.
    CFont* const previous =
        dc->SelectObject(m_Params.m_bBoldLabel && IsDescriptionDrawn() ? &GetGlobalData()->fontBold
                                                                       : &GetGlobalData()->fontTooltip);
    // DT_NOPREFIX shows an ampersand as it is. DT_CALCRECT changes the by-value rect to the text's
    // extent, which is where the answered width comes from; when drawing, that width is just the
    // one passed in.
    UINT const format = DT_NOPREFIX | (calcOnly ? DT_CALCRECT : 0);
    int const height = dc->DrawText(text, rect, format);
    dc->SelectObject(previous);
    return CSize(rect.Width(), height);
}

CSize CMFCToolTipCtrl::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    CFont* const previous = dc->SelectObject(&GetGlobalData()->fontTooltip);
    // Without DT_WORDBREAK only line breaks in the text itself start a new line.
    UINT const wrap = m_Params.m_nMaxDescrWidth > 0 ? DT_WORDBREAK : 0;
    int const height =
        dc->DrawText(m_strDescription, rect, DT_NOPREFIX | wrap | (calcOnly ? DT_CALCRECT : 0));
    dc->SelectObject(previous);
    return CSize(rect.Width(), height);
}

void CMFCToolTipCtrl::OnFillBackground(CDC* dc, CRect rect)
{
    COLORREF const top = pickColour(m_Params.m_clrFill, GetGlobalData()->clrInfoBk);
    // A height of 1 would make span 0 and the blend below divide by zero.
    if (m_Params.m_clrFillGradient == CLR_DEFAULT || rect.Height() <= 1)
    {
        dc->FillSolidRect(rect, top);
        return;
    }
    COLORREF const bottom = m_Params.m_clrFillGradient;
    int const span = rect.Height() - 1;
    auto const blend = [span](int from, int to, int line) { return from + (to - from) * line / span; };
    // One line at a time: a tooltip is a few dozen lines high.
    for (int line = 0; line <= span; ++line)
    {
        CRect const band(rect.left, rect.top + line, rect.right, rect.top + line + 1);
        dc->FillSolidRect(band, RGB(blend(GetRValue(top), GetRValue(bottom), line),
                                    blend(GetGValue(top), GetGValue(bottom), line),
                                    blend(GetBValue(top), GetBValue(bottom), line)));
    }
}
