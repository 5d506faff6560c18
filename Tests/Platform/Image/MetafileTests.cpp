/*
 * Records a metafile through an image's device context, then saves, reloads and draws it, and
 * checks how contexts lent by images are handed back. recordMetafile supplies the recorded image;
 * the tests compare its saved bytes with files in the fixture's folder, or its colours with pixels
 * of a canvas. A context has to be given back before its image is saved, read or freed, so scopes
 * end the loans early. The last test breaks that order on purpose.
 */
#include "Platform/Image/ImageFixture.h"

#include "Platform/Windows/Image/ImageDeviceContext.h"

using namespace zuq::test;
using zuq::attr::Colour;

namespace
{

// Records a metafile with one filled red rectangle over its left half.
std::unique_ptr<PlatformImage> recordMetafile()
{
    auto image = std::make_unique<PlatformImage>();
    HDC screen = GetDC(nullptr);
    EXPECT_TRUE(image->boCreateMetafile(screen, 0, 0, 40, 20, L"test"));
    ReleaseDC(nullptr, screen);
    {
        // The scope destroys the context before the image is returned, so no drawing is still open
        // when a caller saves the metafile.
        auto const dc = image->getDeviceContext();
        EXPECT_NE(dc->hdc(), nullptr);
        // Rectangles list left, right, top, bottom: x from 0 to 20 of 40 is the left half.
        dc->drawFilledRectangle(Colour(255, 0, 0), {0, 20, 0, 20});
    }
    return image;
}

} // namespace

TEST_F(ImageTest, ARecordedMetafileSavesItsStreamAndPlaysBack)
{
    auto const image = recordMetafile();
    EXPECT_EQ(image->iType(), zuq::ImageInterface::Type::metafile);
    EXPECT_EQ(image->iRawFormatGet(), Format::none);
    std::vector<std::byte> bytes{std::byte{42}};
    ASSERT_TRUE(image->boSaveMetafile(bytes));
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_NE(bytes[0], std::byte{42}); // replaced, not appended
    auto const path = pathOf(L"drawing.emf");
    ASSERT_TRUE(image->boSaveMetafile(path));
    // Saving to memory first must not use up the metafile: the file written afterwards holds the
    // same bytes.
    EXPECT_EQ(readFile(folder() / L"drawing.emf"), bytes);

    // Played into a canvas: red on the left half, the canvas' white on the right.
    zuq::Image front(std::make_unique<PlatformImage>());
    ASSERT_TRUE(PlatformImage::fromImage(front)->boLoad(path));
    Canvas canvas(40, 20);
    zuq::platform::windows::DeviceContext dc(canvas.dc());
    zuq::ui::DrawImageParams params;
    params.image = &front;
    params.rectangle = {0, 40, 0, 20};
    params.scaleToRectangle = true;
    ASSERT_TRUE(dc.drawImage(params));
    // x = 5 and x = 35 lie well away from the colour border at 20, so smoothing there cannot
    // disturb the check.
    EXPECT_EQ(canvas.at(5, 10), rgbValue(255, 0, 0));
    EXPECT_EQ(canvas.at(35, 10), rgbValue(255, 255, 255));
}

TEST_F(ImageTest, ALoadedMetafileSavesTheBytesOfItsFileInPlaceOfTheVectorsContent)
{
    auto const path = pathOf(L"source.emf");
    ASSERT_TRUE(recordMetafile()->boSaveMetafile(path));
    PlatformImage loaded;
    ASSERT_TRUE(loaded.boLoad(path));
    std::vector<std::byte> bytes(5, std::byte{1});
    ASSERT_TRUE(loaded.boSaveMetafile(bytes));
    EXPECT_EQ(bytes, readFile(folder() / L"source.emf"));

    PlatformImage fromBytes;
    ASSERT_TRUE(fromBytes.boLoad(bytes));
    EXPECT_EQ(fromBytes.iType(), zuq::ImageInterface::Type::metafile);
    // This metafile came from memory, not from a file, and refuses to save its bytes; so does a
    // bitmap on the next line.
    EXPECT_FALSE(fromBytes.boSaveMetafile(bytes));
    EXPECT_FALSE(makeFilled(2, 2, Colour())->boSaveMetafile(bytes));
}

TEST_F(ImageTest, AReleasedImageContextIsGivenBackOnceAndAnEmptyImageLendsNothing)
{
    zuq::Image front(makeFilled(10, 10, Colour(0, 0, 0)));
    auto* image = PlatformImage::fromImage(front);
    {
        auto dc = image->getDeviceContext();
        ASSERT_NE(dc->hdc(), nullptr);
        dc->drawFilledRectangle(Colour(0, 255, 0), {0, 5, 0, 10});
        // Gives the context back before the scope ends. The handle becomes null, and the
        // destructor then has nothing left to return.
        EXPECT_TRUE(dc->releaseImageContext(front));
        EXPECT_EQ(dc->hdc(), nullptr);
    }
    EXPECT_EQ(pixelOf(*image, 2, 2), Colour(0, 255, 0));
    EXPECT_EQ(pixelOf(*image, 7, 2), Colour(0, 0, 0));

    PlatformImage empty;
    HDC dc = nullptr;
    EXPECT_FALSE(empty.boGetHDC(dc));
    EXPECT_EQ(dc, nullptr);
    auto const context = empty.getDeviceContext();
    EXPECT_EQ(context->hdc(), nullptr);
}

TEST_F(ImageTest, MisusedDeviceContextsOfImagesAssertAndLoseNothing)
{
    auto const image = makeFilled(10, 10, Colour(0, 0, 0));
    HDC first = nullptr;
    ASSERT_TRUE(image->boGetHDC(first));
    expectAssert("m_pGraphics already created");
    HDC second = nullptr;
    // A second request while the first context is out asserts but still succeeds. The expected
    // message is announced before each offending call.
    ASSERT_TRUE(image->boGetHDC(second));
    expectAssert("ZuqImage::vDelete: m_pGraphics not released");
    image->vFree();
    EXPECT_FALSE(image->boLoaded());
    expectAssert("ZuqImage::boGetHDCToImage: m_pGraphics not created");
    EXPECT_FALSE(image->boReleaseHDC(second));

    zuq::Image front(makeFilled(4, 4, Colour()));
    Canvas canvas(4, 4);
    zuq::platform::windows::DeviceContext borrowed(canvas.dc());
    expectAssert("ZuqImage::boGetHDCToImage: m_pGraphics not created");
    // This context wraps the canvas' handle and was not lent by the image, so the release fails
    // and the handle stays in place.
    EXPECT_FALSE(borrowed.releaseImageContext(front));
    EXPECT_EQ(borrowed.hdc(), canvas.dc());
}
