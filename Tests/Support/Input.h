#pragma once

#include <windows.h>

#include <string>

namespace zuq::test
{

// Real input through SendInput, as a person gives it. Positions are in the
// client coordinates of `hwnd`. Each call waits until the input has been
// delivered to this thread's windows.
enum class MouseButton
{
    left,
    middle,
    right,
};

void moveMouse(HWND hwnd, POINT client);
void click(HWND hwnd, POINT client, MouseButton button = MouseButton::left);
void doubleClick(HWND hwnd, POINT client);
// A click whose press and release (and `modifier` key, if any, around them)
// are given as one input: for controls that track the pressed button in a
// loop of their own (tree views, list views), which a press waited for alone
// would never leave.
void clickAtOnce(HWND hwnd, POINT client, MouseButton button = MouseButton::left, WORD modifier = 0);
void pressButton(MouseButton button);
void releaseButton(MouseButton button);
// Presses and releases one virtual key, holding `modifiers` (VK_CONTROL,
// VK_SHIFT, VK_MENU, or 0) around it.
void pressKey(WORD key, WORD modifier = 0);
void typeText(std::wstring const& text);
// Gives `hwnd` the foreground and the keyboard focus, and waits for both.
bool focusWindow(HWND hwnd);

// The input that moves the cursor to `screen` (screen coordinates), and
// whether the cursor stands there: for a thread that sends and waits by
// itself, as one that drives a drag does.
INPUT mouseMoveTo(POINT screen);
bool isCursorAt(POINT screen);

// The colour shown on screen at a client point of `hwnd`, after the window
// has painted.
COLORREF pixelAt(HWND hwnd, POINT client);

} // namespace zuq::test
