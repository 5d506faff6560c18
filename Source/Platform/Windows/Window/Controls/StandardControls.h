#pragma once

#include "Ui/Window/WindowClass.h"
#include "Ui/Window/WindowInterface.h"

#include <memory>

namespace zuq::platform::windows
{

// The platform object of a standard control's window class; null for the
// classes that are not standard controls.
std::unique_ptr<zuq::ui::WindowInterface> createStandardControl(zuq::ui::WindowClass windowClass);

} // namespace zuq::platform::windows
