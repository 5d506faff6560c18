#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The gallery's page of drag and drop, as a host does it: a list sorted by
// its Order column whose rows are reordered by dragging (the host starts the
// drag from LVN_BEGINDRAG), a tree whose nodes are moved (from
// TVN_BEGINDRAG), a list box whose items are reordered, and an area that
// takes files dropped from other programs. Ctrl copies; Escape cancels.
// Every drop is reported through `showEvent`. The factory must be started.
HWND createDragDropPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);
