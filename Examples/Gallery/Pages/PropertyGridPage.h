#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The gallery's page of the property grid: groups of text, whole-number,
// real and length rows (a length is typed in any length unit and shown in
// millimetres), a choice, a row with a "..." button, a read-only row, rows
// with their own colours, alignment, indentation and separator lines, and
// an empty line between groups. Every change, button click and selection is
// reported through `showEvent`. The factory must be started. The page is a
// child window of `parent`, destroyed with it.
HWND createPropertyGridPage(HWND parent, HINSTANCE instance,
                            std::function<void(std::string const&)> showEvent);
