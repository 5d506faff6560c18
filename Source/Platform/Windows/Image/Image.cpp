#include "Platform/Windows/Image/Image.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Core/String/String.h"
#include "Platform/Windows/Image/OpenFile.h"
#include "Platform/Windows/Image/BitmapFileCheck.h"

#include <array>
#include <span>

#include <limits>

namespace zuq::platform::windows
{
namespace
{
// GDI+'s identifier of EXIF files, which MinGW's library does not define.
constexpr GUID s_imageFormatExif{
    0xb96b3cb2, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
// Reads the start of a file for the BMP check; a file that cannot be read
// is left to GDI+ to refuse.
bool isPlausibleFile(std::wstring const& path)
{
    auto const file = openFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || GetFileSizeEx(file.get(), &size) == FALSE)
        return true;
    std::array<std::byte, s_bitmapCheckBytes> start{};
    DWORD read = 0;
    if (ReadFile(file.get(), start.data(), static_cast<DWORD>(start.size()), &read, nullptr) == FALSE)
        return true;
    return isPlausibleBitmapFile(std::span(start.data(), read), static_cast<std::uint64_t>(size.QuadPart));
}
} // namespace

Image::Image() = default;

Image::Image(Image const& other)
{
    if (!other.m_image)
        return;
    Gdiplus::GpImage* clone = nullptr;
    if (other.recordStatus(gdip::GdipCloneImage(other.m_image.get(), &clone)) == Gdiplus::Ok)
        m_image.reset(clone);
    m_image.setLastStatus(other.m_image.peekLastStatus());
    m_fileName = other.m_fileName;
}

Image::~Image()
{
    vFree();
}

Image* Image::fromImage(zuq::Image& image)
{
    auto* platform = dynamic_cast<Image*>(image.pImageInterface());
    assert::check(platform != nullptr, "Not a platform::windows::Image.");
    return platform;
}

Image const* Image::fromImage(zuq::Image const& image)
{
    auto const* platform = dynamic_cast<Image const*>(image.pImageInterface());
    assert::check(platform != nullptr, "Not a platform::windows::Image.");
    return platform;
}

std::unique_ptr<Image> Image::pCreate() const
{
    return std::make_unique<Image>();
}

void Image::vFree()
{
    // A graphics still lent out works on the bitmap about to be freed: take
    // it back first rather than leave it pointing at freed memory.
    if (!assert::check(!m_graphics, "ZuqImage::vDelete: m_pGraphics not released"))
    {
        if (m_lentDc != nullptr)
            gdip::GdipReleaseDC(m_graphics.get(), m_lentDc);
        m_lentDc = nullptr;
        m_graphics.reset();
    }
    m_image.reset();
    m_image.setLastStatus(Gdiplus::Ok);
    m_fileName.clear();
    if (m_recording != nullptr)
        std::exchange(m_recording, nullptr)->Release();
}

bool Image::boHoldLoaded(Gdiplus::GpImage* image, GpStatus status)
{
    if (status == Gdiplus::Ok && image != nullptr)
        m_image.reset(image);
    else if (image != nullptr)
        gdip::GdipDisposeImage(image);
    return static_cast<bool>(m_image);
}

bool Image::boLoad(std::string const& file)
{
    // The argument may be this image's own name, which vFree empties.
    std::string const path = file;
    vFree();
    auto const widePath = str::toUtf16(path);
    if (!isPlausibleFile(widePath))
        return false;
    Gdiplus::GpImage* image = nullptr;
    auto const status = gdip::GdipLoadImageFromFile(widePath.c_str(), &image);
    if (!boHoldLoaded(image, status))
        return false;
    m_fileName = path;
    return true;
}

bool Image::boLoad(std::vector<std::byte> const& bytes)
{
    vFree();
    auto const start = std::span(bytes.data(), std::min(bytes.size(), s_bitmapCheckBytes));
    if (!isPlausibleBitmapFile(start, bytes.size()))
        return false;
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
    if (FindResourceW(instance, MAKEINTRESOURCEW(resourceId), RT_BITMAP) == nullptr)
        return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    auto const status = gdip::GdipCreateBitmapFromResource(instance, MAKEINTRESOURCEW(resourceId), &bitmap);
    return boHoldLoaded(bitmap, status);
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId)
{
    return boLoadIcon(instance, resourceId, static_cast<unsigned>(GetSystemMetrics(SM_CXICON)));
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId, unsigned size)
{
    return boLoadIcon(instance, resourceId, size, size);
}

bool Image::boLoadIcon(HINSTANCE instance, int resourceId, unsigned width, unsigned height)
{
    vFree();
    UniqueIcon icon(
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                      static_cast<int>(width), static_cast<int>(height), LR_DEFAULTCOLOR)));
    if (!icon)
        return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    auto const status = gdip::GdipCreateBitmapFromHICON(icon.get(), &bitmap);
    return boHoldLoaded(bitmap, status);
}

bool Image::boFromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    vFree();
    Gdiplus::GpBitmap* image = nullptr;
    auto const status = gdip::GdipCreateBitmapFromHBITMAP(bitmap, palette, &image);
    return boHoldLoaded(image, status);
}

bool Image::boSizeFits(unsigned width, unsigned height)
{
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
    auto const status = gdip::GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0,
                                                        PixelFormat32bppARGB, nullptr, &bitmap);
    return boHoldLoaded(bitmap, status);
}

std::string const& Image::sFileName() const
{
    return m_fileName;
}

ImageInterface::Type Image::iType() const
{
    if (!m_image)
        return Type::none;
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    if (recordStatus(gdip::GdipGetImageType(m_image.get(), &type)) != Gdiplus::Ok)
        return Type::none;
    switch (type)
    {
    case Gdiplus::ImageTypeBitmap:
        return Type::bitmap;
    case Gdiplus::ImageTypeMetafile:
        return Type::metafile;
    default:
        return Type::none;
    }
}

bool Image::boLoaded() const
{
    return iType() != Type::none;
}

Gdiplus::GpBitmap* Image::gpBitmap() const
{
    return iType() == Type::bitmap ? static_cast<Gdiplus::GpBitmap*>(m_image.get()) : nullptr;
}

unsigned Image::iWidth() const
{
    UINT width = 0;
    if (m_image && recordStatus(gdip::GdipGetImageWidth(m_image.get(), &width)) != Gdiplus::Ok)
        width = 0;
    return width;
}

unsigned Image::iHeight() const
{
    UINT height = 0;
    if (m_image && recordStatus(gdip::GdipGetImageHeight(m_image.get(), &height)) != Gdiplus::Ok)
        height = 0;
    return height;
}

ImageInterface::SaveFormat Image::iRawFormatGet() const
{
    GUID format{};
    if (!m_image || recordStatus(gdip::GdipGetImageRawFormat(m_image.get(), &format)) != Gdiplus::Ok)
        return SaveFormat::none;
    if (IsEqualGUID(format, Gdiplus::ImageFormatMemoryBMP) || IsEqualGUID(format, Gdiplus::ImageFormatBMP) ||
        IsEqualGUID(format, Gdiplus::ImageFormatIcon))
    {
        Gdiplus::PixelFormat pixelFormat = PixelFormatUndefined;
        recordStatus(gdip::GdipGetImagePixelFormat(m_image.get(), &pixelFormat));
        return (pixelFormat & PixelFormatAlpha) != 0 ? SaveFormat::png : SaveFormat::bmp;
    }
    if (IsEqualGUID(format, Gdiplus::ImageFormatJPEG) || IsEqualGUID(format, s_imageFormatExif))
        return SaveFormat::jpeg;
    if (IsEqualGUID(format, Gdiplus::ImageFormatPNG))
        return SaveFormat::png;
    if (IsEqualGUID(format, Gdiplus::ImageFormatGIF))
        return SaveFormat::gif;
    if (IsEqualGUID(format, Gdiplus::ImageFormatTIFF))
        return SaveFormat::tiff;
    return SaveFormat::none;
}

bool Image::boGetHBITMAP(HBITMAP& bitmap, attr::Colour const& background) const
{
    auto* source = gpBitmap();
    if (source == nullptr)
        return false;
    attr::Colour const opaque(background.red(), background.green(), background.blue(), 255);
    return recordStatus(gdip::GdipCreateHBITMAPFromBitmap(source, &bitmap, toArgb(opaque))) == Gdiplus::Ok;
}

std::optional<HICON> Image::getIcon() const
{
    auto* source = gpBitmap();
    if (source == nullptr)
        return std::nullopt;
    HICON icon = nullptr;
    recordStatus(gdip::GdipCreateHICONFromBitmap(source, &icon));
    return icon != nullptr ? std::optional<HICON>(icon) : std::nullopt;
}

} // namespace zuq::platform::windows
