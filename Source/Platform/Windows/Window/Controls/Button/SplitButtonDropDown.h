#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

namespace zuq::platform::windows
{

// The drop-down arrow of a split button was pressed (BCN_DROPDOWN): shows
// the user-interface split button's menu below the button and hands it the
// chosen id. The arrow click that closes the menu does not reopen it.
ZUQ_PLATFORM_API void onSplitButtonDropDown(WindowHandle const& handle);

} // namespace zuq::platform::windows
