#pragma once

#include <windows.h>

class CWnd;

// The one window procedure that every subclassed window of the layer runs
// through, and the steps that put it into a window's chain and take it out.
struct WndProcedure
{
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Chains the object's procedure, then lets it adjust the window.
    static bool subclass(CWnd& window, HWND hwnd);
    static bool chain(CWnd& window, HWND hwnd);
    static void unsubclass(CWnd& window);
    // Unties the object from its window without touching the chain.
    static void release(CWnd& window);

    static LRESULT dispatch(CWnd& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void finishDestroyed(CWnd& window, HWND hwnd);
    static LRESULT passThrough(WNDPROC previous, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
