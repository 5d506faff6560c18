#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/WindowHandle.h"

namespace zuq
{
class Image;
}

namespace zuq::platform::windows
{

// The Win32 work of push, split and radio buttons.
class ZUQ_PLATFORM_API ButtonBaseImpl
{
public:
    // Shows a platform bitmap image as the button's bitmap, transparent parts
    // on light grey. The button's bitmap is owned by `shown`: the one it
    // replaces is freed once the button no longer uses it. Other images, and
    // failed conversions (recorded as the image's last status), leave the
    // button as it was.
    static void setImage(WindowHandle const& handle, zuq::Image const& image, UniqueBitmap& shown);
    // Takes the bitmap off the button and frees it.
    static void clearImage(WindowHandle const& handle, UniqueBitmap& shown);
};

} // namespace zuq::platform::windows
