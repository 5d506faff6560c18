#include "Platform/Windows/Image/Image.h"

#include "Platform/Windows/Utility/UniqueHandle.h"

#include <cstring>

namespace zuq::platform::windows
{
namespace
{

constexpr Gdiplus::ARGB s_transparentWhite = 0x00FFFFFF;

// A 32-bit top-down DIB section copy of the image's pixels on opaque black,
// for scanning through GDI colours. Pixels are read as COLORREF-comparable
// values from its memory rather than one GetPixel call each.
struct GdiCopy
{
    UniqueBitmap bitmap;
    std::uint32_t const* pixels = nullptr;
    int width = 0;
    int height = 0;
};

GdiCopy makeGdiCopy(Image const& image)
{
    GdiCopy copy;
    HBITMAP source = nullptr;
    if (!image.boGetHBITMAP(source, attr::Colour(0, 0, 0)))
        return copy;
    UniqueBitmap sourceOwner(source);
    BITMAP info{};
    GetObjectW(source, sizeof(info), &info);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap section(CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!section || !dc)
        return copy;
    {
        DcSelection selected(dc.get(), section.get());
        // GetDIBits of a DIB-section source in the format of the target.
        if (GetDIBits(dc.get(), source, 0, static_cast<UINT>(info.bmHeight), bits, &header, DIB_RGB_COLORS) !=
            info.bmHeight)
            return copy;
    }
    copy.bitmap = std::move(section);
    copy.pixels = static_cast<std::uint32_t const*>(bits);
    copy.width = info.bmWidth;
    copy.height = info.bmHeight;
    return copy;
}

// A DIB pixel in memory is blue, green, red, unused: as a 32-bit value
// 0x00RRGGBB, the reverse of COLORREF's 0x00BBGGRR.
constexpr std::uint32_t dibValue(attr::Colour const& colour)
{
    return (std::uint32_t{colour.red()} << 16) | (std::uint32_t{colour.green()} << 8) | colour.blue();
}

constexpr std::uint32_t s_dibColourMask = 0x00FFFFFF;
constexpr std::uint32_t s_alphaShift = 24;
constexpr std::uint32_t s_opaque = 0xFF;

// The bitmap's pixels locked as 32-bit values, unlocked when this ends.
class LockedPixels
{
public:
    LockedPixels(Image const& image, Gdiplus::GpBitmap* bitmap, UINT mode,
                 Gdiplus::PixelFormat format = PixelFormat32bppARGB)
        : m_image(image)
        , m_bitmap(bitmap)
    {
        Gdiplus::GpRect const whole(0, 0, static_cast<INT>(image.iWidth()),
                                    static_cast<INT>(image.iHeight()));
        m_locked = image.recordStatus(gdip::GdipBitmapLockBits(bitmap, &whole, mode, format, &m_data)) ==
                   Gdiplus::Ok;
    }
    LockedPixels(LockedPixels const&) = delete;
    LockedPixels& operator=(LockedPixels const&) = delete;
    ~LockedPixels()
    {
        if (m_locked)
            m_image.recordStatus(gdip::GdipBitmapUnlockBits(m_bitmap, &m_data));
    }

    bool locked() const { return m_locked; }
    int width() const { return static_cast<int>(m_data.Width); }
    int height() const { return static_cast<int>(m_data.Height); }
    Gdiplus::ARGB* row(int y) const
    {
        return reinterpret_cast<Gdiplus::ARGB*>(static_cast<std::byte*>(m_data.Scan0) +
                                                static_cast<std::ptrdiff_t>(y) * m_data.Stride);
    }
    // Whether every pixel is fully opaque or fully transparent: then its
    // colour on opaque black is its own colour or black, with no blending
    // whose rounding GDI+ decides.
    bool hasOnlyWholeAlpha() const
    {
        for (int y = 0; y < height(); ++y)
        {
            auto const* pixels = row(y);
            for (int x = 0; x < width(); ++x)
            {
                auto const alpha = pixels[x] >> s_alphaShift;
                if (alpha != 0 && alpha != s_opaque)
                    return false;
            }
        }
        return true;
    }

private:
    Image const& m_image;
    Gdiplus::GpBitmap* m_bitmap;
    Gdiplus::BitmapData m_data{};
    bool m_locked = false;
};

// A pixel of whole alpha as GDI sees it on opaque black, as a DIB value.
constexpr std::uint32_t onBlack(Gdiplus::ARGB argb)
{
    return (argb >> s_alphaShift) == 0 ? 0 : (argb & s_dibColourMask);
}

} // namespace

// Both colour operations compare and write colours as GDI sees the bitmap
// on opaque black. For bitmaps whose pixels are opaque or transparent, that
// view is computed directly from the locked pixels; others go through an
// HBITMAP copy made by GDI+, so that partial alpha is blended as it blends.
bool Image::boReplaceColourWholeAlpha(std::uint32_t from, std::uint32_t to)
{
    GdiplusImage rebuilt;
    {
        LockedPixels source(*this, gpBitmap(), Gdiplus::ImageLockModeRead);
        if (!source.locked() || !source.hasOnlyWholeAlpha())
            return false;
        auto const width = source.width();
        auto const height = source.height();
        auto const matches = [&]
        {
            for (int y = 0; y < height; ++y)
                for (auto const* p = source.row(y); p != source.row(y) + width; ++p)
                    if (onBlack(*p) == from)
                        return true;
            return false;
        };
        if (!matches())
            return true;
        // As when rebuilt from a GDI bitmap: no alpha. Written in the new
        // bitmap's own format, which spares GDI+ a conversion.
        Gdiplus::GpBitmap* bitmap = nullptr;
        if (gdip::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppRGB, nullptr, &bitmap) !=
            Gdiplus::Ok)
            return true;
        rebuilt.reset(bitmap);
        LockedPixels target(*this, bitmap, Gdiplus::ImageLockModeWrite, PixelFormat32bppRGB);
        if (!target.locked())
            return true;
        for (int y = 0; y < height; ++y)
        {
            auto const* in = source.row(y);
            auto* out = target.row(y);
            for (int x = 0; x < width; ++x)
            {
                auto const value = onBlack(in[x]);
                out[x] = (value == from ? to : value) | (s_opaque << s_alphaShift);
            }
        }
    }
    // The file name goes with the old image.
    vFree();
    m_image = std::move(rebuilt);
    return true;
}

bool Image::boSetColourTransparentWholeAlpha(std::uint32_t colour)
{
    LockedPixels pixels(*this, gpBitmap(), Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite);
    if (!pixels.locked() || !pixels.hasOnlyWholeAlpha())
        return false;
    for (int y = 0; y < pixels.height(); ++y)
    {
        auto* row = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++x)
            if (onBlack(row[x]) == colour)
                row[x] = s_transparentWhite;
    }
    return true;
}

void Image::replaceColour(attr::Colour const& from, attr::Colour const& to)
{
    if (gpBitmap() == nullptr || boReplaceColourWholeAlpha(dibValue(from), dibValue(to)))
        return;
    auto copy = makeGdiCopy(*this);
    if (copy.pixels == nullptr)
        return;
    auto* pixels = const_cast<std::uint32_t*>(copy.pixels);
    auto const wanted = dibValue(from);
    auto const replacement = dibValue(to);
    bool changed = false;
    auto const count = static_cast<std::size_t>(copy.width) * copy.height;
    for (std::size_t i = 0; i < count; ++i)
        if ((pixels[i] & s_dibColourMask) == wanted)
        {
            pixels[i] = replacement;
            changed = true;
        }
    // Rebuilt from the GDI copy, the image has no alpha and no file name.
    if (changed)
        boFromHBITMAP(copy.bitmap.get(), nullptr);
}

void Image::setColourTransparent(attr::Colour const& colour)
{
    auto* bitmap = gpBitmap();
    if (bitmap == nullptr || boSetColourTransparentWholeAlpha(dibValue(colour)))
        return;
    auto copy = makeGdiCopy(*this);
    if (copy.pixels == nullptr)
        return;
    auto const wanted = dibValue(colour);
    // The matches are written into the GDI+ bitmap itself through one lock,
    // not one SetPixel call each; the rest of its pixels keep their alpha.
    Gdiplus::BitmapData data{};
    Gdiplus::GpRect const whole(0, 0, copy.width, copy.height);
    if (recordStatus(gdip::GdipBitmapLockBits(bitmap, &whole,
                                              Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                                              PixelFormat32bppARGB, &data)) != Gdiplus::Ok)
        return;
    for (int y = 0; y < copy.height; ++y)
    {
        auto const* source = copy.pixels + static_cast<std::size_t>(y) * copy.width;
        auto* target = reinterpret_cast<Gdiplus::ARGB*>(static_cast<std::byte*>(data.Scan0) +
                                                        static_cast<std::ptrdiff_t>(y) * data.Stride);
        for (int x = 0; x < copy.width; ++x)
            if ((source[x] & s_dibColourMask) == wanted)
                target[x] = s_transparentWhite;
    }
    recordStatus(gdip::GdipBitmapUnlockBits(bitmap, &data));
}

} // namespace zuq::platform::windows
