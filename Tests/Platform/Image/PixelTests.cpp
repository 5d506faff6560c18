/*
 * Checks pixel access, colour replacement, transparency, flips and the rectangle test on bitmaps
 * small enough to work out each expected pixel by hand. Images are built in memory, or saved as
 * PNG and loaded again where the file name or format matters. Each operation changes the image in
 * place, and the tests then read single pixels back.
 */
#include "Platform/Image/ImageFixture.h"

#include <numbers>

using namespace zuq::test;
using zuq::attr::Colour;
using FlipType = zuq::ImageInterface::FlipType;

TEST_F(ImageTest, PixelsAndRawBuffersRoundTripInBlueGreenRedAlphaOrder)
{
    PlatformImage image;
    ASSERT_TRUE(image.boCreateBitmap(3, 2));
    EXPECT_EQ(pixelOf(image, 0, 0), Colour(0, 0, 0, 0));
    ASSERT_TRUE(image.boPixelSet(2, 1, Colour(10, 20, 30, 40)));
    EXPECT_EQ(pixelOf(image, 2, 1), Colour(10, 20, 30, 40));
    std::vector<std::byte> bytes;
    ASSERT_TRUE(image.boPixelRawDataGet(bytes));
    ASSERT_EQ(bytes.size(), 3u * 2u * 4u);
    // Rows follow each other without padding: pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20,
    // the last four of 24.
    auto const* last = &bytes[std::size_t{1 * 3 + 2} * 4];
    EXPECT_EQ(last[0], std::byte{30});
    EXPECT_EQ(last[1], std::byte{20});
    EXPECT_EQ(last[2], std::byte{10});
    EXPECT_EQ(last[3], std::byte{40});
    // Byte 0 is blue and byte 3 alpha of pixel (0, 0); the two between stay 0, which gives
    // Colour(0, 0, 200, 255).
    bytes[0] = std::byte{200};
    bytes[3] = std::byte{255};
    ASSERT_TRUE(image.boPixelRawDataSet(bytes));
    EXPECT_EQ(pixelOf(image, 0, 0), Colour(0, 0, 200, 255));
    Colour colour;
    // Valid columns are 0 to 2, so x = 3 is refused.
    EXPECT_FALSE(image.boPixelGet(3, 0, colour));
}

TEST_F(ImageTest, ReplacingAColourThatIsNotThereKeepsAlphaAndName)
{
    auto const path = pathOf(L"keep.png");
    ASSERT_TRUE(makeFilled(4, 4, Colour(10, 20, 30, 128))->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    image.replaceColour(Colour(1, 1, 1), Colour(2, 2, 2));
    EXPECT_EQ(image.sFileName(), path);
    EXPECT_EQ(pixelOf(image, 0, 0).alpha(), 128);
}

TEST_F(ImageTest, ReplacingAColourRewritesItsPixelsAndDropsAlphaAndName)
{
    auto const path = pathOf(L"swap.png");
    ASSERT_TRUE(
        makeImage(4, 4, [](unsigned x, unsigned) { return x == 1 ? Colour(255, 0, 0) : Colour(0, 255, 0); })
            ->boSave(path, Format::png));
    PlatformImage image;
    ASSERT_TRUE(image.boLoad(path));
    // The alpha of 7 is ignored on both sides: red pixels saved without it still match, and the
    // new ones do not take it over.
    image.replaceColour(Colour(255, 0, 0, 7), Colour(0, 0, 255, 7));
    EXPECT_TRUE(image.sFileName().empty());
    EXPECT_EQ(pixelOf(image, 1, 3), Colour(0, 0, 255));
    EXPECT_EQ(pixelOf(image, 0, 3), Colour(0, 255, 0));
    EXPECT_EQ(image.iRawFormatGet(), Format::bmp);
}

TEST_F(ImageTest, MakingAColourTransparentAlsoCatchesTransparentPixelsOfThatColourWhenBlack)
{
    auto const image =
        makeImage(4, 1, [](unsigned x, unsigned)
                  { return x == 0   ? Colour(0, 0, 0)
                           : x == 1 ? Colour(0, 0, 0, 0)
                                    : Colour(9, 9, 9); });
    image->setColourTransparent(Colour(0, 0, 0));
    // A match becomes white with alpha 0, not black with alpha 0, whichever alpha it had before.
    EXPECT_EQ(pixelOf(*image, 0, 0), Colour(255, 255, 255, 0));
    EXPECT_EQ(pixelOf(*image, 1, 0), Colour(255, 255, 255, 0));
    EXPECT_EQ(pixelOf(*image, 2, 0), Colour(9, 9, 9));
}

TEST_F(ImageTest, FlipsMirrorAndTurnAndAnUnknownFlipDoesNothing)
{
    struct Case
    {
        int type;
        unsigned x, y; // where the marked corner (0, 0) ends up in a 3 x 2 image
    };
    // In a 3 x 2 image the far corner is (2, 1). Type 0 mirrors left to right, 1 top to bottom, 2
    // does both, and 3 is no known flip, so the mark stays at (0, 0).
    for (auto const c : {Case{0, 2, 0}, Case{1, 0, 1}, Case{2, 2, 1}, Case{3, 0, 0}})
    {
        auto image = makeImage(3, 2, [](unsigned x, unsigned y)
                               { return x == 0 && y == 0 ? Colour(255, 0, 0) : Colour(0, 0, 0); });
        image->vFlip(static_cast<FlipType>(c.type));
        EXPECT_EQ(pixelOf(*image, c.x, c.y), Colour(255, 0, 0)) << c.type;
    }
}

TEST_F(ImageTest, TheRectangleTestCoversOrHitsOpaquePixels)
{
    // The alphas are neither 0 nor 255: 0x10 has to count as empty and 0xF0 as opaque.
    auto const image =
        makeImage(10, 10, [](unsigned x, unsigned y)
                  { return x == 7 && y == 7 ? Colour(1, 1, 1, 0xF0) : Colour(0, 0, 0, 0x10); });
    // Placed at the origin, 10 x 10 units, no rotation; y of the drawing grows
    // upwards.
    EXPECT_FALSE(image->boRectInImage(2, -2, 5, -5, false, 0, 0, 10, 10, 0));
    // With false the rectangle must enclose the whole image: -1 to 11 surrounds 0 to 10, while 2
    // to 5 does not.
    EXPECT_TRUE(image->boRectInImage(-1, 1, 11, -11, false, 0, 0, 10, 10, 0));
    EXPECT_FALSE(image->boRectInImage(1, -1, 5, -5, true, 0, 0, 10, 10, 0));
    // With true it is enough to touch an opaque pixel: 6 to 9 holds the one at (7, 7), 1 to 5 does
    // not.
    EXPECT_TRUE(image->boRectInImage(6, -6, 9, -9, true, 0, 0, 10, 10, 0));
    // A quarter turn of the image moves the opaque pixel away from there.
    EXPECT_FALSE(image->boRectInImage(6, -6, 9, -9, true, 0, 0, 10, 10, std::numbers::pi / 2));
    EXPECT_THROW(image->boRectInImage(0, 0, 1, 1, true, 0, 0, 0, 10, 0), std::runtime_error);
}
