#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zuq::gallery
{

// The gallery's page of dialogs: a dialog from a resource template that runs
// on the library's dialog procedure, a modal dialog and a property sheet.
// `showEvent` takes a line for each event that reaches the dialogs.
HWND createDialogPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);

} // namespace zuq::gallery
