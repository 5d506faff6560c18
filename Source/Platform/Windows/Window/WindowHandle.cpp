#include "Platform/Windows/Window/WindowHandle.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/DeviceContext.h"

#include <typeinfo>

namespace zuq::platform::windows
{
namespace
{

constexpr char const* s_handleNotSet = "Window handle not set";

std::unique_ptr<zuq::ui::WindowHandle> makeHandle(HWND hwnd)
{
    return std::make_unique<WindowHandle>(hwnd);
}

zuq::ui::Rectangle toRectangle(RECT const& rect)
{
    return {rect.left, rect.right, rect.top, rect.bottom};
}

HWND zOrderHandle(zuq::ui::WindowHandle::InsertAfter insertAfter)
{
    using InsertAfter = zuq::ui::WindowHandle::InsertAfter;
    switch (insertAfter)
    {
    case InsertAfter::bottom: return HWND_BOTTOM;
    case InsertAfter::notTopmost: return HWND_NOTOPMOST;
    case InsertAfter::top: return HWND_TOP;
    case InsertAfter::topmost: return HWND_TOPMOST;
    }
    assert::fail("Unknown insert after state.");
    return HWND_TOP;
}

} // namespace

WindowHandle::~WindowHandle() = default;

bool WindowHandle::isValid() const
{
    return m_hwnd != nullptr;
}

void WindowHandle::reset()
{
    m_hwnd = nullptr;
}

std::unique_ptr<zuq::ui::WindowHandle> WindowHandle::getParent() const
{
    if (m_hwnd == nullptr)
        return nullptr;
    return makeHandle(GetParent(m_hwnd));
}

bool WindowHandle::getWindowRectangle(zuq::ui::Rectangle& rectangle) const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return false;
    RECT rect{};
    if (!GetWindowRect(m_hwnd, &rect))
        return false;
    rectangle = toRectangle(rect);
    return true;
}

bool WindowHandle::getClientRectangle(zuq::ui::Rectangle& rectangle) const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return false;
    RECT client{};
    POINT origin{0, 0};
    if (!GetClientRect(m_hwnd, &client) || !ClientToScreen(m_hwnd, &origin))
        return false;
    rectangle = {origin.x, origin.x + client.right, origin.y, origin.y + client.bottom};
    return true;
}

bool WindowHandle::convertPointFromScreenToClient(zuq::ui::Position& position) const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return false;
    POINT point{position.x, position.y};
    if (!ScreenToClient(m_hwnd, &point))
        return false;
    position = {point.x, point.y};
    return true;
}

bool WindowHandle::convertPointFromClientToScreen(zuq::ui::Position& position) const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return false;
    POINT point{position.x, position.y};
    if (!ClientToScreen(m_hwnd, &point))
        return false;
    position = {point.x, point.y};
    return true;
}

bool WindowHandle::setPosition(InsertAfter insertAfter, zuq::ui::Position const& position)
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return false;
    return SetWindowPos(m_hwnd, zOrderHandle(insertAfter), position.x, position.y, 0, 0,
                        SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

int WindowHandle::getDialogControlId() const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return 0;
    return GetDlgCtrlID(m_hwnd);
}

std::unique_ptr<zuq::ui::WindowHandle> WindowHandle::getChildWindow(int id) const
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return nullptr;
    return makeHandle(GetDlgItem(m_hwnd, id));
}

bool WindowHandle::isChildWindowOf(zuq::ui::WindowHandle const& other) const
{
    HWND const ancestor = hWndFromHandle(other);
    if (ancestor == nullptr || m_hwnd == nullptr)
        return false;
    for (HWND hwnd = GetParent(m_hwnd); hwnd != nullptr; hwnd = GetParent(hwnd))
    {
        if (hwnd == ancestor)
            return true;
    }
    return false;
}

void WindowHandle::activateNextOrPreviousEnabledControl(int id, bool previous)
{
    if (!assert::check(m_hwnd != nullptr, s_handleNotSet))
        return;
    HWND const start = GetDlgItem(m_hwnd, id);
    if (start == nullptr)
        return;
    HWND current = start;
    for (;;)
    {
        current = GetNextDlgTabItem(m_hwnd, current, previous ? TRUE : FALSE);
        if (current == nullptr)
            return;
        if (current == start || IsWindowEnabled(current))
            break;
    }
    SetFocus(current);
}

bool WindowHandle::isSame(zuq::ui::WindowHandle const& other) const
{
    auto const* platform = dynamic_cast<WindowHandle const*>(&other);
    return platform != nullptr && typeid(other) == typeid(WindowHandle) && platform->m_hwnd == m_hwnd;
}

std::unique_ptr<zuq::ui::DeviceContext> WindowHandle::getDeviceContext() const
{
    return std::make_unique<DeviceContext>(m_hwnd);
}

bool WindowHandle::hasMouseCapture() const
{
    return m_hwnd != nullptr && GetCapture() == m_hwnd;
}

void WindowHandle::releaseMouseCapture()
{
    if (hasMouseCapture())
        ReleaseCapture();
}

std::unique_ptr<zuq::ui::WindowHandle> WindowHandle::setMouseCapture()
{
    HWND const previous = SetCapture(m_hwnd);
    return previous != nullptr ? makeHandle(previous) : nullptr;
}

bool WindowHandle::isQtWindow() const
{
    wchar_t name[32] = {};
    GetClassNameW(m_hwnd, name, 32);
    return name[0] == L'Q' && name[1] == L't';
}

HWND WindowHandle::hWndFromHandle(zuq::ui::WindowHandle const& handle)
{
    if (typeid(handle) != typeid(WindowHandle))
    {
        assert::fail("Not a zuq::platform::windows::WindowHandle.");
        return nullptr;
    }
    return static_cast<WindowHandle const&>(handle).m_hwnd;
}

} // namespace zuq::platform::windows
