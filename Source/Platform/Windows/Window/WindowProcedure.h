#pragma once

#include "Platform/Windows/Window/Window.h"

namespace zuq::platform::windows
{

// The pieces of the platform window procedure: one small function per
// message. Private to the window layer.
class WindowProcedure
{
public:
    // One message on its way through the procedure. The user-interface window
    // is held for the whole message, and the saved procedure is read before
    // any handler runs: a handler may detach or destroy the platform window.
    struct Message
    {
        HWND hwnd;
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
        Window& platform;
        std::shared_ptr<zuq::ui::Window> ui;
        WNDPROC saved;
        // Window::registerChanges() when the message arrived.
        std::uint64_t registerChanges;
    };

    static LRESULT run(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static bool isBlocked(HWND hwnd, UINT message);
    static LRESULT answerBlocked(HWND hwnd, UINT message);
    static LRESULT dispatch(Message& m);
    static LRESULT defaultProcessing(Message const& m);
    // Whether the platform window of the message is still the one attached.
    static bool isStillAttached(Message const& m);

    static LRESULT onSize(Message& m);
    static LRESULT onFocus(Message& m);
    static LRESULT onPaint(Message& m);
    static LRESULT onEraseBackground(Message& m);
    static LRESULT onDrawItem(Message& m);
    static LRESULT onShowWindow(Message& m);
    static LRESULT onSetCursor(Message& m);
    static LRESULT onNotify(Message& m);
    static LRESULT onContextMenu(Message& m);
    static LRESULT onKeyDown(Message& m);
    static LRESULT onKeyUp(Message& m);
    static LRESULT onCharacter(Message& m);
    static LRESULT onCommand(Message& m);
    static LRESULT onScroll(Message& m);
    static LRESULT onMouseMove(Message& m);
    static void startListBoxDrag(Message& m, zuq::ui::Position position);
    static LRESULT onMouseButton(Message& m);
    static LRESULT onNcDestroy(Message& m);
};

} // namespace zuq::platform::windows
