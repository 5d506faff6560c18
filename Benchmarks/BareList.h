#pragma once

#include "Support/Measuring.h"

#include <windows.h>

namespace zuq::bench
{

// A visible top-level window of the class `className` (registered on first
// use with `procedure`), 700 by 500 pixels, on which a row places the
// library's control and the bare one side by side.
HWND createStageWindow(wchar_t const* className, WNDPROC procedure);

// The bare list view's rows, the same that the tests compare against.
using zuq::test::fillBareList;

// Invalidates the whole window and paints it at once.
void paintNow(HWND window);

} // namespace zuq::bench
