#include "Mfc/ToolTip/ToolTipCtrl.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <commctrl.h>

#include <algorithm>

namespace
{

constexpr int s_margin = 4;
constexpr int s_lineGap = 2;

COLORREF orSystem(COLORREF colour, int systemIndex)
{
    return colour == static_cast<COLORREF>(-1) ? GetSysColor(systemIndex) : colour;
}

// The text of the tool the control is about to show.
std::wstring currentToolText(HWND tip)
{
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) == 0)
        return {};
    std::wstring text(1024, L'\0');
    tool.lpszText = text.data();
    SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(wcslen(text.c_str()));
    return text;
}

} // namespace

BOOL CMFCToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    RECT const none{0, 0, 0, 0};
    if (!CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style,
                  none, owner, 0))
        return FALSE;
    return TRUE;
}

void CMFCToolTipCtrl::SetParams(CMFCToolTipInfo const* params)
{
    m_params = params == nullptr ? CMFCToolTipInfo{} : *params;
}

LRESULT CMFCToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_WINDOWPOSCHANGING:
    {
        // The control sizes itself for its own text; ours is measured here.
        LRESULT const result = DefWindowProc(message, wParam, lParam);
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        if ((position->flags & SWP_NOSIZE) == 0 && (position->flags & SWP_SHOWWINDOW) != 0)
        {
            m_strLabel = currentToolText(m_hWnd);
            CClientDC dc(this);
            CSize const size = measure(dc);
            position->cx = size.cx;
            position->cy = size.cy;
        }
        return result;
    }
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

CSize CMFCToolTipCtrl::measure(CDC& dc)
{
    CFont* const old = dc.SelectObject(&GetGlobalData()->fontRegular);
    CRect area(0, 0, m_params.m_nMaxDescrWidth > 0 ? m_params.m_nMaxDescrWidth : 400, 0);
    CSize const label = OnDrawLabel(&dc, area, TRUE);
    CSize description(0, 0);
    if (m_params.m_bDrawDescription && !m_strDescription.empty())
        description = OnDrawDescription(&dc, area, TRUE);
    dc.SelectObject(old);
    int const width = std::max(label.cx, description.cx) + 2 * s_margin;
    int const height = label.cy + (description.cy > 0 ? description.cy + s_lineGap : 0) + 2 * s_margin;
    return CSize(width, height);
}

void CMFCToolTipCtrl::paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OnFillBackground(&dc, client);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    CFont* const old = dc.SelectObject(&GetGlobalData()->fontRegular);
    CRect area = client;
    area.DeflateRect(s_margin, s_margin);
    CSize const label = OnDrawLabel(&dc, area, FALSE);
    if (m_params.m_bDrawDescription && !m_strDescription.empty())
    {
        area.top += label.cy + s_lineGap;
        if (m_params.m_bDrawSeparator && label.cy > 0)
        {
            CRect const line(area.left, area.top - s_lineGap / 2 - 1, area.right, area.top - s_lineGap / 2);
            dc.FillSolidRect(&line, GetSysColor(COLOR_INFOTEXT));
        }
        OnDrawDescription(&dc, area, FALSE);
    }
    dc.SelectObject(old);
}

void CMFCToolTipCtrl::OnFillBackground(CDC* dc, CRect rect)
{
    COLORREF const fill = orSystem(m_params.m_clrFill, COLOR_INFOBK);
    COLORREF const gradient =
        m_params.m_clrFillGradient == static_cast<COLORREF>(-1) ? fill : m_params.m_clrFillGradient;
    TRIVERTEX vertices[2] = {
        {rect.left, rect.top, static_cast<COLOR16>(GetRValue(fill) << 8),
         static_cast<COLOR16>(GetGValue(fill) << 8), static_cast<COLOR16>(GetBValue(fill) << 8), 0},
        {rect.right, rect.bottom, static_cast<COLOR16>(GetRValue(gradient) << 8),
         static_cast<COLOR16>(GetGValue(gradient) << 8), static_cast<COLOR16>(GetBValue(gradient) << 8), 0}};
    GRADIENT_RECT span{0, 1};
    if (GradientFill(dc->GetSafeHdc(), vertices, 2, &span, 1, GRADIENT_FILL_RECT_V) == FALSE)
        dc->FillSolidRect(&rect, fill);
    HBRUSH const frame = GetSysColorBrush(COLOR_WINDOWFRAME);
    FrameRect(dc->GetSafeHdc(), &rect, frame);
}

CSize CMFCToolTipCtrl::OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly)
{
    if (m_strLabel.empty())
        return CSize(0, 0);
    CRect measured = rect;
    dc->DrawText(m_strLabel, &measured, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    if (!calcOnly)
        dc->DrawText(m_strLabel, &rect, DT_NOPREFIX | DT_SINGLELINE);
    return measured.Size();
}

CSize CMFCToolTipCtrl::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    CRect measured = rect;
    UINT const format = DT_NOPREFIX | DT_WORDBREAK;
    dc->DrawText(m_strDescription, &measured, DT_CALCRECT | format);
    if (!calcOnly)
        dc->DrawText(m_strDescription, &rect, format);
    return measured.Size();
}
