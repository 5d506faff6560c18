/*
 * Fills in a window class around the caller's procedure and takes the page's size from the parent
 * as it is now, so later resizing is left to others.
 */
#include "Pages/PageWindow.h"

namespace zuq::gallery
{

HWND createPageWindow(HWND parent, HINSTANCE instance, wchar_t const* className, WNDPROC procedure,
                      wchar_t const* title)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    // A class name already in use keeps the procedure it was first registered with.
    RegisterClassW(&windowClass); // fails harmlessly when registered already

    RECT client{};
    GetClientRect(parent, &client);
    return CreateWindowExW(0, className, title, WS_CHILD | WS_CLIPCHILDREN, 0, 0, client.right, client.bottom,
                           parent, nullptr, instance, nullptr);
}

} // namespace zuq::gallery
