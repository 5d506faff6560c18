#pragma once

#include "Platform/Windows/Export.h"

namespace zuq::platform::windows
{

// Makes every new zuq::Image hold an empty platform image and every
// zuq::ImageAttributes made with boInterfaceCreate hold platform attributes.
// GDI+ must be started first. The factory's start calls it.
ZUQ_PLATFORM_API void installImageCreationFunctions();
// Installs empty creation functions; the factory's stop calls it.
ZUQ_PLATFORM_API void removeImageCreationFunctions();

} // namespace zuq::platform::windows
