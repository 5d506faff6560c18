#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The gallery's page of tree controls: a lazily built tree of 1,000,000
// nodes (one level at a time, a slow level ending in a placeholder), with
// three-state check boxes, multi-selection (Ctrl, Shift, right click),
// sorting and label editing (F2). Every selection, box change and edit is
// reported through `showEvent`. The factory must be started. The page is a
// child window of `parent`, destroyed with it.
HWND createTreePage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);
