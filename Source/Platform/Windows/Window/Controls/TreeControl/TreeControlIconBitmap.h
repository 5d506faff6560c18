#pragma once

#include "Platform/Windows/Export.h"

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

// A bitmap of `width` × `height` pixels at `bitsPerPixel`, owned by the
// caller: every colour bit set (white) and, at 32 bits, every alpha byte 0,
// so that under a white mask it is fully transparent. Null when it cannot
// be made.
ZUQ_PLATFORM_API HBITMAP makeBlankIconBitmap(int width, int height, int bitsPerPixel);

} // namespace zuq::platform::windows
