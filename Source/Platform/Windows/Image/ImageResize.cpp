#include "Platform/Windows/Image/Image.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

Image::Size Image::sizeForResize(unsigned sourceWidth, unsigned sourceHeight, unsigned width, unsigned height,
                                 bool keepAspect)
{
    if (keepAspect && sourceWidth > 0 && sourceHeight > 0)
    {
        auto const ratio = static_cast<double>(sourceWidth) / sourceHeight;
        if (sourceWidth <= sourceHeight)
            width = static_cast<unsigned>(height * ratio);
        else
            height = static_cast<unsigned>(width / ratio);
    }
    return {width, height};
}

std::unique_ptr<ImageInterface> Image::pClone(unsigned x, unsigned y, unsigned width, unsigned height,
                                              bool copyFileName) const
{
    return pClone2(x, y, width, height, copyFileName);
}

std::unique_ptr<ImageInterface> Image::pResizeClone(unsigned width, unsigned height, bool keepAspect) const
{
    return pResizeClone2(width, height, keepAspect);
}

std::unique_ptr<ImageInterface> Image::pResizeCloneIconOptimized(unsigned width, unsigned height,
                                                                 bool keepAspect) const
{
    return pResizeCloneIconOptimized2(width, height, keepAspect);
}

std::unique_ptr<Image> Image::pClone2(unsigned x, unsigned y, unsigned width, unsigned height,
                                      bool copyFileName) const
{
    auto* bitmap = gpBitmap();
    if (!assert::check(bitmap != nullptr, "Image::pClone: Only allowed to call this function on bitmaps"))
        return nullptr;
    auto clone = pCreate();
    if (!assert::check(clone != nullptr, "Unable to create image"))
        return nullptr;
    Gdiplus::GpBitmap* area = nullptr;
    if (recordStatus(gdip::GdipCloneBitmapAreaI(static_cast<INT>(x), static_cast<INT>(y),
                                                static_cast<INT>(width), static_cast<INT>(height),
                                                PixelFormatDontCare, bitmap, &area)) == Gdiplus::Ok &&
        area != nullptr)
    {
        clone->m_image.reset(area);
        if (copyFileName)
            clone->m_fileName = m_fileName;
    }
    return clone;
}

std::unique_ptr<Image> Image::pCreateForResize() const
{
    if (!assert::check(gpBitmap() != nullptr, "Only allowed to call this function on bitmaps"))
        return nullptr;
    auto resized = pCreate();
    assert::check(resized != nullptr, "Unable to create image.");
    return resized;
}

std::unique_ptr<Image> Image::pResizeClone2(unsigned width, unsigned height, bool keepAspect) const
{
    auto resized = pCreateForResize();
    if (resized == nullptr)
        return nullptr;
    auto const size = sizeForResize(iWidth(), iHeight(), width, height, keepAspect);
    Gdiplus::PixelFormat format = PixelFormat32bppARGB;
    recordStatus(gdip::GdipGetImagePixelFormat(m_image.get(), &format));
    resized->boDrawResized(*this, size.width, size.height, format, true);
    return resized;
}

bool Image::boDrawResized(Image const& source, unsigned width, unsigned height, Gdiplus::PixelFormat format,
                          bool fallBack)
{
    vFree();
    if (!boSizeFits(width, height))
        return false;
    auto const make = [&](Gdiplus::PixelFormat pixelFormat)
    {
        Gdiplus::GpBitmap* target = nullptr;
        if (gdip::GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0, pixelFormat,
                                            nullptr, &target) == Gdiplus::Ok)
            m_image.reset(target);
        Gdiplus::GpGraphics* graphics = nullptr;
        if (!m_image || gdip::GdipGetImageGraphicsContext(m_image.get(), &graphics) != Gdiplus::Ok)
            return false;
        GdiplusGraphics owner(graphics);
        return source.recordStatus(gdip::GdipDrawImageRectI(graphics, source.gpImage(), 0, 0,
                                                            static_cast<INT>(width),
                                                            static_cast<INT>(height))) == Gdiplus::Ok;
    };
    // GDI+ cannot draw into every format (indexed ones, for one); then the
    // copy is made in 32 bits rather than left blank.
    if (make(format))
        return true;
    m_image.reset();
    return fallBack && format != PixelFormat32bppARGB && make(PixelFormat32bppARGB);
}

} // namespace zuq::platform::windows
