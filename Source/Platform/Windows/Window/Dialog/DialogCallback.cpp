// The dialog procedure: finds the user-interface dialog and routes each
// message to one small handler. The handlers live beside this file by
// concern: notifications, owner drawing, colours, mouse buttons, commands.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/Controls/Trackbar/TrackbarImpl.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

#include <windowsx.h>

#include <iterator>

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;

// One message with its dialog, as passed to the route functions. uiDialog refers to the shared
// pointer held by dispatch, so a record must not be kept beyond the call. It is never null here,
// since dispatch returns earlier without a dialog.
struct DialogMessage
{
    HWND dialog;
    std::shared_ptr<zuq::ui::Dialog>& uiDialog;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

INT_PTR routeNotify(DialogMessage const& m)
{
    auto* const header = reinterpret_cast<NMHDR*>(m.lParam);
    return header != nullptr ? DialogCallback::iOnNotify(m.dialog, m.uiDialog, *header) : 0;
}

// The dialog object may lose its other owners during this call; the reference held by dispatch
// keeps it alive until the handler returns.
INT_PTR routeDestroy(DialogMessage const& m)
{
    m.uiDialog->onWindowDestroyed();
    return 0;
}

INT_PTR routeMove(DialogMessage const& m)
{
    // Signed: a dialog moved partly off the left or top of the screen has a
    // negative client origin.
    m.uiDialog->onMove({GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
    return 0;
}

INT_PTR routeDrawItem(DialogMessage const& m)
{
    return DialogCallback::iOnDrawItem(m.dialog, m.wParam, reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam));
}

// The position is in screen coordinates and is read as signed. A menu opened from the keyboard
// sends -1 for both, which an unsigned read would turn into 65535. wParam names the window that
// was clicked, which may be a control; a control without a user-interface window gets no call.
INT_PTR routeContextMenu(DialogMessage const& m)
{
    zuq::ui::Position const position{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    auto const sender = reinterpret_cast<HWND>(m.wParam);
    if (sender == m.dialog)
        m.uiDialog->onContextMenu(position);
    else if (auto const uiWindow = getUiWindowFromHandle(sender))
        uiWindow->onContextMenu(position);
    return 0;
}

INT_PTR routeKeyDown(DialogMessage const& m)
{
    m.uiDialog->onKeyDown(static_cast<unsigned>(m.wParam));
    return 0;
}

INT_PTR routeKeyUp(DialogMessage const& m)
{
    m.uiDialog->onKeyUp(static_cast<unsigned>(m.wParam));
    return 0;
}

INT_PTR routeScroll(DialogMessage const& m)
{
    auto const sender = reinterpret_cast<HWND>(m.lParam);
    // lParam is null when the scroll bar belongs to the dialog itself. Trackbars report their
    // movement through the same two messages as scroll bars, hence the class check.
    if (sender != nullptr && WindowHandle(sender).getWindowClass() == zuq::ui::WindowClass::trackbar)
        TrackbarImpl::onScroll(WindowHandle(sender), m.wParam);
    return 0;
}

INT_PTR routeCommand(DialogMessage const& m)
{
    return DialogCallback::iOnWmCommand(m.dialog, m.uiDialog, m.wParam, m.lParam);
}

INT_PTR routeCtlColorDialog(DialogMessage const& m)
{
    return DialogCallback::iOnCtlColorDialog(*m.uiDialog);
}

// For the control colour messages wParam carries the device context and lParam the control's
// window; the answer is a brush handle, not a plain result code.
INT_PTR routeCtlColorEdit(DialogMessage const& m)
{
    return DialogCallback::iOnCtlColorEdit(reinterpret_cast<HDC>(m.wParam), reinterpret_cast<HWND>(m.lParam));
}

INT_PTR routeCtlColorStatic(DialogMessage const& m)
{
    return DialogCallback::iOnCtlColorStatic(m.uiDialog, m.dialog, reinterpret_cast<HDC>(m.wParam),
                                             reinterpret_cast<HWND>(m.lParam));
}

INT_PTR routeMouseMove(DialogMessage const& m)
{
    // Mouse positions stay unsigned 16-bit values, as the window procedure
    // delivers them.
    zuq::ui::Position const position{LOWORD(m.lParam), HIWORD(m.lParam)};
    m.uiDialog->onMouseMoveEvent(Window::wMouseEventKeyFlags(m.wParam), position);
    return 0;
}

// Six messages share this route, so the message number is passed on for the handler to tell them
// apart.
INT_PTR routeMouseButton(DialogMessage const& m)
{
    return DialogCallback::iOnMouseButtonProcess(m.dialog, m.uiDialog, m.message, m.wParam);
}

// Pairs a message with its handler. The table is searched from the start and the first match wins,
// so a second entry for the same message would never run.
struct Route
{
    UINT message;
    INT_PTR (*handle)(DialogMessage const&);
};

// WM_LBUTTONDOWN, WM_RBUTTONUP and WM_MBUTTONDOWN are not routed.
constexpr Route s_routes[] = {
    {WM_NOTIFY, routeNotify},
    {WM_DESTROY, routeDestroy},
    {WM_MOVE, routeMove},
    {WM_DRAWITEM, routeDrawItem},
    {WM_CONTEXTMENU, routeContextMenu},
    {WM_KEYDOWN, routeKeyDown},
    {WM_KEYUP, routeKeyUp},
    {WM_COMMAND, routeCommand},
    {WM_HSCROLL, routeScroll},
    {WM_VSCROLL, routeScroll},
    {WM_CTLCOLORDLG, routeCtlColorDialog},
    {WM_CTLCOLOREDIT, routeCtlColorEdit},
    {WM_CTLCOLORSTATIC, routeCtlColorStatic},
    {WM_MOUSEMOVE, routeMouseMove},
    {WM_LBUTTONUP, routeMouseButton},
    {WM_LBUTTONDBLCLK, routeMouseButton},
    {WM_RBUTTONDOWN, routeMouseButton},
    {WM_RBUTTONDBLCLK, routeMouseButton},
    {WM_MBUTTONUP, routeMouseButton},
    {WM_MBUTTONDBLCLK, routeMouseButton},
};

// Finds the dialog, then the route, and calls it. The order matters: WM_MEASUREITEM is answered
// before the null check, as it can arrive when uiDialog is still null, so iOnMeasureItem has to
// accept a null dialog. Every later step relies on the dialog being there.
INT_PTR dispatch(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Held for the whole message: a handler may close the dialog.
    auto uiDialog = Factory::pDialogFromHandle_(WindowHandle(dialog), false);
    // Controls are measured while the dialog is being created.
    if (message == WM_MEASUREITEM)
        return DialogCallback::iOnMeasureItem(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam), uiDialog);
    if (uiDialog == nullptr)
        return 0;
    auto const route = std::find_if(std::begin(s_routes), std::end(s_routes),
                                    [message](Route const& r) { return r.message == message; });
    // Answering 0 tells the dialog manager that the message was not handled, so its default
    // processing runs.
    if (route == std::end(s_routes))
        return 0;
    // The temporary record lives until the handler has returned, which covers every use of its
    // reference.
    return route->handle(DialogMessage{dialog, uiDialog, message, wParam, lParam});
}

} // namespace

INT_PTR CALLBACK DialogCallback::iDialogCb(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lookup runs inside the guard too, so an exception thrown while finding the dialog also
    // ends as 0 rather than reaching the system.
    return guardCall(INT_PTR{0}, [&] { return dispatch(dialog, message, wParam, lParam); });
}

} // namespace zuq::platform::windows
