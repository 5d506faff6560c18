/*
 * Implements the splitter bar's window class and the saving of its position. The static window
 * procedure finds the UI splitter from the window handle on each message, so painting and dragging
 * use no SplitterControlImpl object. A drag runs from button down, which captures the mouse and
 * records the start point, through mouse moves, which shift the bar and notify the dialog, to
 * button up. The instance part measures the bar against the dialog's client area whenever settings
 * are read or saved, and hands the stored fraction back to the dialog when its layout is ready.
 */
#include "Platform/Windows/Window/Controls/Splitter/SplitterControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

#include <windowsx.h>

#include <cmath>
#include <stdexcept>

namespace zuq::platform::windows
{
namespace
{

constexpr wchar_t s_className[] = L"SplitterControl";
// The two redraw styles invalidate the whole bar on a size change; otherwise the centre line could
// stay where the old size put it.
constexpr UINT s_classStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
constexpr int s_windowExtraBytes = 4;
constexpr int s_unscaledThickness = 5;
// A move may not bring the bar closer than this to the dialog's edge.
constexpr int s_edgeMargin = 4;
constexpr char s_kind[] = "SplitterControl";

// Where the last drag started, in the bar's client coordinates. One value
// serves every bar: the dragged bar holds the mouse capture.
POINT s_dragStart{};

// Null when the handle has no UI window or belongs to another kind of control, so callers must
// test the result.
std::shared_ptr<zuq::ui::SplitterControl> findSplitter(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::SplitterControl>(getUiWindowFromHandle(hwnd));
}

} // namespace

bool SplitterControlImpl::registerWindowClass(HINSTANCE instance)
{
    assert::check(instance != nullptr, "hInstance == 0.");
    WNDCLASSW windowClass{};
    windowClass.style = s_classStyle;
    windowClass.lpfnWndProc = &windowCallback;
    windowClass.cbWndExtra = s_windowExtraBytes;
    windowClass.hInstance = instance;
    // No class cursor: the bar sets its sizing cursor on every WM_SETCURSOR,
    // and loading one at start makes images the process keeps until it ends.
    windowClass.hCursor = nullptr;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = s_className;
    // False also when the class name is already registered for this module.
    return RegisterClassW(&windowClass) != 0;
}

LRESULT CALLBACK SplitterControlImpl::windowCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers run inside the guard because a C++ exception must not unwind out of a window
    // procedure into the system code that called it.
    return guardCall(LRESULT{0},
                     [&]() -> LRESULT
                     {
                         switch (message)
                         {
                         case WM_CREATE: return onCreate(hwnd, message, wParam, lParam);
                         case WM_SETCURSOR: return onSetCursor(hwnd);
                         case WM_LBUTTONDOWN: return onLeftButtonDown(hwnd, message, wParam, lParam);
                         case WM_MOUSEMOVE: onMouseMove(hwnd, wParam, lParam); break;
                         case WM_LBUTTONUP: return onLeftButtonUp();
                         case WM_PAINT: onPaint(hwnd); break;
                         case WM_ERASEBKGND: return 1; // painted whole in WM_PAINT
                         default: break;
                         }
                         return DefWindowProcW(hwnd, message, wParam, lParam);
                     });
}

// Trims a bar that was laid out too thick. The longer side decides the direction, and a square
// counts as upright. A bar already at or below the target thickness keeps its size.
LRESULT SplitterControlImpl::onCreate(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto const* create = reinterpret_cast<CREATESTRUCTW const*>(lParam);
    int const thickness = Window::getPixelValueFromLogicalUnit(s_unscaledThickness);
    int x = create->x;
    int y = create->y;
    int cx = create->cx;
    int cy = create->cy;
    // The bar keeps its centre and becomes `thickness` pixels thick.
    if (cx <= cy && cx > thickness)
    {
        // With a thickness of 5, a bar at x 100 that is 11 wide moves to x 103 and becomes 5 wide;
        // integer division drops an odd half pixel.
        x += (cx - thickness) / 2;
        cx = thickness;
    }
    else if (cx > cy && cy > thickness)
    {
        y += (cy - thickness) / 2;
        cy = thickness;
    }
    SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT SplitterControlImpl::onSetCursor(HWND hwnd)
{
    auto const splitter = findSplitter(hwnd);
    assert::check(splitter != nullptr, "Not a SplitterControl.");
    // A window without a UI splitter still gets a cursor, the left-right one.
    bool const vertical = splitter == nullptr || splitter->isVertical();
    SetCursor(LoadCursorW(nullptr, vertical ? IDC_SIZEWE : IDC_SIZENS));
    // TRUE ends the handling of WM_SETCURSOR; passing it on to the default procedure could replace
    // the cursor just set.
    return TRUE;
}

LRESULT SplitterControlImpl::onLeftButtonDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Capture keeps the mouse messages coming to this narrow bar when the pointer runs ahead of
    // it, and onLeftButtonUp must release it.
    SetCapture(hwnd);
    s_dragStart = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT SplitterControlImpl::onLeftButtonUp()
{
    ReleaseCapture();
    return 0;
}

void SplitterControlImpl::onMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The left button alone: with Shift, Ctrl or another button nothing moves.
    if (wParam != MK_LBUTTON)
        return;
    HWND const parent = GetParent(hwnd);
    auto const uiDialog = std::dynamic_pointer_cast<zuq::ui::Dialog>(getUiWindowFromHandle(parent));
    auto const* dialog = uiDialog != nullptr ? dynamic_cast<Dialog*>(uiDialog->dialogInterface()) : nullptr;
    auto const splitter = findSplitter(hwnd);
    if (dialog == nullptr || splitter == nullptr)
        return;
    // The start point stays the point under the mouse in the bar, which
    // moves with the mouse.
    bool const vertical = splitter->isVertical();
    // Pressed at x 2 and now at x 7, the bar moves by 5; the same mouse position then reads as 2
    // again. That is why s_dragStart is not updated during the drag. The signed macros matter,
    // since captured coordinates can be negative.
    int const dx = vertical ? GET_X_LPARAM(lParam) - s_dragStart.x : 0;
    int const dy = vertical ? 0 : GET_Y_LPARAM(lParam) - s_dragStart.y;
    RECT bar{};
    GetClientRect(hwnd, &bar);
    // Mapping both corners as two points gives the bar in the parent's client coordinates, the
    // same space as the client rectangle below.
    MapWindowPoints(hwnd, parent, reinterpret_cast<POINT*>(&bar), 2);
    OffsetRect(&bar, dx, dy);
    // Growing the moved bar by the margin turns the distance test into a plain containment test.
    // With the client area starting at 0, a bar at x 4 grows to 0 and is refused, while x 5 is
    // accepted. All four sides count, the ends of the bar included.
    InflateRect(&bar, s_edgeMargin, s_edgeMargin);
    RECT client{};
    GetClientRect(parent, &client);
    bool const inside = bar.left > client.left && bar.top > client.top && bar.right < client.right &&
                        bar.bottom < client.bottom;
    int const id = GetDlgCtrlID(hwnd);
    // A refused step leaves the start point alone, so the next accepted one covers the whole
    // distance to the mouse at once.
    if (!inside || !dialog->canSplitterControlBeMovedNow(id, dx, dy))
        return;
    // The bar moves before the dialog is told, so the dialog's handler already finds it in its new
    // place.
    Window::moveDelta(hwnd, dx, dy);
    uiDialog->onSplitterControlMove(id, dx, dy, 0);
}

void SplitterControlImpl::onPaint(HWND hwnd)
{
    PaintScope paint(hwnd);
    HDC const hdc = paint.dc();
    // The parent chooses the background as it would for a static control, so the bar blends into
    // the dialog. The brush is only borrowed, from the parent or the system, and must not be
    // deleted here.
    auto brush =
        reinterpret_cast<HBRUSH>(SendMessageW(GetAncestor(hwnd, GA_PARENT), WM_CTLCOLORSTATIC,
                                              reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    if (brush == nullptr)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);
    auto const splitter = findSplitter(hwnd);
    if (!assert::check(splitter != nullptr, "Not a SplitterControl."))
        return;
    if (splitter->getLineSetting() == static_cast<int>(zuq::ui::SplitterLine::none))
        return;
    // The pen is declared before the selection so that it is destroyed after it: a pen must not be
    // deleted while a DC still has it selected.
    UniquePen const pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    DcSelection const selection(hdc, pen.get());
    if (splitter->isVertical())
    {
        // Halves round away from zero, so a bar 5 pixels wide has its line at x 3.
        int const x = client.left + static_cast<int>(std::lround((client.right - client.left) * 0.5));
        MoveToEx(hdc, x, client.top, nullptr);
        LineTo(hdc, x, client.bottom);
    }
    else
    {
        int const y = client.top + static_cast<int>(std::lround((client.bottom - client.top) * 0.5));
        MoveToEx(hdc, client.left, y, nullptr);
        LineTo(hdc, client.right, y);
    }
}

// Turns the bar's present place into a fraction of the client area, so it survives a resize of the
// dialog. An upright bar at x 100 in a client width of 400 gives 0.25; a level bar at y 180 under
// a tool bar of 30, in a height of 300, gives 0.5. Each early return leaves the previous settings
// untouched, while a dialog without an interface throws.
void SplitterControlImpl::updateRelativePosition()
{
    auto const splitter = findSplitter(m_hwnd);
    auto const dialog = splitter != nullptr ? splitter->getOwner() : nullptr;
    if (dialog == nullptr)
        return;
    if (!dialog->hasInterface())
        throw std::runtime_error("Window interface not set");
    if (!dialog->isAttached() || !splitter->hasInterface())
        return;
    auto const client = dialog->getInterface().getClientAreaPlacement();
    auto const placement = splitter->getInterface().getPlacement();
    bool const vertical = splitter->isVertical();
    auto const extent = static_cast<float>(vertical ? client.width : client.height);
    auto const offset = static_cast<float>(vertical ? placement.x : placement.y - dialog->getToolBarHeight());
    float const relative = offset / extent;
    // An empty client area (a minimised dialog) gives no position: keep the last one.
    if (!std::isfinite(relative))
        return;
    m_settings.relativePosition = relative;
    m_settings.positionSet = true;
}

std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface>
SplitterControlImpl::loadSettings(zuq::ui::Dialog const& dialog, int id)
{
    return dialog.loadControlSettings<zuq::ui::SplitterControlStoredSettings>(s_kind, id);
}

// Measures first, so the copy holds the current position where one can be taken, and otherwise the
// last one. The caller owns the clone, and later moves do not change it.
std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> SplitterControlImpl::getSettings()
{
    updateRelativePosition();
    m_settings.setId(GetDlgCtrlID(m_hwnd));
    return m_settings.clone();
}

void SplitterControlImpl::saveSettings(zuq::ui::Dialog& dialog, int id)
{
    updateRelativePosition();
    // The id has to be set before the clone is made, because the clone is what the dialog stores.
    m_settings.setId(id);
    dialog.storeSettings(m_settings.clone());
}

void SplitterControlImpl::updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings)
{
    auto const* splitterSettings = dynamic_cast<zuq::ui::SplitterControlStoredSettings const*>(&settings);
    if (!assert::check(splitterSettings != nullptr, "Not a splitter settings object."))
        return;
    // Only the position is taken over, not the id, which getSettings and saveSettings set anew.
    // The bar itself does not move until onDialogResizerInitialized.
    m_settings.relativePosition = splitterSettings->relativePosition;
    m_settings.positionSet = splitterSettings->positionSet;
}

void SplitterControlImpl::onDialogResizerInitialized(zuq::ui::Dialog& dialog)
{
    // Without a known position the bar stays where the dialog's layout put it.
    if (m_settings.positionSet)
        dialog.onRestoreSplitterControlPosition(GetDlgCtrlID(m_hwnd), m_settings.relativePosition);
}

} // namespace zuq::platform::windows
