#include "Platform/Windows/Window/Controls/TreeControl/TreeControlIconBitmap.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuq::platform::windows
{

namespace
{
// Icons are flattened onto opaque white; the image list then masks the
// window colour, so a transparent background shows the tree's own.
constexpr attr::Colour opaqueWhite(0xFF, 0xFF, 0xFF, 0xFF);
constexpr std::uint8_t blankByte = 0xFF;
constexpr int alphaPixelBits = 32;
constexpr std::size_t alphaPixelBytes = 4; // blue, green, red, alpha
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

HBITMAP makeBlankIconBitmap(int width, int height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    UniqueBitmap blank(CreateBitmap(width, height, 1, static_cast<UINT>(bitsPerPixel), nullptr));
    BITMAP info{};
    if (!blank || GetObjectW(blank.get(), sizeof info, &info) == 0 || info.bmWidthBytes <= 0)
        return nullptr;
    // The bitmap's own row length: its rows are padded (to whole words for
    // SetBitmapBits), so that at 8 or 24 bits an odd width takes more than
    // width × bytes per pixel.
    auto const stride = static_cast<std::size_t>(info.bmWidthBytes);
    std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(height), blankByte);
    // A 32-bit pixel keeps its alpha byte 0: an image list that sees alpha
    // in a pixel draws the image by it and ignores the mask, which would
    // make the blank opaque white.
    if (info.bmBitsPixel == alphaPixelBits)
        for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
            for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
                bits[row * stride + x * alphaPixelBytes + alphaPixelBytes - 1] = 0;
    if (SetBitmapBits(blank.get(), static_cast<DWORD>(bits.size()), bits.data()) == 0)
        return nullptr;
    return blank.release();
}

} // namespace zuq::platform::windows
