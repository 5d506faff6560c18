#include "Platform/Windows/Image/Image.h"

#include "Core/Assert/Assert.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zuq::platform::windows
{
namespace
{

// Strips of ten icons: the mid-tone colours that scaling smears into the
// edges of each icon, by strip width, are turned into the background.
constexpr std::array<Gdiplus::ARGB, 5> s_colours200{0xFF999999, 0xFFCC99CC, 0xFF996699, 0xFFFF33FF,
                                                    0xFFCC00CC};
constexpr std::array<Gdiplus::ARGB, 6> s_colours240{0xFF808080, 0xFFCC99CC, 0xFFFF33FF,
                                                    0xFF999999, 0xFF996699, 0xFF993399};
constexpr std::array<Gdiplus::ARGB, 4> s_colours320{0xFF666666, 0xFFFF66FF, 0xFF663366, 0xFFCC66CC};
constexpr unsigned s_iconsPerStrip = 10;
constexpr Gdiplus::ARGB s_background = 0xFFC0C0C0;
constexpr Gdiplus::ARGB s_lightBackground = 0xFFCCCCCC;
constexpr Gdiplus::ARGB s_magenta = 0xFFFF00FF;
constexpr std::size_t s_recordCount = 6;

constexpr unsigned s_paletteLimit = 256;

using ColourRecords = std::array<Image::ColourReplaceElem, s_recordCount>;

// Where the palette holds the background and the magenta of the strip.
struct PaletteMarks
{
    std::uint8_t backgroundIndex = 0;
    bool backgroundFound = false;
    std::uint8_t magentaIndex = 0;
    bool magentaFound = false;
    bool paletteChanged = false;
};

// The locked 8-bit pixels of a strip. rows is the top row; the stride is
// signed, as the lock gives it: a bottom-up bitmap has its next row at a
// lower address.
struct StripPixels
{
    std::uint8_t* rows;
    std::ptrdiff_t stride;
    unsigned width;
    unsigned height;
};

std::span<Gdiplus::ARGB const> coloursForWidth(unsigned width)
{
    switch (width)
    {
    case 200: return s_colours200;
    case 240: return s_colours240;
    case 320: return s_colours320;
    default: return {};
    }
}

ColourRecords recordsForWidth(unsigned width)
{
    ColourRecords records{};
    auto const colours = coloursForWidth(width);
    for (std::size_t i = 0; i < colours.size(); ++i)
        records[i] = {colours[i], true, false, 0};
    return records;
}

void markRecord(ColourRecords& records, Gdiplus::ARGB entry, std::uint8_t index)
{
    for (auto& record : records)
        if (record.check && record.colour == entry)
        {
            record.vPaletteIndSet(index);
            return;
        }
}

// Finds the background (turning the light one into it), the first magenta,
// and the entries of the smeared colours.
PaletteMarks scanPalette(Gdiplus::ColorPalette& palette, ColourRecords& records)
{
    PaletteMarks marks;
    for (UINT i = 0; i < palette.Count && i < s_paletteLimit; ++i)
    {
        auto const index = static_cast<std::uint8_t>(i);
        auto& entry = palette.Entries[i];
        if (entry == s_background)
        {
            marks.backgroundIndex = index;
            marks.backgroundFound = true;
        }
        else if (entry == s_lightBackground)
        {
            entry = s_background;
            marks.backgroundIndex = index;
            marks.backgroundFound = true;
            marks.paletteChanged = true;
        }
        else if (entry == s_magenta && !marks.magentaFound)
        {
            marks.backgroundIndex = index;
            marks.magentaIndex = index;
            marks.magentaFound = true;
        }
        else
            markRecord(records, entry, index);
    }
    return marks;
}

void replaceSmeared(std::uint8_t& pixel, ColourRecords const& records, PaletteMarks const& marks)
{
    for (auto const& record : records)
        if (record.check && record.found && record.paletteIndex == pixel)
        {
            pixel = marks.backgroundIndex;
            return;
        }
}

// The last two columns of each icon, on every row but the last.
void cleanIconEdges(StripPixels const& pixels, ColourRecords const& records, PaletteMarks const& marks)
{
    auto const iconWidth = pixels.width / s_iconsPerStrip;
    for (unsigned y = 0; y + 1 < pixels.height; ++y)
    {
        auto* row = pixels.rows + static_cast<std::ptrdiff_t>(y) * pixels.stride;
        for (unsigned k = 1; k <= s_iconsPerStrip; ++k)
            // Icons narrower than two pixels have no last two columns.
            for (unsigned back = 2; back >= 1; --back)
                if (k * iconWidth >= back)
                    replaceSmeared(row[k * iconWidth - back], records, marks);
    }
}

// The last row keeps its magenta, and its last pixel becomes background.
void cleanLastRow(StripPixels const& pixels, ColourRecords const& records, PaletteMarks const& marks)
{
    if (pixels.height == 0 || pixels.width == 0)
        return;
    auto* last = pixels.rows + static_cast<std::ptrdiff_t>(pixels.height - 1) * pixels.stride;
    for (unsigned x = 0; x + 1 < pixels.width; ++x)
        if (!marks.backgroundFound || last[x] != marks.magentaIndex)
            replaceSmeared(last[x], records, marks);
    last[pixels.width - 1] = marks.backgroundIndex;
}

} // namespace

void Image::ColourReplaceElem::vPaletteIndSet(std::uint8_t index)
{
    if (!assert::check(check, "Colour isn't to be checked"))
        return;
    paletteIndex = index;
    found = true;
}

std::unique_ptr<Image> Image::pResizeCloneIconOptimized2(unsigned width, unsigned height,
                                                         bool keepAspect) const
{
    auto resized = pCreateForResize();
    if (resized == nullptr)
        return nullptr;
    auto const size = sizeForResize(iWidth(), iHeight(), width, height, keepAspect);
    if (!resized->boDrawIndexed(*this, size.width, size.height))
        return resized;
    resized->vCleanUpIconStrip();
    return resized;
}

bool Image::boDrawIndexed(Image const& source, unsigned width, unsigned height)
{
    if (boDrawResized(source, width, height, PixelFormat8bppIndexed, false))
        return true;
    // GDI+ may refuse a graphics on an indexed bitmap: draw in 32 bits, then
    // let GDI+ map the copy onto its 256-colour palette.
    if (!boDrawResized(source, width, height, PixelFormat32bppARGB, false))
        return false;
    Gdiplus::GpBitmap* indexed = nullptr;
    if (gdip::GdipCloneBitmapAreaI(0, 0, static_cast<INT>(width), static_cast<INT>(height),
                                   PixelFormat8bppIndexed, gpBitmap(), &indexed) != Gdiplus::Ok ||
        indexed == nullptr)
        return false;
    m_image.reset(indexed);
    return true;
}

void Image::vCleanUpIconStrip()
{
    auto* bitmap = gpBitmap();
    auto records = recordsForWidth(iWidth());

    INT paletteSize = 0;
    if (recordStatus(gdip::GdipGetImagePaletteSize(bitmap, &paletteSize)) != Gdiplus::Ok || paletteSize <= 0)
        return;
    std::vector<std::byte> paletteBuffer(static_cast<std::size_t>(paletteSize));
    auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(paletteBuffer.data());
    if (recordStatus(gdip::GdipGetImagePalette(bitmap, palette, paletteSize)) != Gdiplus::Ok)
        return;
    auto const marks = scanPalette(*palette, records);
    if (marks.paletteChanged)
        recordStatus(gdip::GdipSetImagePalette(bitmap, palette));

    Gdiplus::BitmapData data{};
    Gdiplus::GpRect const whole(0, 0, static_cast<INT>(iWidth()), static_cast<INT>(iHeight()));
    if (recordStatus(gdip::GdipBitmapLockBits(bitmap, &whole,
                                              Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                                              PixelFormat8bppIndexed, &data)) != Gdiplus::Ok)
        return;
    assert::check(marks.backgroundFound, "No palette entry for default background colour");

    StripPixels const pixels{static_cast<std::uint8_t*>(data.Scan0), data.Stride, iWidth(), iHeight()};
    cleanIconEdges(pixels, records, marks);
    cleanLastRow(pixels, records, marks);
    recordStatus(gdip::GdipBitmapUnlockBits(bitmap, &data));
}

} // namespace zuq::platform::windows
