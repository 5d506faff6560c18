// Colour keying and colour replacement of the platform image against the
// GetPixel loop that a program without the library would write.
#include "Rows.h"
#include "Timing.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Image/Image.h"

#include <cstring>
#include <memory>

namespace zuq::bench
{
namespace
{

namespace gdip = Gdiplus::DllExports;
using platform::windows::Image;

constexpr unsigned s_side = 1000;
// Alpha is zero but the colour is still white. Results are compared byte by byte, so the colour
// beneath the transparency has to agree as well.
constexpr Gdiplus::ARGB s_transparentWhite = 0x00FFFFFF;
attr::Colour const s_key(200, 40, 90);
attr::Colour const s_replacement(10, 220, 30);

// A bitmap where about a quarter of the pixels are the key colour.
std::unique_ptr<Image> makeSource()
{
    auto image = std::make_unique<Image>();
    image->boCreateBitmap(s_side, s_side);
    std::vector<std::byte> bytes(std::size_t{s_side} * s_side * 4);
    for (unsigned y = 0; y < s_side; ++y)
        for (unsigned x = 0; x < s_side; ++x)
        {
            auto* p = &bytes[(std::size_t{y} * s_side + x) * 4];
            // The condition holds exactly where x and y leave the same remainder modulo 4: columns
            // 0, 4, 8 in row 0, columns 1, 5, 9 in row 1. At x = 1, y = 1 the sum is 20, which 4
            // divides.
            bool const key = ((x * 7 + y * 13) % 4) == 0;
            // A pixel's four bytes are stored in the order blue, green, red, alpha.
            p[0] = std::byte{key ? s_key.blue() : static_cast<std::uint8_t>(x)};
            p[1] = std::byte{key ? s_key.green() : static_cast<std::uint8_t>(y)};
            p[2] = std::byte{key ? s_key.red() : static_cast<std::uint8_t>(x ^ y)};
            p[3] = std::byte{255};
        }
    image->boPixelRawDataSet(bytes);
    return image;
}

std::vector<std::byte> pixelsOf(Image const& image)
{
    std::vector<std::byte> bytes;
    image.boPixelRawDataGet(bytes);
    return bytes;
}

// The bare form: an HBITMAP copy in a memory DC, read with GetPixel.
template<typename OnMatch>
void scanWithGetPixel(Image const& image, attr::Colour const& colour, OnMatch onMatch)
{
    HBITMAP copy = nullptr;
    gdip::GdipCreateHBITMAPFromBitmap(image.gpBitmap(), &copy, 0xFF000000);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, copy);
    // RGB leaves the top byte zero, as GetPixel does for a valid pixel, so the two values can be
    // compared directly.
    auto const wanted = RGB(colour.red(), colour.green(), colour.blue());
    for (int y = 0; y < static_cast<int>(s_side); ++y)
        for (int x = 0; x < static_cast<int>(s_side); ++x)
            if (GetPixel(dc, x, y) == wanted)
                onMatch(dc, x, y);
    // The bitmap has to leave the DC before finish uses it and before it is deleted; DeleteObject
    // fails on a bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteDC(dc);
    // The handle is valid only during this call, so finish must take the pixels it needs and not
    // keep the handle.
    onMatch.finish(copy);
    DeleteObject(copy);
}

Measurement runSetColourTransparent()
{
    auto library = makeSource();
    auto bare = makeSource();
    Measurement m;
    m.libraryMs = millisecondsOf([&] { library->setColourTransparent(s_key); });
    struct
    {
        Image* image;
        // Writes to the image while the scan reads from its separate copy, so a changed pixel
        // cannot influence a later match.
        void operator()(HDC, int x, int y) const
        {
            gdip::GdipBitmapSetPixel(image->gpBitmap(), x, y, s_transparentWhite);
        }
        void finish(HBITMAP) const {}
    } setTransparent{bare.get()};
    m.bareMs = millisecondsOf([&] { scanWithGetPixel(*bare, s_key, setTransparent); });
    m.sameResult = pixelsOf(*library) == pixelsOf(*bare);
    return m;
}

Measurement runReplaceColour()
{
    auto library = makeSource();
    auto bare = makeSource();
    Measurement m;
    m.libraryMs = millisecondsOf([&] { library->replaceColour(s_key, s_replacement); });
    struct
    {
        Image* image;
        COLORREF to;
        // Changes the copy itself, at the position just read, which leaves the rest of the scan
        // unaffected. The image receives the result only in finish.
        void operator()(HDC dc, int x, int y) const { SetPixel(dc, x, y, to); }
        void finish(HBITMAP copy) const { image->boFromHBITMAP(copy, nullptr); }
    } replace{bare.get(), RGB(s_replacement.red(), s_replacement.green(), s_replacement.blue())};
    m.bareMs = millisecondsOf([&] { scanWithGetPixel(*bare, s_key, replace); });
    m.sameResult = pixelsOf(*library) == pixelsOf(*bare);
    return m;
}

// A target of 10 demands a library ten times as fast: at 5 ms, the bare loop must need at least 50
// ms.
RowRegistration const s_setColourTransparent{"setColourTransparent 1000x1000", 10.0, runSetColourTransparent};
RowRegistration const s_replaceColour{"replaceColour 1000x1000", 10.0, runReplaceColour};

} // namespace
} // namespace zuq::bench
