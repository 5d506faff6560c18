#include "Platform/Windows/Image/Image.h"

#include <cstring>

namespace zuq::platform::windows
{
namespace
{

constexpr std::size_t s_bytesPerPixel = 4;

attr::Colour fromArgb(Gdiplus::ARGB argb)
{
    return attr::Colour(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                        static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

} // namespace

bool Image::boPixelGet(unsigned x, unsigned y, attr::Colour& colour) const
{
    auto* bitmap = gpBitmap();
    if (bitmap == nullptr)
        return false;
    Gdiplus::ARGB argb = 0;
    if (recordStatus(gdip::GdipBitmapGetPixel(bitmap, static_cast<INT>(x), static_cast<INT>(y), &argb)) !=
        Gdiplus::Ok)
        return false;
    colour = fromArgb(argb);
    return true;
}

bool Image::boPixelSet(unsigned x, unsigned y, attr::Colour const& colour)
{
    auto* bitmap = gpBitmap();
    return bitmap != nullptr &&
           recordStatus(gdip::GdipBitmapSetPixel(bitmap, static_cast<INT>(x), static_cast<INT>(y),
                                                 toArgb(colour))) == Gdiplus::Ok;
}

bool Image::boPixelRawDataGet(std::vector<std::byte>& bytes) const
{
    auto* bitmap = gpBitmap();
    if (bitmap == nullptr)
        return false;
    auto const width = iWidth();
    auto const height = iHeight();
    bytes.resize(std::size_t{width} * height * s_bytesPerPixel);
    if (bytes.empty())
        return true;
    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(width * s_bytesPerPixel);
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = bytes.data();
    Gdiplus::GpRect const whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    // With a buffer of the caller's, GDI+ converts the bitmap into it.
    if (recordStatus(gdip::GdipBitmapLockBits(bitmap, &whole,
                                              Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                              PixelFormat32bppARGB, &data)) != Gdiplus::Ok)
        return false;
    return recordStatus(gdip::GdipBitmapUnlockBits(bitmap, &data)) == Gdiplus::Ok;
}

bool Image::boPixelRawDataSet(std::vector<std::byte> const& bytes)
{
    auto* bitmap = gpBitmap();
    if (bitmap == nullptr)
        return false;
    auto const width = iWidth();
    auto const height = iHeight();
    auto const rowBytes = std::size_t{width} * s_bytesPerPixel;
    // Anything but exactly one bitmap's worth is refused before locking.
    if (bytes.size() != rowBytes * height || bytes.empty())
        return bytes.size() == rowBytes * height;
    Gdiplus::BitmapData data{};
    Gdiplus::GpRect const whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    if (recordStatus(gdip::GdipBitmapLockBits(bitmap, &whole, Gdiplus::ImageLockModeWrite,
                                              PixelFormat32bppARGB, &data)) != Gdiplus::Ok)
        return false;
    for (unsigned row = 0; row < height; ++row)
        std::memcpy(static_cast<std::byte*>(data.Scan0) + static_cast<std::ptrdiff_t>(row) * data.Stride,
                    bytes.data() + row * rowBytes, rowBytes);
    return recordStatus(gdip::GdipBitmapUnlockBits(bitmap, &data)) == Gdiplus::Ok;
}

} // namespace zuq::platform::windows
