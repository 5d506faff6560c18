#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <commctrl.h>

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// The part of the row height above the text, as a share of the text height.
constexpr double s_extraRowHeightShare = 0.6;
// The header's first item reaches under the divider, the second past the
// right edge, so that no empty header piece shows.
constexpr int s_headerFirstItemOverlap = 2;
constexpr int s_headerSecondItemOverhang = 10;
constexpr int s_descriptionRows = 3;

} // namespace

PropertyGridControlImpl::PropertyGridControlImpl()
{
    m_clrGroupText = GetSysColor(COLOR_WINDOWTEXT);
    m_clrLine = m_clrText != static_cast<COLORREF>(-1) ? m_clrText : GetGlobalData()->clrWindowText;
}

PropertyGridControlImpl::~PropertyGridControlImpl()
{
    // The grid's own tooltip object names the window again before the
    // grid's window (and the tooltip with it) is destroyed.
    m_gridToolTip.handBack();
}

std::unique_ptr<WindowHandle>
PropertyGridControlImpl::create(DWORD style, zuq::ui::WindowPlacement const& placement, HWND parent, UINT id)
{
    auto grid = std::make_unique<PropertyGridControlImpl>();
    CRect const rect(placement.x, placement.y, placement.x + static_cast<int>(placement.width),
                     placement.y + static_cast<int>(placement.height));
    if (grid->Create(style, rect, CWnd::FromHandle(parent), id) == FALSE)
        return nullptr;
    HWND const hwnd = grid->m_hWnd;
    return std::make_unique<PropertyGridControlWindowHandle>(hwnd, std::move(grid));
}

PropertyGridControlImpl::HeaderFunction& PropertyGridControlImpl::defaultHeaderFunction()
{
    static HeaderFunction s_function;
    return s_function;
}

void PropertyGridControlImpl::vDefaultHeaderFuncSet(HeaderFunction function)
{
    defaultHeaderFunction() = std::move(function);
}

PropertyGridControlImpl::SortStringGetter const& PropertyGridControlImpl::getPopupMenuSortStringGetter()
{
    static SortStringGetter s_getter;
    return s_getter;
}

void PropertyGridControlImpl::setPopupMenuSortStringGetter(SortStringGetter getter)
{
    const_cast<SortStringGetter&>(getPopupMenuSortStringGetter()) = std::move(getter);
}

std::shared_ptr<zuq::ui::PropertyGridControl> PropertyGridControlImpl::uiGrid() const
{
    return std::dynamic_pointer_cast<zuq::ui::PropertyGridControl>(m_uiWindow);
}

void PropertyGridControlImpl::Init()
{
    CMFCPropertyGridCtrl::Init();
    if (auto const& header = defaultHeaderFunction())
    {
        auto const [left, right] = header();
        EnableHeaderCtrl(IsHeaderCtrl(), left, right);
    }
    setUpToolTip();
    // Descriptions show as the names' tooltips unless the host asks for
    // the description area.
    EnableDescriptionArea(
        zuq::ui::details::WindowInterfaceFactory::getPropertyGridControlDescriptionMode_() == 0);
}

int PropertyGridControlImpl::rowHeightForTextHeight(int textHeight)
{
    return textHeight + static_cast<int>(textHeight * s_extraRowHeightShare);
}

void PropertyGridControlImpl::placeHeader(CRect const& client)
{
    HFONT const font = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    m_wndHeader.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::SetWindowPos(m_wndHeader.m_hWnd, nullptr, client.left, client.top, client.Width(), m_nHeaderHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    for (int item = 0; item < 2; ++item)
    {
        HDITEMW header{};
        header.mask = HDI_WIDTH;
        header.cxy = item == 0 ? m_nLeftColumnWidth + s_headerFirstItemOverlap
                               : client.Width() + s_headerSecondItemOverhang;
        m_wndHeader.SendMessage(HDM_SETITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&header));
    }
    m_wndHeader.ShowWindow(SW_SHOWNOACTIVATE);
}

void PropertyGridControlImpl::AdjustLayout()
{
    if (m_hWnd == nullptr || m_adjustingLayout)
        return;
    m_adjustingLayout = true;
    int const textHeight = measureTextHeight();
    m_nRowHeight = rowHeightForTextHeight(textHeight);
    m_extraRowHeight = m_nRowHeight - textHeight;
    CRect client;
    GetClientRect(&client);
    m_nHeaderHeight = 0;
    if (m_bHeaderCtrl)
    {
        m_nHeaderHeight = m_nRowHeight;
        placeHeader(client);
    }
    else if (m_wndHeader.m_hWnd != nullptr)
        m_wndHeader.ShowWindow(SW_HIDE);
    m_rectList = client;
    m_rectList.top += m_nHeaderHeight;
    // The grid's description height is unknown (-1) until a layout gives
    // it one: three and a half rows, as the plain grid starts.
    if (m_bDescriptionArea && m_nDescrHeight == -1)
        m_nDescrHeight = s_descriptionRows * m_nRowHeight + m_nRowHeight / 2;
    if (m_bDescriptionArea && m_nDescrHeight != -1 && client.Height() > 0)
    {
        m_nDescrHeight = std::max(m_nDescrHeight, m_nRowHeight);
        m_nDescrHeight = std::min(m_nDescrHeight, client.Height() - m_nRowHeight);
        m_rectList.bottom -= m_nDescrHeight;
    }
    // Narrows the list by the scroll bar's strip when there is a range,
    // and places the bar there.
    SetScrollSizes();
    ReposProperties();
    if (m_pSel != nullptr)
    {
        auto* const selected = dynamic_cast<PropertyGridPropertyBase*>(m_pSel);
        if (assert::check(selected != nullptr,
                          "All properties must inherit from PropertyGridPropertyBase.") &&
            selected->hasButton())
            selected->adjustButtonRect();
    }
    m_adjustingLayout = false;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void PropertyGridControlImpl::onSize(int width)
{
    m_gridToolTip.setMaximumWidth(width);
    if (!m_firstSizePending)
        return;
    m_firstSizePending = false;
    SetLeftColumnWidth(width / 2);
}

bool PropertyGridControlImpl::isFocusReportedByPlatformWindow() const
{
    // A platform window that subclasses the grid reports focus changes from
    // its own procedure, which runs before this one.
    Window const* const platform = Window::fromHandle(m_hWnd);
    return platform != nullptr && platform->savedWindowProcedure() != nullptr;
}

void PropertyGridControlImpl::reportFocus(bool focused)
{
    if (isFocusReportedByPlatformWindow())
        return;
    // Held for the call: a handler may let the grid go.
    if (auto const uiWindow = m_uiWindow)
        uiWindow->onFocusChanged(focused);
}

LRESULT PropertyGridControlImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Signed: a captured mouse reports points left of and above the grid.
    CPoint const point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    LRESULT result = 0;
    // The messages this grid handles itself; the grid's procedure does the
    // rest (our window class has no message map).
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (!preTranslateInput(message, wParam, lParam))
            onMouseMove(static_cast<UINT>(wParam), point);
        return 0;
    case WM_MOUSELEAVE: onMouseLeave(); break;
    case WM_LBUTTONDOWN:
        if (!preTranslateInput(message, wParam, lParam))
            onLeftButtonDown(point);
        return 0;
    case WM_SETFOCUS: reportFocus(true); break;
    case WM_KILLFOCUS:
        reportFocus(false);
        onKillFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_SIZE: onSize(LOWORD(lParam)); break;
    case WM_KEYDOWN:
        if (!preTranslateInput(message, wParam, lParam))
            onKeyDown(wParam, lParam);
        return 0;
    case WM_DESTROY: onDestroy(); break;
    case WM_NOTIFY:
        if (onNotify(reinterpret_cast<NMHDR*>(lParam), result))
            return result;
        break;
    default: break;
    }
    return CMFCPropertyGridCtrl::WindowProc(message, wParam, lParam);
}

CMFCPropertyGridProperty* PropertyGridControlImpl::findTabTarget(CMFCPropertyGridProperty* from,
                                                                 bool backwards) const
{
    if (from == nullptr)
        return nullptr;
    // Walks the rows as they lie, one row height at a time; hit tests reach
    // rows scrolled out of view.
    constexpr int s_beyondRowEdge = 2;
    CMFCPropertyGridProperty* current = from;
    for (;;)
    {
        CRect const rect = current->GetRect();
        CPoint const next(rect.right - 1,
                          backwards ? rect.top - s_beyondRowEdge : rect.bottom + s_beyondRowEdge);
        CMFCPropertyGridProperty* const found = HitTest(next, nullptr, TRUE);
        if (found == nullptr || found == current)
            return nullptr;
        current = found;
        auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(found);
        if (ours != nullptr && found->GetSubItemsCount() == 0 && found->IsEnabled() &&
            (ours->getOptionCount() > 0 || ours->isEditable()))
            return found;
    }
}

void PropertyGridControlImpl::setReadOnlyState(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    m_brBackground.DeleteObject();
    if (m_readOnly)
        m_brBackground.CreateSolidBrush(GetSysColor(COLOR_3DFACE));
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

PropertyGridControlWindowHandle::PropertyGridControlWindowHandle(
    HWND hwnd, std::unique_ptr<PropertyGridControlImpl> grid)
    : WindowHandle(hwnd)
    , m_grid(std::move(grid))
{
}

PropertyGridControlWindowHandle::~PropertyGridControlWindowHandle() = default;

} // namespace zuq::platform::windows
