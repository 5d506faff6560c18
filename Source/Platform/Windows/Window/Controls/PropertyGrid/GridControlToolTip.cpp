#include "Platform/Windows/Window/Controls/PropertyGrid/GridControlToolTip.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <utility>

namespace zuq::platform::windows
{
namespace
{

// The grid's tooltip runs from white at the top to a light blue below.
constexpr COLORREF s_fillTop = 0xFFFFFF;
constexpr COLORREF s_fillBottom = 0xF0E6E6;
// Prefix characters are shown as they are: a description is plain text.
constexpr UINT s_wrappedText = DT_WORDBREAK | DT_TABSTOP | DT_NOPREFIX;

} // namespace

GridControlToolTip::GridControlToolTip(CMFCPropertyGridCtrl* grid)
    : m_grid(grid)
{
}

GridControlToolTip::~GridControlToolTip()
{
    handBack();
}

void GridControlToolTip::takeOver(CToolTipCtrl& gridToolTip, int maximumWidth)
{
    HWND const window = gridToolTip.m_hWnd;
    if (window == nullptr || m_gridToolTip != nullptr || gridToolTip.UnsubclassWindow() == nullptr)
        return;
    if (SubclassWindow(window) == FALSE)
    {
        gridToolTip.SubclassWindow(window);
        return;
    }
    m_gridToolTip = &gridToolTip;
    // The grid still sends its tooltip messages through its own object,
    // which names the window without handling its messages.
    gridToolTip.m_hWnd = window;
    CMFCToolTipInfo params = GetParams();
    params.m_bDrawDescription = FALSE;
    params.m_clrFill = s_fillTop;
    params.m_clrFillGradient = s_fillBottom;
    params.m_nMaxDescrWidth = maximumWidth;
    SetParams(&params);
}

void GridControlToolTip::handBack()
{
    if (m_gridToolTip == nullptr)
        return;
    CToolTipCtrl& gridToolTip = *std::exchange(m_gridToolTip, nullptr);
    HWND const window = UnsubclassWindow();
    gridToolTip.m_hWnd = nullptr;
    if (window != nullptr && IsWindow(window))
        gridToolTip.SubclassWindow(window);
}

void GridControlToolTip::setMaximumWidth(int width)
{
    CMFCToolTipInfo params = GetParams();
    params.m_nMaxDescrWidth = width;
    SetParams(&params);
}

LRESULT GridControlToolTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DESTROY || m_gridToolTip == nullptr)
        return ToolTip::WindowProc(message, wParam, lParam);
    // The window goes before its grid (an owned window is destroyed first):
    // the grid's own object sees its end.
    CToolTipCtrl& gridToolTip = *m_gridToolTip;
    handBack();
    return gridToolTip.WindowProc(message, wParam, lParam);
}

CSize GridControlToolTip::OnDrawLabel(CDC* dc, CRect rect, BOOL measureOnly)
{
    std::wstring const& text = GetDescription();
    DcSelection const selected(dc->m_hDC, GetGlobalData()->fontTooltip.m_hObject);
    if (auto const formula = parseFormulaString(text))
        return drawFormulaString(formula->first, formula->second, *dc, rect, measureOnly);
    int const maximumWidth = GetParams().m_nMaxDescrWidth;
    if (maximumWidth > 0)
        rect.right = rect.left + maximumWidth;
    // Measuring answers the widest wrapped line, so a short text gets a
    // narrow tooltip.
    int const height = dc->DrawText(text, rect, s_wrappedText | (measureOnly ? DT_CALCRECT : 0));
    return CSize(rect.Width(), height);
}

} // namespace zuq::platform::windows
