#pragma once

#include "Ui/Geometry.h"

#include <windows.h>

namespace zuq::platform::windows
{

// A Win32 RECT {l, t, r, b} with exclusive right and bottom edges as a
// rectangle with inclusive ones: {l, r - 1, t, b - 1}.
inline zuq::ui::Rectangle toInclusiveRectangle(RECT const& rect)
{
    return {rect.left, rect.right - 1, rect.top, rect.bottom - 1};
}

} // namespace zuq::platform::windows
