/*
 * Hands damaged files, impossible sizes, empty images and unwritable paths to the platform image
 * and checks that it refuses them in an orderly way. Damaged data goes through both load routes,
 * the byte buffer and the file, and a shared helper compares the answer of the load with the state
 * of the image afterwards. The remaining tests check false or null answers directly and then
 * confirm that the image is still empty or still usable.
 */
#include "Platform/Image/ImageFixture.h"

#include <random>

using namespace zuq::test;
using zuq::attr::Colour;

namespace
{

// A load either succeeds with a usable image or fails and leaves the image
// empty; it never crashes.
void expectConsistentLoad(PlatformImage& image, bool loaded, std::string const& what)
{
    // The return value and the state must agree: a load that answers true with no image behind it
    // fails here, and so does one that answers false but keeps an image.
    EXPECT_EQ(loaded, image.boLoaded()) << what;
    if (!loaded)
    {
        EXPECT_EQ(image.iWidth(), 0u) << what;
        EXPECT_TRUE(image.sFileName().empty()) << what;
        return;
    }
    // Decoding what is there must not crash either.
    std::vector<std::byte> pixels;
    // The answer is ignored on purpose, because a damaged file may load and still fail to decode.
    // Only getting back from the call counts.
    image.boPixelRawDataGet(pixels);
}

} // namespace

TEST_F(ImageTest, TruncatedEmptyAndDamagedFilesOfEveryFormatLoadOrFailCleanly)
{
    auto const source = makeImage(
        24, 16, [](unsigned x, unsigned y)
        { return Colour(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13), 77); });
    // GIF is saved from this indexed clone, since GDI+ may write an unreadable GIF for a 32-bit
    // bitmap and the save would then answer false.
    auto const indexed = source->pResizeCloneIconOptimized2(24, 16, false);
    // The fixed seed gives the same damage on each run, so a failing case number can be
    // reproduced.
    std::mt19937 random(1234);
    for (auto const format : {Format::bmp, Format::jpeg, Format::gif, Format::tiff, Format::png})
    {
        std::vector<std::byte> good;
        ASSERT_TRUE((format == Format::gif ? *indexed : *source).boSave(good, format))
            << static_cast<int>(format);
        // Cases 0 to 2 are no bytes, the first 8 bytes and the first half of the file. The flipped
        // copies that follow become cases 3 to 8.
        std::vector<std::vector<std::byte>> damaged{
            {},
            {good.begin(), good.begin() + 8},
            {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}};
        for (int round = 0; round < 6; ++round)
        {
            auto flipped = good;
            // The mask runs from 1 to 255 and is never zero, so each hit changes its byte. Two
            // hits may still land on the same byte.
            for (int i = 0; i < 12; ++i)
                flipped[random() % flipped.size()] ^=
                    std::byte{static_cast<unsigned char>(1 + random() % 255)};
            damaged.push_back(std::move(flipped));
        }
        for (std::size_t i = 0; i < damaged.size(); ++i)
        {
            auto const what =
                "format " + std::to_string(static_cast<int>(format)) + " case " + std::to_string(i);
            PlatformImage fromBytes;
            expectConsistentLoad(fromBytes, fromBytes.boLoad(damaged[i]), what + " bytes");
            // The same nine names are written again for each format. writeFile truncates, so a
            // short case cannot keep the tail of a longer file from the format before.
            auto const path = pathOf(L"damaged" + std::to_wstring(i) + L".img");
            writeFile(folder() / (L"damaged" + std::to_wstring(i) + L".img"), damaged[i]);
            PlatformImage fromFile;
            expectConsistentLoad(fromFile, fromFile.boLoad(path), what + " file");
        }
    }
}

TEST_F(ImageTest, ZeroAndHugeSizesAreRefused)
{
    PlatformImage image;
    EXPECT_FALSE(image.boCreateBitmap(0, 0));
    EXPECT_FALSE(image.boCreateBitmap(0, 10));
    // That would be 40,000,000,000 pixels, a count that no longer fits in 32 bits.
    EXPECT_FALSE(image.boCreateBitmap(200000, 200000));
    EXPECT_FALSE(image.boLoaded());
    ASSERT_TRUE(image.boCreateBitmap(2, 2));
    // A 2 x 2 image takes 2 * 2 * 4 = 16 bytes. Both 3 and 100 bytes are refused, so the length
    // has to match and not merely suffice.
    std::vector<std::byte> tooShort(3);
    EXPECT_FALSE(image.boPixelRawDataSet(tooShort));
    std::vector<std::byte> tooLong(100);
    EXPECT_FALSE(image.boPixelRawDataSet(tooLong));
    // The bitmap is not left locked: it can still be written.
    EXPECT_TRUE(image.boPixelSet(1, 1, Colour(1, 2, 3)));
}

TEST_F(ImageTest, EmptyImagesAnswerNeutrallyEverywhere)
{
    PlatformImage image;
    std::vector<std::byte> bytes;
    Colour colour;
    EXPECT_FALSE(image.boSave(bytes, Format::png));
    EXPECT_FALSE(image.boSave(pathOf(L"e.png"), Format::png));
    EXPECT_FALSE(image.boSaveMetafile(bytes));
    EXPECT_FALSE(image.boPixelGet(0, 0, colour));
    EXPECT_FALSE(image.boPixelSet(0, 0, colour));
    EXPECT_FALSE(image.boPixelRawDataGet(bytes));
    EXPECT_FALSE(image.boRectInImage(0, 0, 1, 1, false, 0, 0, 1, 1, 0));
    EXPECT_EQ(image.iRawFormatGet(), Format::none);
    // These three calls return nothing, so the check of boLoaded after them shows that none of
    // them brought a bitmap into being.
    image.replaceColour(Colour(), Colour(1, 1, 1));
    image.setColourTransparent(Colour());
    image.vFlip(zuq::ImageInterface::FlipType::halfTurn);
    EXPECT_FALSE(image.boLoaded());
    EXPECT_FALSE(image.boLoad(std::vector<std::byte>{}));
    // pClone has a message of its own, and the two resize calls account for the other one twice.
    expectAssert("Image::pClone: Only allowed to call this function on bitmaps");
    expectAssert("Only allowed to call this function on bitmaps", 2);
    EXPECT_EQ(image.pClone(0, 0, 1, 1, false), nullptr);
    EXPECT_EQ(image.pResizeClone(1, 1, false), nullptr);
    EXPECT_EQ(image.pResizeCloneIconOptimized(1, 1, false), nullptr);
}

TEST_F(ImageTest, AnUnwritableTargetFailsTheSave)
{
    auto const image = makeFilled(4, 4, Colour(5, 5, 5));
    // A folder of that name stands where the file should go.
    std::filesystem::create_directories(folder() / L"taken.png");
    // Saving through an encoder and writing raw bytes are separate routes to the disk, and each
    // has to report the failure.
    EXPECT_FALSE(image->boSave(pathOf(L"taken.png"), Format::png));
    EXPECT_FALSE(image->boSaveImageRawToFile(pathOf(L"taken.png"), {std::byte{1}}));
}

TEST_F(ImageTest, ABitmapHeaderClaimingMoreThanTheFileHoldsIsRefused)
{
    std::vector<std::byte> good;
    ASSERT_TRUE(makeFilled(8, 8, Colour(1, 2, 3))->boSave(good, Format::bmp));
    struct Case
    {
        std::size_t at; // a 32-bit field of the headers
        std::uint32_t value;
    };
    // Pixel offset, header size, width, height, colour count.
    for (auto const c : {Case{10, 0x7FFFFFF0}, Case{14, 0x7000}, Case{18, 0x100000}, Case{22, 0x100000},
                         Case{46, 0x40000000}})
    {
        auto damaged = good;
        // Writes the value with its low byte first, as the headers store it: 0x7000 at offset 14
        // becomes the bytes 00 70 00 00.
        for (std::size_t i = 0; i < 4; ++i)
            damaged[c.at + i] = std::byte{static_cast<unsigned char>(c.value >> (8 * i))};
        PlatformImage fromBytes;
        EXPECT_FALSE(fromBytes.boLoad(damaged)) << c.at;
        writeFile(folder() / L"bad.bmp", damaged);
        PlatformImage fromFile;
        EXPECT_FALSE(fromFile.boLoad(pathOf(L"bad.bmp"))) << c.at;
        EXPECT_FALSE(fromFile.boLoaded());
    }
    // The untouched bytes still load, so each refusal above is due to the one field that was
    // overwritten.
    PlatformImage image;
    EXPECT_TRUE(image.boLoad(good));
}
