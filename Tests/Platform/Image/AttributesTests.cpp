/*
 * Checks image attributes by the pixels that come out when an image is drawn with them. Each test
 * takes a fresh set whose interface has been created, changes it through that interface and draws
 * two coloured pixels onto black to compare the result with exact or nearly exact values. The
 * interface has to exist before a setter is called on it.
 */
#include "Platform/Image/ImageFixture.h"

#include "Platform/Windows/Image/ImageAttributes.h"
#include "Platform/Windows/Window/DeviceContext.h"

using namespace zuq::test;
using zuq::attr::Colour;

namespace
{

// Draws a 2 x 1 image of `left` and `right` at its size on a black canvas
// with the given attributes and answers the two drawn pixels.
std::pair<std::uint32_t, std::uint32_t> drawnWith(zuq::ImageAttributes const& attributes, Colour left,
                                                  Colour right)
{
    zuq::Image image(makeImage(2, 1, [&](unsigned x, unsigned) { return x == 0 ? left : right; }));
    // On black, a hidden pixel reads as 0 and a half transparent one as half its value.
    Canvas canvas(2, 1, RGB(0, 0, 0));
    zuq::platform::windows::DeviceContext dc(canvas.dc());
    zuq::ui::DrawImageParams params;
    params.image = &image;
    // The order is left, right, top, bottom, unlike a RECT: 0 to 2 across and 0 to 1 down.
    params.rectangle = {0, 2, 0, 1};
    params.attributes = attributes;
    EXPECT_TRUE(dc.drawImage(params));
    return {canvas.at(0, 0), canvas.at(1, 0)};
}

zuq::ImageAttributes made()
{
    zuq::ImageAttributes attributes;
    EXPECT_TRUE(attributes.boInterfaceCreate());
    return attributes;
}

} // namespace

TEST_F(ImageTest, FreshAttributesDrawUnchangedAndAColourKeyHidesExactlyItsColour)
{
    auto attributes = made();
    EXPECT_EQ(drawnWith(attributes, Colour(192, 192, 192), Colour(10, 20, 30)),
              std::pair(rgbValue(192, 192, 192), rgbValue(10, 20, 30)));
    // Equal bounds make the key a single colour, so 191 beside 192 stays visible.
    attributes.pImageAttributesInterface()->vTransparencySet(Colour(192, 192, 192), Colour(192, 192, 192));
    EXPECT_EQ(drawnWith(attributes, Colour(192, 192, 192), Colour(191, 192, 192)),
              std::pair(rgbValue(0, 0, 0), rgbValue(191, 192, 192)));
}

TEST_F(ImageTest, ALaterMatrixReplacesTheEarlierOne)
{
    auto attributes = made();
    attributes.pImageAttributesInterface()->vInvertSet();
    // Red turns into cyan here, which shows the matrix that the next call has to replace and not
    // add to.
    EXPECT_EQ(drawnWith(attributes, Colour(0, 0, 0), Colour(255, 0, 0)).second, rgbValue(0, 255, 255));
    attributes.pImageAttributesInterface()->vBlackAndWhiteSet();
    // Grey of the mean (GDI+ may round a third down by one).
    auto const [left, right] = drawnWith(attributes, Colour(30, 60, 90), Colour(255, 0, 0));
    for (auto const& [value, mean] : {std::pair(left, 60), std::pair(right, 85)})
    {
        EXPECT_EQ(value >> 16, (value >> 8) & 0xFF);
        EXPECT_EQ(value >> 16, value & 0xFF);
        EXPECT_NEAR(static_cast<int>(value & 0xFF), mean, 1);
    }
}

TEST_F(ImageTest, AlphaScalingHalvesAlphaAndRaisesBlueByHalfOfGreen)
{
    auto attributes = made();
    attributes.pImageAttributesInterface()->vAlphaScaleSet(1.0);
    EXPECT_EQ(drawnWith(attributes, Colour(0, 100, 0), Colour(0, 0, 0)).first, rgbValue(0, 100, 50));
    attributes.pImageAttributesInterface()->vAlphaScaleSet(0.5);
    // Green 200 raises blue to 100; at half alpha over black these become 100 and 50. The margin
    // of 2 allows for rounding.
    auto const half = drawnWith(attributes, Colour(0, 200, 0), Colour(0, 0, 0)).first;
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 100, 2);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 50, 2);
}

TEST_F(ImageTest, AClonedRecordKeepsDrawingWithoutLaterChanges)
{
    auto attributes = made();
    auto const clone = attributes; // clones the interface
    attributes.pImageAttributesInterface()->vBlueSet();
    // Red and green are halved and blue gains half: 100 gives 50, 50 and 150.
    EXPECT_EQ(drawnWith(attributes, Colour(100, 100, 100), Colour()).first, rgbValue(50, 50, 150));
    EXPECT_EQ(drawnWith(clone, Colour(100, 100, 100), Colour()).first, rgbValue(100, 100, 100));
    // The cloned original is a temporary that is gone after this line, so the clone has to stand
    // on its own.
    zuq::ImageAttributes emptyClone(made().pImageAttributesInterface()->pClone());
    EXPECT_EQ(drawnWith(emptyClone, Colour(7, 8, 9), Colour()).first, rgbValue(7, 8, 9));
}
