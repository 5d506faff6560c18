#include "Platform/Windows/Image/Image.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"

namespace zuq::platform::windows
{
namespace
{
// GDI+'s identifier of EXIF files, which MinGW's library does not define.
constexpr GUID s_imageFormatExif{
    0xb96b3cb2, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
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
    case Gdiplus::ImageTypeBitmap: return Type::bitmap;
    case Gdiplus::ImageTypeMetafile: return Type::metafile;
    default: return Type::none;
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
