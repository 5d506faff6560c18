#include "Core/String/String.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Image/ImageReadBack.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Image/ImageDeviceContext.h"

namespace zuq::platform::windows
{

bool Image::boCreateMetafile(HDC reference, int x, int y, int width, int height, wchar_t const* description)
{
    vFree();
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &m_recording)))
    {
        m_recording = nullptr;
        return false;
    }
    Gdiplus::GpRect const frame(x, y, width, height);
    Gdiplus::GpMetafile* metafile = nullptr;
    auto const status =
        gdip::GdipRecordMetafileStreamI(m_recording, reference, Gdiplus::EmfTypeEmfPlusDual, &frame,
                                        Gdiplus::MetafileFrameUnitPixel, description, &metafile);
    return boHoldLoaded(metafile, status);
}

bool Image::boSaveMetafile(std::vector<std::byte>& bytes) const
{
    if (!m_image || iType() != Type::metafile)
        return false;
    if (m_recording != nullptr)
        return boFillListFromStream(bytes, m_recording);
    if (m_fileName.empty())
        return false;
    // The metafile was loaded from that file: its bytes are read again, in
    // place of what the vector held.
    bytes.clear();
    return boFetchImageRawFromFile(m_fileName, bytes);
}

bool Image::boSaveMetafile(std::string const& file) const
{
    if (!m_image || iType() != Type::metafile)
        return false;
    std::vector<std::byte> bytes;
    return boSaveMetafile(bytes) && boSaveImageRawToFile(file, bytes) &&
           isReadableImageFile(zuq::str::toUtf16(file));
}

bool Image::boGetHDC(HDC& dc)
{
    if (!assert::check(!m_graphics, "m_pGraphics already created"))
    {
        // The graphics lent before is taken back, not lost.
        HDC previous = m_lentDc;
        boReleaseHDC(previous);
    }
    dc = nullptr;
    if (!m_image)
        return false;
    Gdiplus::GpGraphics* graphics = nullptr;
    auto const status = gdip::GdipGetImageGraphicsContext(m_image.get(), &graphics);
    GdiplusGraphics owner(graphics, status);
    if (!owner)
        return false;
    HDC lent = nullptr;
    if (owner.record(gdip::GdipGetDC(owner.get(), &lent)) != Gdiplus::Ok || lent == nullptr)
        return false;
    m_graphics = std::move(owner);
    m_lentDc = lent;
    dc = lent;
    return true;
}

bool Image::boReleaseHDC(HDC& dc)
{
    if (!assert::check(static_cast<bool>(m_graphics), "ZuqImage::boGetHDCToImage: m_pGraphics not created"))
        return false;
    m_graphics.record(gdip::GdipReleaseDC(m_graphics.get(), dc));
    dc = nullptr;
    m_lentDc = nullptr;
    m_graphics.reset();
    return true;
}

std::unique_ptr<ImageDeviceContext> Image::getDeviceContext()
{
    return std::make_unique<ImageDeviceContext>(*this);
}

HDC ImageDeviceContext::lendDc(Image& image)
{
    HDC dc = nullptr;
    image.boGetHDC(dc);
    return dc;
}

ImageDeviceContext::ImageDeviceContext(Image& image)
    : DeviceContext(lendDc(image))
    , m_image(image)
{
}

ImageDeviceContext::~ImageDeviceContext()
{
    auto dc = hdc();
    if (dc != nullptr && m_image.gpImage() != nullptr)
        m_image.boReleaseHDC(dc);
}

} // namespace zuq::platform::windows
