#pragma once

#include <windows.h>

namespace zuq
{
class Image;
}

namespace zuq::platform::windows
{

// A bitmap of a node icon on an opaque white background, owned by the
// caller; null (with the assertion "Not a platform::windows::Image.") when
// the image is not one of the platform's, null when it cannot be drawn.
HBITMAP makeIconBitmap(zuq::Image const& image);

} // namespace zuq::platform::windows
