#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zuq::gallery
{

// The gallery's page of system services: figures of the system, of the
// program's version and of its GDI objects, and a button that shows a
// message box with help. A child window of `parent`, destroyed with it;
// `showEvent` receives a line describing each event of the page.
HWND createSystemPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);

} // namespace zuq::gallery
