#include "Platform/Windows/Window/Controls/TreeControl/TreeControlIconBitmap.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Image/Image.h"

namespace zuq::platform::windows
{

namespace
{
// Icons are flattened onto opaque white; the image list then masks the
// window colour, so a transparent background shows the tree's own.
constexpr attr::Colour opaqueWhite(0xFF, 0xFF, 0xFF, 0xFF);
} // namespace

HBITMAP makeIconBitmap(zuq::Image const& image)
{
    auto const* platform = Image::fromImage(image);
    if (platform == nullptr)
        return nullptr;
    HBITMAP bitmap = nullptr;
    if (!platform->boGetHBITMAP(bitmap, opaqueWhite))
        return nullptr;
    return bitmap;
}

} // namespace zuq::platform::windows
