/*
 * Covers clones of an area, resized clones, and the conversion to an 8-bit indexed bitmap that
 * also cleans up icon strips. The sources are plain fills or colours computed from the position,
 * so sizes and pixels of the results follow by arithmetic. For indexed results indicesOf reads the
 * raw palette indices, while pixelOf gives the colour an index stands for.
 */
#include "Platform/Image/ImageFixture.h"

using namespace zuq::test;
using zuq::attr::Colour;

namespace
{

// The palette index of a pixel of an 8-bit indexed image.
std::vector<std::uint8_t> indicesOf(PlatformImage const& image)
{
    namespace gdip = Gdiplus::DllExports;
    auto* bitmap = image.gpBitmap();
    Gdiplus::BitmapData data{};
    Gdiplus::GpRect const whole(0, 0, static_cast<INT>(image.iWidth()), static_cast<INT>(image.iHeight()));
    std::vector<std::uint8_t> indices;
    // Locking in the indexed format itself hands out the indices without a conversion to colours.
    // On failure the vector stays empty, which the callers notice by its size.
    if (gdip::GdipBitmapLockBits(bitmap, &whole, Gdiplus::ImageLockModeRead, PixelFormat8bppIndexed, &data) !=
        Gdiplus::Ok)
        return indices;
    // Rows are stepped by Stride, not by width, because GDI+ pads them to four bytes: a row 15
    // pixels wide takes 16.
    for (unsigned y = 0; y < image.iHeight(); ++y)
        for (unsigned x = 0; x < image.iWidth(); ++x)
            indices.push_back(static_cast<std::uint8_t const*>(data.Scan0)[y * data.Stride + x]);
    gdip::GdipBitmapUnlockBits(bitmap, &data);
    return indices;
}

} // namespace

TEST_F(ImageTest, ClonesCopyAnAreaAndTheNameOnlyWhenAsked)
{
    auto const path = pathOf(L"area.png");
    ASSERT_TRUE(
        makeImage(6, 6, [](unsigned x, unsigned y)
                  { return Colour(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 0); })
            ->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    // The arguments are x, y, width, height. Red is x * 40 and green y * 40, so the clone's first
    // pixel, taken from (2, 3), must be (80, 120, 0).
    auto const named = image.pClone2(2, 3, 3, 2, true);
    ASSERT_TRUE(named && named->boLoaded());
    EXPECT_EQ(named->iWidth(), 3u);
    EXPECT_EQ(named->sFileName(), path);
    EXPECT_EQ(pixelOf(*named, 0, 0), Colour(80, 120, 0));
    auto const nameless = image.pClone(0, 0, 2, 2, false);
    ASSERT_TRUE(nameless && nameless->boLoaded());
    EXPECT_TRUE(nameless->sFileName().empty());
    // An area outside the bitmap gives an empty image and a failed save once.
    auto const outside = image.pClone2(5, 5, 4, 4, true);
    // 5 + 4 = 9 runs past the six pixels of a side. The result is an object without a bitmap, so a
    // caller has to ask boLoaded and not just test the pointer.
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(outside->boLoaded());
    EXPECT_FALSE(image.boSave(pathOf(L"after.png"), Format::png));
}

TEST_F(ImageTest, ResizingKeepsTheAspectRatioWhenAsked)
{
    struct Case
    {
        unsigned w, h, toW, toH;
        bool keep;
        unsigned wantW, wantH;
    };
    // Keeping the ratio takes the smaller scale: 100 x 50 into 40 x 40 gives min(0.4, 0.8) = 0.4,
    // hence 40 x 20. Without it the image is stretched to the full 40 x 40.
    for (auto const c : {Case{100, 50, 40, 40, true, 40, 20}, Case{50, 100, 40, 40, true, 20, 40},
                         Case{100, 50, 40, 40, false, 40, 40}})
    {
        auto const image = makeFilled(c.w, c.h, Colour(0, 128, 255));
        auto const resized = image->pResizeClone2(c.toW, c.toH, c.keep);
        ASSERT_TRUE(resized && resized->boLoaded());
        EXPECT_EQ(resized->iWidth(), c.wantW);
        EXPECT_EQ(resized->iHeight(), c.wantH);
        EXPECT_EQ(pixelOf(*resized, c.wantW / 2, c.wantH / 2), Colour(0, 128, 255));
        EXPECT_TRUE(resized->sFileName().empty());
    }
}

TEST_F(ImageTest, ResizingAnIndexedBitmapDrawsItRatherThanAnsweringABlankImage)
{
    // Asked for the same size, the icon-optimised clone serves here just to obtain an indexed
    // bitmap. GDI+ cannot draw onto such a format, so the resized copy needs another one.
    auto const indexed = makeFilled(20, 20, Colour(255, 0, 0))->pResizeCloneIconOptimized2(20, 20, false);
    ASSERT_TRUE(indexed && indexed->boLoaded());
    auto const resized = indexed->pResizeClone2(10, 10, false);
    ASSERT_TRUE(resized && resized->boLoaded());
    EXPECT_EQ(pixelOf(*resized, 5, 5), Colour(255, 0, 0));
}

TEST_F(ImageTest, TheIconStripCleanUpReplacesListedColoursAtIconEdgesAndTheLastRow)
{
    // Every pixel is grey 0x999999, listed for strips 200 wide.
    auto const strip =
        makeFilled(200, 20, Colour(0x99, 0x99, 0x99))->pResizeCloneIconOptimized2(200, 20, false);
    ASSERT_TRUE(strip && strip->boLoaded());
    auto const indices = indicesOf(*strip);
    ASSERT_EQ(indices.size(), 200u * 20u);
    // The first pixel keeps its grey and the last is always cleaned, so these two supply the
    // indices to compare with.
    auto const grey = indices[0];
    auto const background = indices[200 * 20 - 1];
    ASSERT_NE(grey, background);
    EXPECT_EQ(pixelOf(*strip, 199, 19), Colour(0xC0, 0xC0, 0xC0));
    for (unsigned y = 0; y + 1 < 20; ++y)
        for (unsigned x = 0; x < 200; ++x)
        {
            // Icons are 20 wide and their last two columns are cleaned: x = 18, 19, 38, 39 and so
            // on.
            bool const edge = x % 20 >= 18;
            EXPECT_EQ(indices[y * 200 + x], edge ? background : grey) << x << "," << y;
        }
    for (unsigned x = 0; x < 200; ++x)
        EXPECT_EQ(indices[19 * 200 + x], background) << x;
}

TEST_F(ImageTest, TheIconStripCleanUpOfOtherWidthsChangesOnlyTheLastPixel)
{
    // None of these widths is 200, so the grey is not replaced. Widths 15 and 9 also give rows
    // with padding bytes.
    for (unsigned const width : {100u, 15u, 9u})
    {
        auto const strip =
            makeFilled(width, 10, Colour(0x99, 0x99, 0x99))->pResizeCloneIconOptimized2(width, 10, false);
        ASSERT_TRUE(strip && strip->boLoaded()) << width;
        auto const indices = indicesOf(*strip);
        ASSERT_EQ(indices.size(), width * 10u);
        // Stops one short of the end: the last pixel is the one that changes.
        for (std::size_t i = 0; i + 1 < indices.size(); ++i)
            EXPECT_EQ(indices[i], indices[0]) << width << " " << i;
        EXPECT_EQ(pixelOf(*strip, width - 1, 9), Colour(0xC0, 0xC0, 0xC0)) << width;
    }
}
