/*
 * Saves images to files and byte buffers, loads them back and compares pixels, format and size.
 * Further tests bring images in from icons, bitmap resources, DIBs and HBITMAPs and hand them out
 * again. Two pieces of state run through the tests: the file name, which a load from a path sets
 * and a failed load clears, and a failure recorded by an earlier call, which the next save
 * reports.
 */
#include "Platform/Image/ImageFixture.h"

#include <array>
#include <cstdlib>

using namespace zuq::test;
using zuq::attr::Colour;

namespace
{

// Each channel depends on x and y in its own way, so swapped axes or channels show up. Nothing
// wraps in the 8 x 6 image: its last pixel (7, 5) is (140, 150, 120).
Colour patternAt(unsigned x, unsigned y)
{
    return Colour(static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30),
                  static_cast<std::uint8_t>((x + y) * 10));
}

// Compares the three colour channels one by one and leaves alpha out. A tolerance of 0 demands
// equal colours.
bool isNear(Colour a, Colour b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

struct FormatCase
{
    Format format;
    wchar_t const* name;
    int tolerance; // JPEG is lossy
};

} // namespace

TEST_F(ImageTest, SavesEveryLosslessAndLossyFormatAndReloadsItsPixelsFromANonAsciiPath)
{
    auto const image = makeImage(8, 6, patternAt);
    for (auto const& c :
         {FormatCase{Format::bmp, L"b\u00E9.bmp", 0}, FormatCase{Format::png, L"p\u00E9.png", 0},
          FormatCase{Format::tiff, L"t\u00E9.tif", 0}, FormatCase{Format::jpeg, L"j\u00E9.jpg", 60}})
    {
        // The accented letter in the name has to survive the way through UTF-8 and back to the
        // file system.
        auto const path = pathOf(c.name);
        ASSERT_TRUE(image->boSave(path, c.format)) << path;
        PlatformImage loaded;
        ASSERT_TRUE(loaded.boLoad(path)) << path;
        EXPECT_EQ(loaded.sFileName(), path);
        EXPECT_EQ(loaded.iRawFormatGet(), c.format == Format::bmp ? Format::bmp : c.format);
        ASSERT_EQ(loaded.iWidth(), 8u);
        ASSERT_EQ(loaded.iHeight(), 6u);
        for (unsigned y = 0; y < 6; ++y)
            for (unsigned x = 0; x < 8; ++x)
                EXPECT_TRUE(isNear(pixelOf(loaded, x, y), patternAt(x, y), c.tolerance))
                    << path << " " << x << "," << y;

        std::vector<std::byte> bytes;
        ASSERT_TRUE(image->boSave(bytes, c.format));
        PlatformImage fromBytes;
        ASSERT_TRUE(fromBytes.boLoad(bytes));
        // Bytes have no path, so the image stays nameless, unlike the one loaded from the file.
        EXPECT_TRUE(fromBytes.sFileName().empty());
        EXPECT_TRUE(isNear(pixelOf(fromBytes, 7, 5), patternAt(7, 5), c.tolerance));
    }
}

TEST_F(ImageTest, GifOfAnIndexedBitmapRoundTrips)
{
    // A 256-colour strip: colours of the halftone palette survive exactly.
    auto const source = makeImage(30, 10, [](unsigned x, unsigned)
                                  { return x < 15 ? Colour(255, 0, 0) : Colour(0, 0, 255); });
    // GIF stores palette indices, so the strip is first turned into an indexed bitmap of the same
    // size.
    auto const indexed = source->pResizeCloneIconOptimized2(30, 10, false);
    ASSERT_TRUE(indexed && indexed->boLoaded());
    auto const path = pathOf(L"strip.gif");
    ASSERT_TRUE(indexed->boSave(path, Format::gif));
    PlatformImage loaded;
    ASSERT_TRUE(loaded.boLoad(path));
    EXPECT_EQ(loaded.iRawFormatGet(), Format::gif);
    EXPECT_EQ(pixelOf(loaded, 2, 2), Colour(255, 0, 0));
    // The colours meet at column 15, so columns 2 and 20 lie well inside the red and the blue
    // half.
    EXPECT_EQ(pixelOf(loaded, 20, 2), Colour(0, 0, 255));
}

TEST_F(ImageTest, GifOfA32BitBitmapAnswersTrueOnlyWhenTheFileLoads)
{
    auto const image = makeFilled(6, 6, Colour(0, 255, 0));
    auto const path = pathOf(L"full.gif");
    // Either outcome of the save is accepted, but it has to be truthful: after false the file must
    // not load, and after true it must load with the right colour.
    if (!image->boSave(path, Format::gif))
    {
        PlatformImage loaded;
        EXPECT_FALSE(loaded.boLoad(path));
        GTEST_SKIP() << "this GDI+ writes unreadable GIF bytes for a 32-bit bitmap; the save answered false";
    }
    PlatformImage loaded;
    ASSERT_TRUE(loaded.boLoad(path));
    EXPECT_EQ(pixelOf(loaded, 3, 3), Colour(0, 255, 0));
}

TEST_F(ImageTest, AFailedLoadLeavesTheImageEmptyAndNameless)
{
    auto const path = pathOf(L"first.png");
    ASSERT_TRUE(makeFilled(4, 4, Colour(1, 2, 3))->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    // The image already holds first.png at this point. A failed load drops that content too and
    // does not fall back to it.
    EXPECT_FALSE(image.boLoad(pathOf(L"missing.png")));
    EXPECT_FALSE(image.boLoaded());
    EXPECT_EQ(image.iType(), zuq::ImageInterface::Type::none);
    EXPECT_TRUE(image.sFileName().empty());
    EXPECT_EQ(image.iWidth(), 0u);
}

TEST_F(ImageTest, ReloadingFromItsOwnFileNameKeepsThePath)
{
    auto const path = pathOf(L"own.png");
    ASSERT_TRUE(makeFilled(4, 4, Colour(9, 8, 7))->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    // The argument may be the very string that the load replaces, so the path has to be taken over
    // before the old name is cleared.
    ASSERT_TRUE(image.boLoad(image.sFileName()));
    EXPECT_EQ(image.sFileName(), path);
    EXPECT_EQ(pixelOf(image, 1, 1), Colour(9, 8, 7));
}

TEST_F(ImageTest, AFailureRecordedEarlierFailsTheNextSaveOnce)
{
    auto const image = makeFilled(4, 4, Colour(5, 5, 5));
    Colour colour;
    // Reading outside the 4 x 4 image fails, and the image remembers the failure.
    EXPECT_FALSE(image->boPixelGet(100, 100, colour));
    // The save reports the remembered failure and thereby uses it up, so the same call succeeds on
    // the next line.
    EXPECT_FALSE(image->boSave(pathOf(L"a.png"), Format::png));
    EXPECT_TRUE(image->boSave(pathOf(L"b.png"), Format::png));
}

TEST_F(ImageTest, SaveAsChangesTheNameOnlyWhenAskedAndSuccessful)
{
    auto const image = makeFilled(4, 4, Colour(5, 5, 5));
    ASSERT_TRUE(image->boSaveAs(pathOf(L"kept.png"), Format::png, false));
    EXPECT_TRUE(image->sFileName().empty());
    // The name was to be changed this time, but the folder does not exist. A failed save must
    // leave the name as it was.
    EXPECT_FALSE(image->boSaveAs(pathOf(L"no folder\\x.png"), Format::png, true));
    EXPECT_TRUE(image->sFileName().empty());
    ASSERT_TRUE(image->boSaveAs(pathOf(L"named.png"), Format::png, true));
    EXPECT_EQ(image->sFileName(), pathOf(L"named.png"));
}

TEST_F(ImageTest, AnUnknownFormatAssertsAndSavesNothing)
{
    // One assert comes from saving to bytes and the other from saving to a path.
    expectAssert("Unknown format", 2);
    auto const image = makeFilled(4, 4, Colour(5, 5, 5));
    std::vector<std::byte> bytes;
    EXPECT_FALSE(image->boSave(bytes, Format::none));
    EXPECT_FALSE(image->boSave(pathOf(L"x.bin"), static_cast<Format>(9)));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(ImageTest, FetchingARawFileAppendsAndAnEmptyFileAppendsNothing)
{
    PlatformImage image;
    std::vector<std::byte> const content{std::byte{1}, std::byte{2}, std::byte{3}};
    ASSERT_TRUE(image.boSaveImageRawToFile(pathOf(L"raw.bin"), content));
    // The byte already in the buffer shows that fetching appends and does not replace.
    std::vector<std::byte> bytes{std::byte{9}};
    ASSERT_TRUE(image.boFetchImageRawFromFile(pathOf(L"raw.bin"), bytes));
    EXPECT_EQ(bytes, (std::vector<std::byte>{std::byte{9}, std::byte{1}, std::byte{2}, std::byte{3}}));
    ASSERT_TRUE(image.boSaveImageRawToFile(pathOf(L"empty.bin"), {}));
    // An empty file is a success that adds nothing, so the size stays at 1 + 3 = 4. A missing file
    // is a failure.
    EXPECT_TRUE(image.boFetchImageRawFromFile(pathOf(L"empty.bin"), bytes));
    EXPECT_EQ(bytes.size(), 4u);
    EXPECT_FALSE(image.boFetchImageRawFromFile(pathOf(L"missing.bin"), bytes));
    EXPECT_FALSE(image.boSaveImageRawToFile(pathOf(L"no folder\\raw.bin"), content));
}

TEST_F(ImageTest, BitmapsBecomeHbitmapsOnAnOpaqueBackgroundAndIcons)
{
    auto const image =
        makeImage(4, 4, [](unsigned x, unsigned) { return x < 2 ? Colour(255, 0, 0) : Colour(0, 0, 0, 0); });
    EXPECT_EQ(image->iRawFormatGet(), Format::png); // a memory bitmap with alpha
    HBITMAP bitmap = nullptr;
    // The background is applied as opaque although its alpha is 0: the transparent right half
    // comes out as plain blue.
    ASSERT_TRUE(image->boGetHBITMAP(bitmap, Colour(0, 0, 255, 0)));
    PlatformImage copy;
    ASSERT_TRUE(copy.boFromHBITMAP(bitmap, nullptr));
    // The caller owns the handle. It is deleted before the pixels are read, which also shows that
    // the copy does not depend on it.
    DeleteObject(bitmap);
    EXPECT_EQ(pixelOf(copy, 0, 0), Colour(255, 0, 0));
    EXPECT_EQ(pixelOf(copy, 3, 0), Colour(0, 0, 255));
    EXPECT_EQ(copy.iRawFormatGet(), Format::bmp);

    auto const icon = image->getIcon();
    ASSERT_TRUE(icon.has_value());
    PlatformImage empty;
    EXPECT_FALSE(empty.getIcon().has_value());
    EXPECT_FALSE(empty.boGetHBITMAP(bitmap, Colour()));
    // The icon is the caller's as well and has to be destroyed here.
    DestroyIcon(*icon);
}

TEST_F(ImageTest, ACopyClonesTheBitmapAndItsName)
{
    auto const path = pathOf(L"copy.png");
    ASSERT_TRUE(makeFilled(3, 3, Colour(40, 50, 60))->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    PlatformImage copy(image);
    // Freeing the source before the copy is read proves that the copy has a bitmap of its own.
    image.vFree();
    EXPECT_EQ(copy.sFileName(), path);
    EXPECT_EQ(pixelOf(copy, 2, 2), Colour(40, 50, 60));
    PlatformImage const empty;
    PlatformImage emptyCopy(empty); // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
    EXPECT_FALSE(emptyCopy.boLoaded());
}

TEST_F(ImageTest, TheFrontEndHoldsAPlatformImageAndAssertsWithoutOne)
{
    zuq::Image image;
    ASSERT_NE(PlatformImage::fromImage(image), nullptr);
    EXPECT_FALSE(image.boLoaded());
    // The bitmap is created through the platform image and seen through the front end, so both
    // refer to the same object.
    ASSERT_TRUE(PlatformImage::fromImage(image)->boCreateBitmap(7, 3));
    EXPECT_EQ(image.iWidth(), 7u);
    EXPECT_EQ(image.iHeight(), 3u);

    // One each for boLoaded, iWidth and iHeight, which still answer false or 0 after the assert.
    expectAssert("Image interface doesn't exist.", 3);
    expectAssert("Not a platform::windows::Image.");
    zuq::Image none{std::unique_ptr<zuq::ImageInterface>()};
    EXPECT_FALSE(none.boLoaded());
    EXPECT_EQ(none.iWidth(), 0u);
    EXPECT_EQ(none.iHeight(), 0u);
    EXPECT_EQ(PlatformImage::fromImage(none), nullptr);
}

TEST_F(ImageTest, IconsBitmapResourcesAndDibsLoadAsBitmaps)
{
    PlatformImage icon;
    // The system's application icon, as an OEM image of no module.
    ASSERT_TRUE(icon.boLoadIcon(nullptr, 32512, 24));
    EXPECT_EQ(icon.iWidth(), 24u);
    EXPECT_EQ(icon.iType(), zuq::ImageInterface::Type::bitmap);
    // With two sizes given, the first is the width and the second the height.
    ASSERT_TRUE(icon.boLoadIcon(nullptr, 32512, 16, 20));
    EXPECT_EQ(icon.iHeight(), 20u);
    // The program has no icon with this number. The failed load also discards the 16 x 20 icon
    // held until now.
    EXPECT_FALSE(icon.boLoadIcon(GetModuleHandleW(nullptr), 4711, 16));
    EXPECT_FALSE(icon.boLoaded());

    PlatformImage bitmap;
    EXPECT_FALSE(bitmap.boLoadBitmap(GetModuleHandleW(nullptr), 4711));
    constexpr int s_checkMark = 32760; // OBM_CHECK
    HMODULE const user32 = GetModuleHandleW(L"user32.dll");
    // The resource is looked up first, because user32 need not contain it. Without it these checks
    // are left out.
    if (FindResourceW(user32, MAKEINTRESOURCEW(s_checkMark), RT_BITMAP) != nullptr)
    {
        EXPECT_TRUE(bitmap.boLoadBitmap(user32, s_checkMark));
        EXPECT_GT(bitmap.iWidth(), 0u);
    }

    BITMAPINFO info{};
    // The positive height of 2 makes this DIB bottom-up, so the first two values form the lower
    // row.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::array<std::uint32_t, 4> bits{0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF}; // bottom row first
    PlatformImage dib;
    ASSERT_TRUE(dib.boFromDIB(&info, bits.data()));
    // The first value, 0x00FF0000, is the lower left pixel. The third, 0x000000FF, starts the
    // upper row and is read at (0, 0).
    EXPECT_EQ(pixelOf(dib, 0, 1), Colour(255, 0, 0));
    EXPECT_EQ(pixelOf(dib, 0, 0), Colour(0, 0, 255));
}
