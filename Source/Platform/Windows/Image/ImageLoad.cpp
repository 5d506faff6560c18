/*
 * Fills an image from a file, bytes, a DIB, a resource, an icon or a GDI bitmap, or creates a
 * blank one. Each way in first empties the image with vFree, so a failure does not leave the old
 * picture behind. What GDI+ returns goes with its status to boHoldLoaded, which keeps or disposes
 * of it. Files and bytes must pass the BMP check before GDI+ gets them.
 */
#include "Platform/Windows/Image/Image.h"

#include "Core/String/String.h"
#include "Platform/Windows/Image/BitmapFileCheck.h"
#include "Platform/Windows/Image/OpenFile.h"

#include <array>
#include <limits>
#include <span>

namespace zuq::platform::windows
{
namespace
{

// Reads the start of a file for the BMP check; a file that cannot be read
// is left to GDI+ to refuse.
bool isPlausibleFile(std::wstring const& path)
{
    // Sharing for writing as well lets the check open a file that another program is still holding
    // open for writing.
    auto const file = openFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || GetFileSizeEx(file.get(), &size) == FALSE)
        return true;
    std::array<std::byte, s_bitmapCheckBytes> start{};
    DWORD read = 0;
    if (ReadFile(file.get(), start.data(), static_cast<DWORD>(start.size()), &read, nullptr) == FALSE)
        return true;
    // A short file fills only part of the array, so just the bytes read are passed on, with the
    // full file size beside them.
    return isPlausibleBitmapFile(std::span(start.data(), read), static_cast<std::uint64_t>(size.QuadPart));
}

} // namespace

bool Image::boHoldLoaded(Gdiplus::GpImage* image, GpStatus status)
{
    // Takes ownership in either case: an image that comes with a failed status is disposed of
    // here, so callers must not release it.
    if (status == Gdiplus::Ok && image != nullptr)
        m_image.reset(image);
    else if (image != nullptr)
        gdip::GdipDisposeImage(image);
    // Tells success by whether an image is held, which works only because the callers have called
    // vFree before.
    return static_cast<bool>(m_image);
}

bool Image::boLoad(std::string const& file)
{
    // The argument may be this image's own name, which vFree empties.
    std::string const path = file; // NOLINT(performance-unnecessary-copy-initialization)
    vFree();
    auto const widePath = str::toUtf16(path);
    if (!isPlausibleFile(widePath))
        return false;
    Gdiplus::GpImage* image = nullptr;
    auto const status = gdip::GdipLoadImageFromFile(widePath.c_str(), &image);
    if (!boHoldLoaded(image, status))
        return false;
    // Set only after success, so a failed load leaves no file name.
    m_fileName = path;
    return true;
}

bool Image::boLoad(std::vector<std::byte> const& bytes)
{
    vFree();
    auto const start = std::span(bytes.data(), std::min(bytes.size(), s_bitmapCheckBytes));
    if (!isPlausibleBitmapFile(start, bytes.size()))
        return false;
    // TRUE ties the memory block to the stream: it is freed with the stream's last reference.
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())) ||
        !boFillStreamFromList(stream.get(), bytes))
        return false;
    Gdiplus::GpImage* image = nullptr;
    auto const status = gdip::GdipLoadImageFromStream(stream.get(), &image);
    return boHoldLoaded(image, status);
}

bool Image::boFromDIB(BITMAPINFO const* info, void* bits)
{
    vFree();
    Gdiplus::GpBitmap* bitmap = nullptr;
    auto const status = gdip::GdipCreateBitmapFromGdiDib(info, bits, &bitmap);
    return boHoldLoaded(bitmap, status);
}

bool Image::boLoadBitmap(HINSTANCE instance, int resourceId)
{
    vFree();
    // A missing resource ends here, before GDI+ is asked.
    if (FindResourceW(instance, MAKEINTRESOURCEW(resourceId), RT_BITMAP) == nullptr)
        return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    auto const status = gdip::GdipCreateBitmapFromResource(instance, MAKEINTRESOURCEW(resourceId), &bitmap);
    return boHoldLoaded(bitmap, status);
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId)
{
    // The system's standard icon width serves for both sides.
    return boLoadIcon(instance, resourceId, static_cast<unsigned>(GetSystemMetrics(SM_CXICON)));
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId, unsigned size)
{
    return boLoadIcon(instance, resourceId, size, size);
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId, unsigned width, unsigned height)
{
    vFree();
    // Loaded without LR_SHARED, the icon is ours to destroy; UniqueIcon does so once GDI+ has made
    // its bitmap. A width or height of 0 means the resource's own size.
    UniqueIcon icon(
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                      static_cast<int>(width), static_cast<int>(height), LR_DEFAULTCOLOR)));
    if (!icon)
        return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    auto const status = gdip::GdipCreateBitmapFromHICON(icon.get(), &bitmap);
    return boHoldLoaded(bitmap, status);
}

// The GDI bitmap stays the caller's to delete; replaceColour, for one, passes a handle that its
// copy still owns.
bool Image::boFromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    vFree();
    Gdiplus::GpBitmap* image = nullptr;
    auto const status = gdip::GdipCreateBitmapFromHBITMAP(bitmap, palette, &image);
    return boHoldLoaded(image, status);
}

bool Image::boSizeFits(unsigned width, unsigned height)
{
    // Four bytes per pixel match the 32-bit format of boCreateBitmap. A 23170 by 23170 image needs
    // 2,147,395,600 bytes and just fits; 23171 by 23171 does not. A zero side is refused.
    constexpr std::uint64_t s_bytesPerPixel = 4;
    return width > 0 && height > 0 &&
           std::uint64_t{width} * height * s_bytesPerPixel <= std::uint64_t{std::numeric_limits<INT>::max()};
}

bool Image::boCreateBitmap(unsigned width, unsigned height)
{
    vFree();
    if (!boSizeFits(width, height))
        return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    // Stride 0 and no pixel pointer make GDI+ allocate the pixel memory itself.
    auto const status = gdip::GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0,
                                                        PixelFormat32bppARGB, nullptr, &bitmap);
    return boHoldLoaded(bitmap, status);
}

} // namespace zuq::platform::windows
