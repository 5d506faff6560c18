#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Window/Input.h"

namespace zuq::platform::windows
{

// The Win32 work of check boxes and radio buttons ("Button" windows).
class ZUQ_PLATFORM_API CheckBoxImpl
{
public:
    // Unattached or unknown states answer unchecked, with an assertion.
    static zuq::ui::CheckState getCheckState(WindowHandle const& handle);
    // Indeterminate first makes the box an automatic three-state box.
    static void setCheckState(WindowHandle const& handle, zuq::ui::CheckState state);
    // Switches between an automatic three-state and an automatic two-state
    // box; nothing is redrawn.
    static void enableTriStateMode(WindowHandle const& handle, bool enable);
};

} // namespace zuq::platform::windows
