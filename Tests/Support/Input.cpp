/*
 * Turns test gestures into SendInput events and pumps the calling thread's message queue until
 * their effects have arrived. The pointer functions start with moveMouse, which converts client to
 * screen coordinates and waits for the cursor; button and key events carry no position, so they
 * act on whatever the cursor or focus is on by then. The window must belong to the calling thread,
 * since settle dispatches only that thread's messages.
 */
#include "Support/Input.h"

#include "Support/TestHost.h"

namespace zuq::test
{
namespace
{

constexpr LONG s_absoluteRange = 65535;

void send(INPUT const& input)
{
    // SendInput takes a pointer to non-const data, hence the copy.
    INPUT copy = input;
    SendInput(1, &copy, sizeof(INPUT));
}

// Wine's system timer (WM_SYSTIMER): it tracks the mouse for a control
// that asked for WM_MOUSELEAVE and fires every few milliseconds for as long
// as the cursor rests on that control.
constexpr UINT s_systemTimerMessage = 0x118;

bool isTimerMessage(UINT message)
{
    return message == WM_TIMER || message == s_systemTimerMessage;
}

// Input reaches the window through the X server and back: pump until the
// queue is empty twice in a row. Timers never end, so they do not count.
void settle()
{
    // A message other than a timer sets the count back to zero, so a repaint that arrives after
    // one empty look demands two more empty looks.
    for (int quiet = 0; quiet < 2;)
    {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            if (!isTimerMessage(msg.message))
                quiet = 0;
            continue;
        }
        ++quiet;
        // Waits up to 20 ms for late input, but returns early when a message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

DWORD downFlag(MouseButton button)
{
    switch (button)
    {
    case MouseButton::middle: return MOUSEEVENTF_MIDDLEDOWN;
    case MouseButton::right: return MOUSEEVENTF_RIGHTDOWN;
    default: return MOUSEEVENTF_LEFTDOWN;
    }
}

DWORD upFlag(MouseButton button)
{
    switch (button)
    {
    case MouseButton::middle: return MOUSEEVENTF_MIDDLEUP;
    case MouseButton::right: return MOUSEEVENTF_RIGHTUP;
    default: return MOUSEEVENTF_LEFTUP;
    }
}

void mouseFlags(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    send(input);
}

} // namespace

INPUT mouseMoveTo(POINT screen)
{
    int const width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the primary screen, so the last pixel must
    // map to the top of the range, hence width - 1. On a screen 1920 wide, x = 1919 gives 65535
    // and x = 960 gives 32785, as MulDiv rounds to nearest.
    input.mi.dx = MulDiv(screen.x, s_absoluteRange, width - 1);
    input.mi.dy = MulDiv(screen.y, s_absoluteRange, height - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

bool isCursorAt(POINT screen)
{
    POINT now{};
    GetCursorPos(&now);
    return now.x == screen.x && now.y == screen.y;
}

void moveMouse(HWND hwnd, POINT client)
{
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    send(mouseMoveTo(screen));
    // The cursor must have arrived before the queue is drained, or settle could find it empty
    // while the move is still under way.
    waitFor([&] { return isCursorAt(screen); });
    settle();
}

void pressButton(MouseButton button)
{
    mouseFlags(downFlag(button));
    settle();
}

void releaseButton(MouseButton button)
{
    mouseFlags(upFlag(button));
    settle();
}

void click(HWND hwnd, POINT client, MouseButton button)
{
    moveMouse(hwnd, client);
    pressButton(button);
    releaseButton(button);
}

void clickAtOnce(HWND hwnd, POINT client, MouseButton button, WORD modifier)
{
    moveMouse(hwnd, client);
    // Four slots hold the longest sequence: modifier down, button down, button up, modifier up.
    // Without a modifier only the two button events are filled and count ends at 2.
    INPUT inputs[4]{};
    UINT count = 0;
    if (modifier != 0)
    {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count++].ki.wVk = modifier;
    }
    inputs[count].type = INPUT_MOUSE;
    inputs[count++].mi.dwFlags = downFlag(button);
    inputs[count].type = INPUT_MOUSE;
    inputs[count++].mi.dwFlags = upFlag(button);
    if (modifier != 0)
    {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count].ki.wVk = modifier;
        inputs[count++].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(count, inputs, sizeof(INPUT));
    settle();
}

void doubleClick(HWND hwnd, POINT client)
{
    moveMouse(hwnd, client);
    // The four events go out with no pumping between them, so time spent in message handlers
    // cannot stretch the gap between the two clicks.
    mouseFlags(MOUSEEVENTF_LEFTDOWN);
    mouseFlags(MOUSEEVENTF_LEFTUP);
    mouseFlags(MOUSEEVENTF_LEFTDOWN);
    mouseFlags(MOUSEEVENTF_LEFTUP);
    settle();
}

void pressKey(WORD key, WORD modifier)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    if (modifier != 0)
    {
        input.ki.wVk = modifier;
        send(input);
    }
    input.ki.wVk = key;
    input.ki.dwFlags = 0;
    send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    send(input);
    if (modifier != 0)
    {
        // The flags still hold KEYEVENTF_KEYUP from the key's release, so this sends the
        // modifier's release, after the key's own.
        input.ki.wVk = modifier;
        send(input);
    }
    settle();
}

void typeText(std::wstring const& text)
{
    for (wchar_t c : text)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the character travels in wScan and wVk stays 0, so the text does
        // not depend on the keyboard layout.
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        send(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        send(input);
    }
    settle();
}

bool focusWindow(HWND hwnd)
{
    HWND const top = GetAncestor(hwnd, GA_ROOT);
    SetForegroundWindow(top);
    SetActiveWindow(top);
    SetFocus(hwnd);
    // GetFocus reports only the calling thread's focus, so this can succeed only on the thread
    // that owns the window.
    return waitFor([&] { return GetForegroundWindow() == top && GetFocus() == hwnd; });
}

COLORREF pixelAt(HWND hwnd, POINT client)
{
    UpdateWindow(hwnd);
    settle();
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    // Reads from the screen's DC, so a window lying over this one would show up in the result.
    HDC const dc = GetDC(nullptr);
    COLORREF const colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return colour;
}

} // namespace zuq::test
