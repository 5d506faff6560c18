// The window procedure of subclassed windows: turns messages into calls on
// the user-interface window's handlers.
#include "Platform/Windows/Window/WindowProcedure.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/LabelEditState.h"

#include <windowsx.h>

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;

// Mouse positions of these messages are unsigned 16-bit values, as the
// library has always delivered them; context-menu positions are signed.
zuq::ui::Position unsignedPosition(LPARAM lParam)
{
    return {static_cast<std::int32_t>(LOWORD(lParam)), static_cast<std::int32_t>(HIWORD(lParam))};
}

zuq::ui::MouseButtonEvent mouseButtonEvent(UINT message)
{
    using zuq::ui::MouseButtonEvent;
    switch (message)
    {
    case WM_LBUTTONDOWN: return MouseButtonEvent::leftDown;
    case WM_LBUTTONUP: return MouseButtonEvent::leftUp;
    case WM_LBUTTONDBLCLK: return MouseButtonEvent::leftDoubleClick;
    case WM_MBUTTONDOWN: return MouseButtonEvent::middleDown;
    case WM_MBUTTONUP: return MouseButtonEvent::middleUp;
    case WM_MBUTTONDBLCLK: return MouseButtonEvent::middleDoubleClick;
    case WM_RBUTTONDOWN: return MouseButtonEvent::rightDown;
    case WM_RBUTTONUP: return MouseButtonEvent::rightUp;
    default: return MouseButtonEvent::rightDoubleClick;
    }
}

bool isFilteredMessage(UINT message)
{
    return message == WM_PAINT || message == WM_NOTIFY || message == WM_HSCROLL || message == WM_VSCROLL ||
           Window::isMouseButtonMessage(message);
}

} // namespace

LRESULT CALLBACK Window::boWindowCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guardCall(LRESULT{0}, [&] { return WindowProcedure::run(hwnd, message, wParam, lParam); });
}

LRESULT WindowProcedure::run(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isFilteredMessage(message) && isBlocked(hwnd, message))
        return answerBlocked(hwnd, message);

    if (message == WM_NCCREATE)
    {
        auto const* create = reinterpret_cast<CREATESTRUCTW const*>(lParam);
        void* const parameter = create != nullptr ? create->lpCreateParams : nullptr;
        assert::check(parameter != nullptr, "lParam should contain a pointer to zuq::ui::Window");
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(parameter));
    }

    Window* const platform = Window::fromHandle(hwnd);
    if (platform == nullptr)
    {
        assert::fail("No zuq::platform::windows::Window attached to Windows control");
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    Message m{hwnd,
              message,
              wParam,
              lParam,
              *platform,
              platform->getUiWindow(),
              platform->savedWindowProcedure(),
              Window::registerChanges()};
    if (!assert::check(m.ui != nullptr, "No zuq::ui::Window attached to zuq::platform::windows::Window"))
        return defaultProcessing(m);

    if (auto const answer = platform->onWindowMessage(message, wParam, lParam))
        return *answer;
    if (!isStillAttached(m))
        return defaultProcessing(m);
    return dispatch(m);
}

LRESULT WindowProcedure::dispatch(Message& m)
{
    switch (m.id)
    {
    case WM_SIZE: return onSize(m);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return onFocus(m);
    case WM_PAINT: return onPaint(m);
    case WM_ERASEBKGND: return onEraseBackground(m);
    case WM_SHOWWINDOW: return onShowWindow(m);
    case WM_SETCURSOR: return onSetCursor(m);
    case WM_DRAWITEM: return onDrawItem(m);
    case WM_NOTIFY: return onNotify(m);
    case WM_CONTEXTMENU: return onContextMenu(m);
    case WM_KEYDOWN: return onKeyDown(m);
    case WM_KEYUP: return onKeyUp(m);
    case WM_CHAR: return onCharacter(m);
    case WM_COMMAND: return onCommand(m);
    case WM_HSCROLL:
    case WM_VSCROLL: return onScroll(m);
    case WM_MOUSEMOVE: return onMouseMove(m);
    case WM_NCDESTROY: return onNcDestroy(m);
    default: break;
    }
    if (Window::isMouseButtonMessage(m.id))
        return onMouseButton(m);
    return defaultProcessing(m);
}

bool WindowProcedure::isBlocked(HWND hwnd, UINT)
{
    if (auto const modal = Factory::getModalDialogBoxBeingDisplayed_())
    {
        if (WindowHandle(hwnd).isSame(*modal))
            return false;
        HWND const dialog = WindowHandle::hWndFromHandle(*modal);
        for (HWND parent = GetParent(hwnd); parent != nullptr; parent = GetParent(parent))
        {
            if (parent == dialog)
                return false;
        }
        return true;
    }
    return Factory::isProgressBarDoingIdleProcessing_() || Factory::isMessageBoxBeingDisplayed_();
}

LRESULT WindowProcedure::answerBlocked(HWND hwnd, UINT message)
{
    // A blocked paint must still be validated, or Windows asks again at once.
    if (message == WM_PAINT)
        PaintScope const validate(hwnd);
    return 0;
}

LRESULT WindowProcedure::defaultProcessing(Message const& m)
{
    return m.saved != nullptr ? CallWindowProcW(m.saved, m.hwnd, m.id, m.wParam, m.lParam)
                              : DefWindowProcW(m.hwnd, m.id, m.wParam, m.lParam);
}

bool WindowProcedure::isStillAttached(Message const& m)
{
    // The register alone, and only when it changed: reading the user data
    // again costs a call into the system on every message.
    return m.registerChanges == Window::registerChanges() || Window::isStillAttachedTo(m.hwnd, m.platform);
}

LRESULT WindowProcedure::onSize(Message& m)
{
    unsigned const width = LOWORD(m.lParam), height = HIWORD(m.lParam);
    if ((GetWindowLongPtrW(m.hwnd, GWL_STYLE) & WS_POPUP) != 0)
    {
        // A popup repaints what a resize uncovers or moves: its right and
        // bottom halves.
        RECT const right{static_cast<LONG>(width / 2), 0, static_cast<LONG>(width),
                         static_cast<LONG>(height)};
        RECT const bottom{0, static_cast<LONG>(height / 2), static_cast<LONG>(width),
                          static_cast<LONG>(height)};
        InvalidateRect(m.hwnd, &right, TRUE);
        InvalidateRect(m.hwnd, &bottom, TRUE);
    }
    m.ui->onSizeChanged({width, height});
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onFocus(Message& m)
{
    m.ui->onFocusChanged(m.id == WM_SETFOCUS);
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onPaint(Message& m)
{
    if (!m.ui->paintEvent.hasHandlers() && !m.platform.alwaysProcessOnPaint())
        return defaultProcessing(m);
    {
        PaintScope const paint(m.hwnd);
        DeviceContext dc(paint.dc());
        m.ui->onPaint(dc);
    }
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onEraseBackground(Message& m)
{
    DeviceContext dc(reinterpret_cast<HDC>(m.wParam));
    return m.ui->onEraseBackground(dc) ? defaultProcessing(m) : 1;
}

LRESULT WindowProcedure::onDrawItem(Message& m)
{
    OwnerDrawData record(reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam));
    m.ui->onOwnerDraw(record);
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onShowWindow(Message& m)
{
    auto const reason = Window::mapWindowShowReason(m.lParam).value_or(zuq::ui::WindowShowReason::call);
    m.ui->fireShowEvent(m.wParam == 1, reason);
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onSetCursor(Message& m)
{
    if (LOWORD(m.lParam) == HTCLIENT && !m.ui->onSetCursor())
        return TRUE;
    auto const underCursor = reinterpret_cast<HWND>(m.wParam);
    if (underCursor != nullptr && !Factory::labelEditState_().isActive())
    {
        if (Window* const target = Window::fromHandle(underCursor))
        {
            if (auto const answer = target->onWmSetCursor(m.lParam))
                return *answer;
        }
    }
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onNotify(Message& m)
{
    auto* const header = reinterpret_cast<NMHDR*>(m.lParam);
    if (header != nullptr && header->code == TTN_GETDISPINFOW &&
        m.platform.isUsingDefaultTooltipsProcessing())
    {
        m.platform.onGetToolTips(*reinterpret_cast<NMTTDISPINFOW*>(m.lParam));
        return 1;
    }
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onContextMenu(Message& m)
{
    if (m.platform.isPopupWindow())
        m.ui->onContextMenu({GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onKeyDown(Message& m)
{
    if (m.wParam == VK_DELETE)
        m.ui->onDeleteKeyDown();
    return m.ui->onKeyDown(static_cast<unsigned>(m.wParam)) ? defaultProcessing(m) : 0;
}

LRESULT WindowProcedure::onKeyUp(Message& m)
{
    return m.ui->onKeyUp(static_cast<unsigned>(m.wParam)) ? defaultProcessing(m) : 0;
}

LRESULT WindowProcedure::onCharacter(Message& m)
{
    return m.ui->fireCharacterEvent(static_cast<unsigned>(m.wParam)) ? defaultProcessing(m) : 0;
}

LRESULT WindowProcedure::onCommand(Message& m)
{
    return m.platform.onWmCommand(m.wParam, m.lParam) ? defaultProcessing(m) : 0;
}

LRESULT WindowProcedure::onScroll(Message& m)
{
    m.ui->onScroll(m.id == WM_VSCROLL, Window::iScrollCodeFromWindowsCode(LOWORD(m.wParam)));
    return defaultProcessing(m);
}

LRESULT WindowProcedure::onMouseMove(Message& m)
{
    zuq::ui::Position const position = unsignedPosition(m.lParam);
    m.ui->onMouseMoveEvent(Window::wMouseEventKeyFlags(m.wParam), position);
    if (isStillAttached(m))
        startListBoxDrag(m, position);
    return defaultProcessing(m);
}

// A list box dragged with the left button starts a drag of the item under the
// cursor; the drag loop runs to its end inside this message.
void WindowProcedure::startListBoxDrag(Message& m, zuq::ui::Position position)
{
    // The cheap tests first: asking for the key state is a trip to the
    // window server here, paid on every mouse move of every window.
    if (Window::isDragAndDropOngoing() || !m.platform.m_uiIsListBox)
        return;
    auto listBox = std::dynamic_pointer_cast<zuq::ui::ListBox>(m.ui);
    if (listBox == nullptr || GetAsyncKeyState(VK_LBUTTON) >= 0)
        return;
    POINT screen{position.x, position.y};
    ClientToScreen(m.hwnd, &screen);
    int const item = LBItemFromPt(m.hwnd, screen, FALSE);
    if (item != -1)
        onListBoxBeginDrag(listBox, static_cast<std::size_t>(item), position);
}

LRESULT WindowProcedure::onMouseButton(Message& m)
{
    auto const event = mouseButtonEvent(m.id);
    bool const goOn =
        m.ui->onMouseButtonEvent(event, Window::wMouseEventKeyFlags(m.wParam), unsignedPosition(m.lParam));
    return goOn ? defaultProcessing(m) : 0;
}

LRESULT WindowProcedure::onNcDestroy(Message& m)
{
    // A window destroyed from outside (its parent, say) ends its drop
    // registration while the HWND is still its own.
    m.platform.revokeDropTarget();
    LRESULT const result = defaultProcessing(m);
    // The native window is gone: a window still attached lets it go, so that
    // no user-interface window names a dead HWND.
    if (isStillAttached(m) && m.platform.getState() == Window::attached)
        m.ui->onWindowDestroyed();
    return result;
}

} // namespace zuq::platform::windows
