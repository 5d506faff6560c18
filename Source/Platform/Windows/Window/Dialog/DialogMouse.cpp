// The mouse buttons that reach a dialog itself: over its empty area, or over
// a disabled child, which Windows skips when it looks for the target.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;
using zuq::ui::MouseButtonEvent;

POINT cursorIn(HWND window)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return point;
}

bool isDisabledListControlUnderCursor(HWND target)
{
    HWND const child = RealChildWindowFromPoint(target, cursorIn(target));
    return child != nullptr && child != target && IsWindowEnabled(child) == FALSE &&
           WindowHandle(child).getWindowClass() == zuq::ui::WindowClass::listControl;
}

// The event of a message, or none for a message that is not routed. A
// double click on an enabled list control is the list's own business.
std::optional<MouseButtonEvent> routedEvent(HWND target, UINT message)
{
    switch (message)
    {
    case WM_LBUTTONUP: return MouseButtonEvent::leftUp;
    case WM_RBUTTONDOWN: return MouseButtonEvent::rightDown;
    case WM_LBUTTONDBLCLK:
        if (isDisabledListControlUnderCursor(target))
            return MouseButtonEvent::leftDoubleClick;
        return std::nullopt;
    default: return std::nullopt;
    }
}

void sendToChild(HWND target, HWND child, MouseButtonEvent event, unsigned keyFlags, POINT point)
{
    auto const uiChild = getUiWindowFromHandle(child);
    if (uiChild == nullptr || !uiChild->isAttached())
        return;
    MapWindowPoints(target, child, &point, 1);
    uiChild->onMouseButtonEvent(event, keyFlags, {point.x, point.y});
}

} // namespace

LRESULT DialogCallback::iOnMouseButtonProcess(HWND dialog, std::shared_ptr<zuq::ui::Dialog> uiDialog,
                                              UINT message, WPARAM wParam)
{
    HWND target = dialog;
    if (uiDialog->isHostingChildDialog())
    {
        target = GetTopWindow(dialog);
        uiDialog = target != nullptr ? Factory::pDialogFromHandle_(WindowHandle(target), true) : nullptr;
        if (uiDialog == nullptr)
            return 0;
    }
    auto const event = routedEvent(target, message);
    if (!event)
        return 0;
    unsigned const keyFlags = Window::wMouseEventKeyFlags(wParam);
    POINT const point = cursorIn(target);
    HWND const child = RealChildWindowFromPoint(target, point);
    int const id = IsWindowVisible(target) != FALSE && child != nullptr ? GetDlgCtrlID(child) : -1;
    if (child == target || id < 1)
        uiDialog->onMouseButtonEvent(*event, keyFlags, {point.x, point.y});
    else
        sendToChild(target, child, *event, keyFlags, point);
    return 0;
}

} // namespace zuq::platform::windows
