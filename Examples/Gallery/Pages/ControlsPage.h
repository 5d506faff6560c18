#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zuq::gallery
{

// The gallery's page of standard controls: buttons, a check box and radio
// buttons, a split button with a menu, a sorted drop-down list with its
// type-ahead filter (right click toggles sorting), an edit box, a list box
// and a date-time picker. A child dialog of `parent` on the library's dialog
// procedure, destroyed with it; `showEvent` receives a line for each event.
HWND createControlsPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);

} // namespace zuq::gallery
