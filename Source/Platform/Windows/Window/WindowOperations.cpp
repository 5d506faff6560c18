// The platform window's operations: queries, state, positions and sizes.
#include "Platform/Windows/Window/Window.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <typeinfo>
#include <vector>

namespace zuq::platform::windows
{
namespace
{

constexpr char const* s_notAttached = "Not attached to a window";
constexpr int s_offscreenMargin = 10;

bool checkAttached(HWND hwnd)
{
    return assert::check(hwnd != nullptr, s_notAttached);
}

RECT windowRect(HWND hwnd)
{
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

// The top-left corner of the window rectangle in the parent's client area,
// or in screen coordinates when there is no parent to convert into.
POINT cornerWithinParent(HWND hwnd, bool screenOnFailure)
{
    RECT const rect = windowRect(hwnd);
    POINT corner{rect.left, rect.top};
    HWND const parent = GetParent(hwnd);
    if (parent == nullptr || !ScreenToClient(parent, &corner))
        corner = screenOnFailure ? POINT{rect.left, rect.top} : POINT{0, 0};
    return corner;
}

std::uint32_t clampedSize(LONG value)
{
    return value > 0 ? static_cast<std::uint32_t>(value) : 0;
}

std::optional<zuq::ui::Position> mapPoint(HWND from, HWND to, zuq::ui::Position const& position)
{
    POINT point{position.x, position.y};
    SetLastError(0);
    if (MapWindowPoints(from, to, &point, 1) == 0 && GetLastError() != 0)
        return std::nullopt;
    return zuq::ui::Position{point.x, point.y};
}

} // namespace

bool Window::hasFocus() const
{
    return checkAttached(hwnd()) && GetFocus() == hwnd();
}

void Window::setFocus()
{
    if (checkAttached(hwnd()))
        SetFocus(hwnd());
}

bool Window::isVisible() const
{
    return checkAttached(hwnd()) && IsWindowVisible(hwnd()) != FALSE;
}

void Window::enable(bool enabled)
{
    if (!checkAttached(hwnd()))
        return;
    if (!enabled && GetFocus() == hwnd())
    {
        // A disabled window cannot keep the focus: hand it on first.
        if (auto parent = m_handle.getParent(); parent != nullptr && parent->isValid())
            parent->activateNextOrPreviousEnabledControl(m_controlId, false);
    }
    EnableWindow(hwnd(), enabled ? TRUE : FALSE);
}

bool Window::isEnabled() const
{
    return checkAttached(hwnd()) && IsWindowEnabled(hwnd()) != FALSE;
}

bool Window::isInvalidated() const
{
    if (!checkAttached(hwnd()))
        return false;
    RECT rect{};
    return GetUpdateRect(hwnd(), &rect, TRUE) != FALSE;
}

void Window::invalidate(bool erase, bool updateNow, bool frame)
{
    if (!checkAttached(hwnd()))
        return;
    UINT flags = RDW_INVALIDATE;
    flags |= erase ? RDW_ERASE : 0;
    flags |= updateNow ? RDW_UPDATENOW : 0;
    flags |= frame ? RDW_FRAME : 0;
    RedrawWindow(hwnd(), nullptr, nullptr, flags);
}

zuq::ScopeGuard Window::suspendRedraw()
{
    if (!checkAttached(hwnd()))
        return {};
    bool const wasSuspended = std::exchange(m_redrawSuspended, true);
    if (!wasSuspended)
        SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    return zuq::ScopeGuard(
        [this, wasSuspended]
        {
            m_redrawSuspended = wasSuspended;
            if (!wasSuspended && hwnd() != nullptr)
                SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        });
}

bool Window::isPopupWindow() const
{
    checkAttached(hwnd());
    return (GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_POPUP) != 0;
}

void Window::show(bool visible)
{
    if (checkAttached(hwnd()))
        ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE);
}

void Window::setText(std::string const& text)
{
    if (checkAttached(hwnd()))
        SetWindowTextW(hwnd(), zuq::str::toUtf16(text).c_str());
}

std::string Window::getText() const
{
    if (!checkAttached(hwnd()))
        return {};
    int const length = GetWindowTextLengthW(hwnd());
    if (length <= 0)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    int const copied = GetWindowTextW(hwnd(), buffer.data(), length + 1);
    buffer.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return zuq::str::toUtf8(buffer);
}

bool Window::isSameAs(zuq::ui::WindowInterface const& other) const
{
    if (!assert::check(typeid(other) == typeid(*this), "Incompatible window interfaces"))
        return false;
    auto const& platform = dynamic_cast<Window const&>(other);
    return platform.hwnd() == hwnd();
}

zuq::ui::Position Window::getPosWithinOwner() const
{
    if (!checkAttached(hwnd()))
        return {};
    POINT const corner = cornerWithinParent(hwnd(), false);
    return {corner.x, corner.y};
}

zuq::ui::Position Window::getPositionOnScreen() const
{
    if (!checkAttached(hwnd()))
        return {};
    RECT const rect = windowRect(hwnd());
    return {rect.left, rect.top};
}

zuq::ui::WindowPlacement Window::getPlacement() const
{
    if (!checkAttached(hwnd()))
        return {};
    RECT const rect = windowRect(hwnd());
    POINT const corner = cornerWithinParent(hwnd(), true);
    return {corner.x, corner.y, clampedSize(rect.right - rect.left), clampedSize(rect.bottom - rect.top)};
}

zuq::ui::WindowPlacement Window::getClientAreaPlacement() const
{
    if (!checkAttached(hwnd()))
        return {};
    auto const origin = mapPoint(hwnd(), GetParent(hwnd()), {0, 0});
    if (!origin)
        return {};
    RECT client{};
    GetClientRect(hwnd(), &client);
    return {origin->x, origin->y, clampedSize(client.right), clampedSize(client.bottom)};
}

zuq::ui::Position Window::getOffscreenOffset()
{
    zuq::ui::Position const position = getPositionOnScreen();
    zuq::ui::WindowPlacement const placement = getPlacement();
    HMONITOR const monitor = MonitorFromPoint(POINT{position.x, position.y}, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info))
        return {};
    auto offset = [](LONG edge, std::int32_t start, std::uint32_t extent)
    {
        LONG const space = edge - start;
        if (space > 0 && static_cast<std::uint32_t>(space) < extent)
            return static_cast<std::int32_t>(space - static_cast<LONG>(extent) - s_offscreenMargin);
        return 0;
    };
    return {offset(info.rcWork.right, position.x, placement.width),
            offset(info.rcWork.bottom, position.y, placement.height)};
}

bool Window::moveDelta(int dx, int dy)
{
    return checkAttached(hwnd()) && moveDelta(hwnd(), dx, dy);
}

bool Window::moveDelta(HWND hwnd, int dx, int dy)
{
    if (!assert::check(hwnd != nullptr, "Window handle not given."))
        return false;
    if (dx == 0 && dy == 0)
        return false;
    RECT const rect = windowRect(hwnd);
    LONG const width = rect.right - rect.left, height = rect.bottom - rect.top;
    POINT topLeft{rect.left + dx, rect.top + dy};
    if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
    {
        POINT const bottomRight{topLeft.x + width, topLeft.y + height};
        if (MonitorFromPoint(topLeft, MONITOR_DEFAULTTONULL) == nullptr ||
            MonitorFromPoint(bottomRight, MONITOR_DEFAULTTONULL) == nullptr)
            return false;
    }
    else
    {
        MapWindowPoints(nullptr, GetParent(hwnd), &topLeft, 1);
    }
    return MoveWindow(hwnd, topLeft.x, topLeft.y, width, height, TRUE) != FALSE;
}

bool Window::setSize(unsigned width, unsigned height)
{
    if (!checkAttached(hwnd()))
        return false;
    POINT const corner = isPopupWindow() ? POINT{windowRect(hwnd()).left, windowRect(hwnd()).top}
                                         : cornerWithinParent(hwnd(), true);
    return MoveWindow(hwnd(), corner.x, corner.y, static_cast<int>(width), static_cast<int>(height), TRUE) !=
           FALSE;
}

bool Window::resize(int dx, int dy)
{
    return checkAttached(hwnd()) && resize(hwnd(), dx, dy);
}

bool Window::resize(HWND hwnd, int dx, int dy)
{
    RECT const rect = windowRect(hwnd);
    LONG const width = rect.right - rect.left + dx, height = rect.bottom - rect.top + dy;
    if (!assert::check(width >= 0 && height >= 0, "Invalid value"))
        return false;
    POINT corner{rect.left, rect.top};
    if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0)
    {
        POINT converted = corner;
        if (ScreenToClient(GetParent(hwnd), &converted))
            corner = converted;
    }
    return MoveWindow(hwnd, corner.x, corner.y, width, height, TRUE) != FALSE;
}

void Window::setPosition(int x, int y)
{
    if (!checkAttached(hwnd()))
        return;
    SetWindowPos(hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    invalidate(true, false, true);
}

void Window::setTabOrder(zuq::ui::TabOrder order, zuq::ui::WindowInterface const* after)
{
    if (!checkAttached(hwnd()))
        return;
    HWND insertAfter = nullptr;
    switch (order)
    {
    case zuq::ui::TabOrder::last: insertAfter = HWND_BOTTOM; break;
    case zuq::ui::TabOrder::first: insertAfter = HWND_TOP; break;
    case zuq::ui::TabOrder::after:
    {
        if (!assert::check(after != nullptr, "Window to insert after not set"))
            return;
        auto const* platform = dynamic_cast<Window const*>(after);
        if (!assert::check(platform != nullptr, "Not a zuq::platform::windows::Window"))
            return;
        insertAfter = platform->hwnd();
        break;
    }
    default: assert::fail("Unknown tab order state"); return;
    }
    SetWindowPos(hwnd(), insertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

std::optional<zuq::ui::Position>
Window::convertPositionFromScreenToThis(zuq::ui::Position const& position) const
{
    if (!checkAttached(hwnd()))
        return std::nullopt;
    return mapPoint(nullptr, hwnd(), position);
}

std::optional<zuq::ui::Position>
Window::convertPositionFromThisToScreen(zuq::ui::Position const& position) const
{
    if (!checkAttached(hwnd()))
        return std::nullopt;
    return mapPoint(hwnd(), nullptr, position);
}

std::optional<zuq::ui::Position>
Window::convertPositionFromGivenWindowToThis(zuq::ui::WindowInterface const& from,
                                             zuq::ui::Position const& position) const
{
    auto& source = const_cast<zuq::ui::WindowInterface&>(from);
    HWND const fromHwnd = WindowHandle::hWndFromHandle(source.getWindowHandle());
    if (!assert::check(fromHwnd != nullptr, "Unable to fetch window handle to map from."))
        return std::nullopt;
    return mapPoint(fromHwnd, hwnd(), position);
}

void Window::onFocusChanged(bool gained)
{
    if (!checkAttached(hwnd()) || !gained || m_focusChildId == 0)
        return;
    HWND const child = GetDlgItem(hwnd(), m_focusChildId);
    if (assert::check(child != nullptr, "Child window not found"))
        SetFocus(child);
}

void Window::onChildWindowDetach(zuq::ui::Window const& child)
{
    int const childId = child.hasInterface() ? child.getInterface().getDialogControlId() : 0;
    if (m_focusChildId != 0 && m_focusChildId == childId)
        m_focusChildId = 0;
    m_children.boWindowRemove(child);
}

bool Window::alwaysProcessOnPaint() const
{
    return m_uiWindow != nullptr && m_uiWindow->alwaysProcessOnPaint();
}

} // namespace zuq::platform::windows
