#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zuq::gallery
{

// The gallery's list page: a table of fruit whose header sorts on a click
// (again to reverse), whose columns can be dragged, and a button that hides
// and shows the third column. A child window of `parent`, destroyed with
// it; `showEvent` receives a line for each selection and sort.
HWND createListPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);

} // namespace zuq::gallery
