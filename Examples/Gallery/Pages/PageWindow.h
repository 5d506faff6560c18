#pragma once

#include <windows.h>

namespace zuq::gallery
{

// A page's own window: a hidden child of `parent` that fills its client
// area and leaves its children out when it erases (no flicker as it is
// resized), of a class registered on first use with the window colour as
// background. Null when it cannot be made.
HWND createPageWindow(HWND parent, HINSTANCE instance, wchar_t const* className, WNDPROC procedure,
                      wchar_t const* title);

} // namespace zuq::gallery
