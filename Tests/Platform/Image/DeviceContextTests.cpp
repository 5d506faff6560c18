/*
 * Draws through the platform device context onto a Canvas and reads the pixels back, either one by
 * one or as the smallest area that changed. Rectangles are written as left, right, top, bottom,
 * with right and bottom exclusive when they describe a changed area. Two small helpers build the
 * usual image and draw parameters, and two foreign classes implement the interfaces without being
 * platform types, to provoke the refusals. Asserts that a call should raise are announced before
 * that call.
 */
#include "Platform/Image/ImageFixture.h"

#include "Platform/Windows/Image/ImageAttributes.h"
#include "Core/Unit/SiUnit.h"
#include "Platform/Windows/Image/ImageCreation.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include <numbers>

using namespace zuq::test;
using zuq::attr::Colour;
using zuq::platform::windows::DeviceContext;
using zuq::ui::DrawImageParams;
using Rect = zuq::ui::Rectangle;

namespace
{

// Matches the default fill of a Canvas, so changedArea(s_white) covers just what a test has drawn.
constexpr std::uint32_t s_white = rgbValue(255, 255, 255);

// Keeps the address of the image, so the image must outlive the parameters. The attributes get
// their interface here because a bitmap draw without one asserts and answers false.
DrawImageParams paramsFor(zuq::Image const& image, Rect rectangle)
{
    DrawImageParams params;
    params.image = &image;
    params.rectangle = rectangle;
    params.attributes.boInterfaceCreate();
    return params;
}

// The default blue differs from the white canvas, so each pixel drawn with it counts as changed.
zuq::Image solid(unsigned width, unsigned height, Colour colour = Colour(0, 0, 255))
{
    return zuq::Image(makeFilled(width, height, colour));
}

// Satisfies the attributes interface without being the platform's class. A clone is a
// ForeignAttributes too, so cloning does not turn it into something the bitmap draw would accept.
class ForeignAttributes : public zuq::ImageAttributesInterface
{
public:
    void vTransparencySet(Colour const&, Colour const&) override {}
    void vBlackAndWhiteSet() override {}
    void vBlueSet() override {}
    void vInvertSet() override {}
    void vAlphaScaleSet(double) override {}
    std::unique_ptr<zuq::ImageAttributesInterface> pClone() const override
    {
        return std::make_unique<ForeignAttributes>();
    }
};

// A device context that has no HDC behind it, for checking that hDCFromContext tells it from the
// platform's own.
class ForeignContext : public zuq::ui::DeviceContext
{
public:
    void drawOutlinedRectangle(Colour const&, Rect const&) const override {}
    void drawFilledRectangle(Colour const&, Rect const&) const override {}
    bool drawImage(DrawImageParams const&) const override { return false; }
    bool drawImageXor(DrawImageParams const&) const override { return false; }
    bool drawImageCentered(zuq::Image const&, Rect const&, Colour const&) const override { return false; }
    bool releaseImageContext(zuq::Image&) override { return false; }
    void drawCheckBox(zuq::ui::CheckState, Rect const&, zuq::ui::CheckBoxAlignment) const override {}
    void drawComboBoxDropButton(Rect const&, bool) const override {}
};

} // namespace

TEST_F(ImageTest, RectanglesAreOutlinedAndFilledWithoutTheirRightAndBottomEdges)
{
    Canvas canvas(20, 20);
    DeviceContext dc(canvas.dc());
    // Fills columns 2 to 7 and rows 3 to 8. The alpha of 0 in the colour does not keep the fill
    // from being painted.
    dc.drawFilledRectangle(Colour(255, 0, 0, 0), {2, 8, 3, 9});
    EXPECT_EQ(canvas.changedArea(s_white), (Rect{2, 8, 3, 9}));
    EXPECT_EQ(canvas.at(2, 3), rgbValue(255, 0, 0));
    dc.drawOutlinedRectangle(Colour(0, 255, 0), {10, 15, 10, 15});
    // Unlike the fill, the outline reaches the pixel at its right and bottom coordinates: (15, 15)
    // is painted for {10, 15, 10, 15}. The inside, such as (12, 12), stays white.
    EXPECT_EQ(canvas.at(15, 15), rgbValue(0, 255, 0));
    EXPECT_EQ(canvas.at(10, 12), rgbValue(0, 255, 0));
    EXPECT_EQ(canvas.at(12, 12), s_white);
}

TEST_F(ImageTest, AnImageDrawOverrideReportsAndDrawsNothingEvenForAnUnloadedImage)
{
    Canvas canvas(10, 10);
    DeviceContext dc(canvas.dc());
    std::vector<zuq::Image const*> reported;
    // The override takes the place of the drawing. Both draws therefore answer true although the
    // image holds nothing, which a draw without an override refuses.
    dc.setImageDrawOverride([&](zuq::Image const& image, zuq::Guid const&) { reported.push_back(&image); });
    zuq::Image unloaded;
    auto const params = paramsFor(unloaded, {0, 10, 0, 10});
    EXPECT_TRUE(dc.drawImage(params));
    EXPECT_TRUE(dc.drawImageXor(params));
    // The same address appears twice, once for the plain draw and once for the XOR draw.
    EXPECT_EQ(reported, (std::vector<zuq::Image const*>{&unloaded, &unloaded}));
    EXPECT_EQ(canvas.changedArea(s_white), Rect{});
}

TEST_F(ImageTest, AlignmentPlacesTheImageInsideTheRectangle)
{
    struct Case
    {
        // Going by the expected areas, horizontal 0, 1 and 2 mean left, centred and right, while
        // vertical 0, 1 and 2 mean bottom, centred and top.
        unsigned width, height, horizontal, vertical;
        // Moves the image inwards from the side it is aligned to. With margin 3 on the left it
        // starts at 10 + 3 = 13, and with margin 1 on the right it ends at 20 - 1 = 19.
        int margin;
        // Vertical centring subtracts half a pixel and truncates. A height of 6 in 10 gives 30 +
        // trunc(2 - 0.5) = 31, and a height of 5 gives 30 + trunc(2.5 - 0.5) = 32.
        Rect want;
    };
    // Rect {10, 20, 30, 40}: 10 x 10 pixels at (10, 30).
    for (auto const c : {Case{6, 6, 1, 1, 0, {12, 18, 31, 37}}, Case{5, 5, 1, 1, 0, {12, 17, 32, 37}},
                         Case{4, 4, 0, 2, 3, {13, 17, 30, 34}}, Case{4, 4, 2, 0, 1, {15, 19, 36, 40}}})
    {
        auto const image = solid(c.width, c.height);
        // Each case gets a new canvas, because changedArea would otherwise include what the case
        // before has drawn.
        Canvas canvas(60, 60);
        DeviceContext dc(canvas.dc());
        auto params = paramsFor(image, {10, 20, 30, 40});
        params.alignmentOn = true;
        params.keepAspectRatio = true;
        params.horizontalAlignment = c.horizontal;
        params.verticalAlignment = c.vertical;
        params.horizontalMargin = c.margin;
        params.angle = 1.0; // ignored by the aligned draw
        ASSERT_TRUE(dc.drawImage(params));
        EXPECT_EQ(canvas.changedArea(s_white), c.want) << c.width << " " << c.horizontal << c.vertical;
    }
}

TEST_F(ImageTest, AnEmptyRectangleHidesAnAlignedImageAndScalesOneToNothing)
{
    auto const image = solid(4, 4);
    Canvas canvas(30, 30);
    DeviceContext dc(canvas.dc());
    // The right edge 10 lies to the left of the left edge 20, which makes the width -10. Neither
    // the aligned nor the scaled draw may paint anything for it.
    auto params = paramsFor(image, {20, 10, 5, 15});
    params.alignmentOn = true;
    params.keepAspectRatio = true;
    dc.drawImage(params);
    params.alignmentOn = false;
    params.scaleToRectangle = true;
    dc.drawImage(params);
    EXPECT_EQ(canvas.changedArea(s_white), Rect{});
}

TEST_F(ImageTest, AnUnalignedDrawScalesShearsAndRotatesAboutTheTopLeftCorner)
{
    auto const image = solid(10, 4);
    Canvas canvas(60, 60);
    DeviceContext dc(canvas.dc());
    // The 10 x 4 image goes into 20 x 8 pixels, so it is doubled in both directions.
    auto params = paramsFor(image, {30, 50, 30, 38});
    params.scaleToRectangle = true;
    ASSERT_TRUE(dc.drawImage(params));
    auto const scaled = canvas.changedArea(s_white);
    EXPECT_EQ(scaled.left, 30);
    EXPECT_EQ(scaled.top, 30);
    // Nearest-neighbour sampling may leave the far edge's half pixel out.
    EXPECT_NEAR(scaled.right, 50, 1);
    EXPECT_NEAR(scaled.bottom, 38, 1);

    // At its own size, turned a quarter (counter-clockwise on the screen).
    Canvas turned(60, 60);
    // The turned image goes onto a canvas of its own, so that the scaled one does not widen the
    // measured area.
    DeviceContext turnedDc(turned.dc());
    params.scaleToRectangle = false;
    params.rectangle = {30, 40, 30, 34};
    params.angle = std::numbers::pi / 2;
    ASSERT_TRUE(turnedDc.drawImage(params));
    Gdiplus::RectF bounds;
    // Calculates the bounds of the turned rectangle without drawing. Comparing them with the
    // painted area ties the calculation to what drawImage really does, within one pixel.
    DeviceContext::vSmallestRectCalc(bounds, params.rectangle, params.angle, 0);
    auto const area = turned.changedArea(s_white);
    EXPECT_NEAR(area.left, bounds.X, 1);
    EXPECT_NEAR(area.top, bounds.Y, 1);
    EXPECT_NEAR(area.right - area.left, bounds.Width, 1);
    EXPECT_NEAR(area.bottom - area.top, bounds.Height, 1);
    EXPECT_NEAR(bounds.Width, 4, 0.01);
    EXPECT_NEAR(bounds.Height, 10, 0.01);
    // The corner (30, 30) stays where it is and the width of 10 turns upwards, so the bounds start
    // at y = 30 - 10 = 20 and measure 4 x 10.
    EXPECT_NEAR(bounds.Y, 20, 0.01);

    Gdiplus::RectF sheared;
    // Shear acts as a factor on the height and not as an angle: 10 + 1.0 * 10 gives a width of 20.
    DeviceContext::vSmallestRectCalc(sheared, {0, 10, 0, 10}, 0, 1.0);
    EXPECT_NEAR(sheared.Width, 20, 0.01);
}

TEST_F(ImageTest, ForeignAttributesStopABitmapButNotAMetafile)
{
    auto const image = solid(4, 4);
    Canvas canvas(10, 10);
    DeviceContext dc(canvas.dc());
    auto params = paramsFor(image, {0, 4, 0, 4});
    params.attributes = zuq::ImageAttributes(std::make_unique<ForeignAttributes>());
    expectAssert("params.imageAttributes().pImageAttributesInterface() is not a "
                 "zuq::platform::windows::ImageAttributes.");
    EXPECT_FALSE(dc.drawImage(params));
    EXPECT_EQ(canvas.changedArea(s_white), Rect{});

    // Attributes without any interface are a second case with a message of its own. They are
    // refused as well.
    params.attributes = zuq::ImageAttributes();
    expectAssert("Image attributes interface not set.");
    EXPECT_FALSE(dc.drawImage(params));

    auto metafile = std::make_unique<PlatformImage>();
    // The screen's DC is needed only while the metafile is created, so it is released before
    // anything is recorded.
    HDC screen = GetDC(nullptr);
    ASSERT_TRUE(metafile->boCreateMetafile(screen, 0, 0, 4, 4, L"m"));
    ReleaseDC(nullptr, screen);
    // Records the rectangle in the metafile. The draw further down plays it back onto the canvas.
    metafile->getDeviceContext()->drawFilledRectangle(Colour(0, 0, 0), {0, 4, 0, 4});
    zuq::Image front(std::move(metafile));
    auto metaParams = paramsFor(front, {0, 4, 0, 4});
    metaParams.attributes = zuq::ImageAttributes(std::make_unique<ForeignAttributes>());
    metaParams.scaleToRectangle = true;
    // A metafile is drawn in spite of the foreign attributes that stopped the bitmap above, and no
    // assert is announced for it.
    EXPECT_TRUE(dc.drawImage(metaParams));
    EXPECT_NE(canvas.changedArea(s_white), Rect{});
}

TEST_F(ImageTest, DrawingXorTwiceRestoresTheDestination)
{
    auto const image = zuq::Image(
        makeImage(6, 6, [](unsigned x, unsigned) { return x < 3 ? Colour(255, 0, 0) : Colour(0, 0, 0, 0); }));
    // The three channels of the fill differ, so an XOR applied to the wrong channel would give
    // another colour.
    Canvas canvas(20, 20, RGB(10, 200, 30));
    auto const before = canvas.pixels();
    DeviceContext dc(canvas.dc());
    auto const params = paramsFor(image, {4, 10, 4, 10});
    ASSERT_TRUE(dc.drawImageXor(params));
    // Canvas pixel (5, 5) is image pixel (1, 1), which is red: 10 ^ 255 = 245, while green and
    // blue stay at 200 and 30.
    EXPECT_EQ(canvas.at(5, 5), rgbValue(10, 200, 30) ^ rgbValue(255, 0, 0));
    EXPECT_EQ(canvas.at(8, 5), rgbValue(10, 200, 30)); // transparent part: unchanged
    // Applying the same value a second time cancels the first, since a ^ b ^ b equals a. The whole
    // canvas is compared, so stray pixels outside the image would show too.
    ASSERT_TRUE(dc.drawImageXor(params));
    EXPECT_EQ(canvas.pixels(), before);

    auto aligned = params;
    aligned.alignmentOn = true;
    expectAssert("XOR draw doesn't support alignment");
    EXPECT_FALSE(dc.drawImageXor(aligned));
}

TEST_F(ImageTest, ACentredImageLiesOnItsPatchForARectangleAwayFromTheOrigin)
{
    auto const image = zuq::Image(
        makeImage(4, 4, [](unsigned x, unsigned) { return x < 2 ? Colour(0, 0, 255) : Colour(0, 0, 0, 0); }));
    Canvas canvas(60, 60);
    DeviceContext dc(canvas.dc());
    // The colour is painted only as a patch of the image's own 4 x 4 size and does not fill the 10
    // x 10 rectangle.
    ASSERT_TRUE(dc.drawImageCentered(image, {30, 40, 20, 30}, Colour(0, 255, 0)));
    // Centred: x = 30 + 3, y = 20 + trunc(3 - 0.5) = 22.
    EXPECT_EQ(canvas.changedArea(s_white), (Rect{33, 37, 22, 26}));
    EXPECT_EQ(canvas.at(33, 22), rgbValue(0, 0, 255));
    // Canvas pixel (36, 25) is image pixel (3, 3). It is transparent, so the green of the patch
    // shows through.
    EXPECT_EQ(canvas.at(36, 25), rgbValue(0, 255, 0));
}

TEST_F(ImageTest, ForeignContextsAndImagesAreRefused)
{
    ForeignContext foreign;
    expectAssert("Not a platform::windows::DeviceContext.");
    // A context of another class gives an assert and a null handle. The platform's own context
    // hands back the very HDC it was made with.
    EXPECT_EQ(DeviceContext::hDCFromContext(foreign), nullptr);
    Canvas canvas(4, 4);
    DeviceContext dc(canvas.dc());
    EXPECT_EQ(DeviceContext::hDCFromContext(dc), canvas.dc());

    struct OtherImage : PlatformImage
    {
    };
    zuq::Image unloaded;
    // With no draw override set, an image that holds nothing cannot be drawn and the answer is
    // false.
    EXPECT_FALSE(dc.drawImage(paramsFor(unloaded, {0, 4, 0, 4})));
}

TEST_F(ImageTest, AWindowsDeviceContextIsReleasedAndTheScreensToo)
{
    HWND const window = hostWindow();
    // Both contexts are destroyed at the end of the lambda, so one call is a full round of getting
    // and releasing them.
    auto const round = [&]
    {
        DeviceContext own(window);
        EXPECT_NE(own.hdc(), nullptr);
        // The cast selects the constructor that takes a window rather than the one that takes an
        // HDC. A null window stands for the screen.
        DeviceContext screen(static_cast<HWND>(nullptr));
        EXPECT_NE(screen.hdc(), nullptr);
    };
    // The first DCs of a window come from a cache that then stays.
    round();
    auto const before = countGdiObjects();
    // Repeating makes a leak plain: a single GDI object left behind in each round would raise the
    // count by 20.
    for (int i = 0; i < 20; ++i)
        round();
    EXPECT_EQ(countGdiObjects(), before);
}

TEST_F(ImageTest, CheckBoxesAreDrawnInTheirBoxAndKeepTheTextColour)
{
    struct Case
    {
        zuq::ui::CheckState state;
        zuq::ui::CheckBoxAlignment alignment;
        // False for the state that asserts and must leave the canvas untouched.
        bool drawn;
    };
    for (auto const c : {Case{zuq::ui::CheckState::checked, zuq::ui::CheckBoxAlignment::left, true},
                         Case{zuq::ui::CheckState::unchecked, zuq::ui::CheckBoxAlignment::right, true},
                         Case{zuq::ui::CheckState::checked, zuq::ui::CheckBoxAlignment::centre, true},
                         Case{zuq::ui::CheckState::indeterminate, zuq::ui::CheckBoxAlignment::left, false}})
    {
        Canvas canvas(60, 20);
        // A text colour unlike the default shows whether drawing changes the DC's colour without
        // putting it back.
        SetTextColor(canvas.dc(), RGB(1, 2, 3));
        DeviceContext dc(canvas.dc());
        if (!c.drawn)
            expectAssert("indeterminate state not yet supported.");
        Rect const item{0, 60, 2, 18};
        dc.drawCheckBox(c.state, item, c.alignment);
        EXPECT_EQ(GetTextColor(canvas.dc()), RGB(1, 2, 3));
        // The box comes from the helper itself, so the checks below bind the drawing to that box
        // but say nothing about whether the box is well placed.
        auto const box =
            zuq::ui::DeviceContext::getCheckBoxRectangleFromAlignmentAndItemRectangle(c.alignment, item);
        auto const area = canvas.changedArea(s_white);
        if (!c.drawn)
        {
            EXPECT_EQ(area, Rect{});
            continue;
        }
        EXPECT_NE(area, Rect{});
        // The area is tested against limits and not for equality, as the look of a check box need
        // not fill its box to the edge.
        EXPECT_GE(area.left, box.left);
        EXPECT_LE(area.right, box.right);
        EXPECT_GE(area.top, box.top);
        EXPECT_LE(area.bottom, box.bottom);
    }
}

TEST_F(ImageTest, TheComboDropButtonDrawsInItsRectangleEnabledOrNot)
{
    // Keeps the whole canvas for each state. Size and rectangle are the same both times, so any
    // difference comes from the enabled flag.
    std::vector<std::vector<std::uint32_t>> looks;
    for (bool const enabled : {true, false})
    {
        Canvas canvas(40, 30);
        DeviceContext dc(canvas.dc());
        dc.drawComboBoxDropButton({10, 30, 5, 25}, enabled);
        auto const area = canvas.changedArea(s_white);
        EXPECT_NE(area, Rect{});
        EXPECT_GE(area.left, 10);
        EXPECT_LE(area.right, 30);
        EXPECT_GE(area.top, 5);
        EXPECT_LE(area.bottom, 25);
        looks.push_back(canvas.pixels());
    }
    EXPECT_NE(looks[0], looks[1]); // a disabled button looks different
}

TEST_F(ImageTest, TheAngleUnitIsRegisteredOnFirstUseWithRadiansAsItsSiUnit)
{
    Canvas canvas(10, 10);
    DeviceContext dc(canvas.dc());
    auto const image = solid(2, 2);
    auto params = paramsFor(image, {2, 4, 2, 4});
    params.angle = 0.5;
    // The draw comes before the registry is asked, so the angle kind has to be known by the time a
    // draw with an angle has returned.
    ASSERT_TRUE(dc.drawImage(params));
    ASSERT_TRUE(zuq::unit::Registry::isRegistered(zuq::unit::s_angleKind));
    auto const* radian = zuq::unit::SiUnit<zuq::unit::s_radian, zuq::unit::Angle>::get();
    ASSERT_NE(radian, nullptr);
    EXPECT_TRUE(radian->isSi);
    auto const* degree = zuq::unit::Registry::findUnit(zuq::unit::s_angleKind, zuq::unit::s_degree);
    ASSERT_NE(degree, nullptr);
    // fromSi converts from radians into the unit, so pi becomes 180 degrees.
    EXPECT_NEAR(degree->fromSi(std::numbers::pi), 180.0, 1e-9);
    // No unit has the number 99, and asking for it throws a string literal. The inner parentheses
    // keep the comma of the template arguments from splitting the macro's arguments.
    EXPECT_THROW((zuq::unit::SiUnit<99, zuq::unit::Angle>::get()), char const*);
}

TEST_F(ImageTest, APixelCheckOfAMetafileAlwaysHitsAndFlippingItIsLeftToGdiplus)
{
    auto metafile = std::make_unique<PlatformImage>();
    HDC screen = GetDC(nullptr);
    ASSERT_TRUE(metafile->boCreateMetafile(screen, 0, 0, 8, 8, L"m"));
    ReleaseDC(nullptr, screen);
    // Only the left half, columns 0 to 3, is black. That makes a left-right flip visible.
    metafile->getDeviceContext()->drawFilledRectangle(Colour(0, 0, 0), {0, 4, 0, 8});
    EXPECT_TRUE(metafile->boRectInImage(1, -1, 2, -2, true, 0, 0, 8, 8, 0));
    metafile->vFlip(zuq::ImageInterface::FlipType::mirrorLeftRight);
    EXPECT_TRUE(metafile->boLoaded());
    zuq::Image front(std::move(metafile));
    Canvas canvas(8, 8);
    DeviceContext dc(canvas.dc());
    auto params = paramsFor(front, {0, 8, 0, 8});
    params.scaleToRectangle = true;
    ASSERT_TRUE(dc.drawImage(params));
    // Black still at column 1 means that the flip had no effect on the metafile. That depends on
    // GDI+, so the test is skipped and not failed.
    if (canvas.at(1, 4) == rgbValue(0, 0, 0))
        GTEST_SKIP() << "this GDI+ does not flip metafiles";
    // After the flip the black half covers columns 4 to 7, which leaves column 1 white.
    EXPECT_EQ(canvas.at(6, 4), rgbValue(0, 0, 0));
    EXPECT_EQ(canvas.at(1, 4), s_white);
}

TEST_F(ImageTest, TheFactoryInstallsImageCreationAndLendsDeviceContextsOfImagesAndWindows)
{
    {
        zuq::platform::windows::WindowInterfaceFactory factory;
        // Without a program instance the factory cannot register its
        // two window classes, and says so for each.
        expectAssert("hInstance == 0.", 2);
        // Installs the creation functions in spite of the asserts, so the image made next holds a
        // platform image.
        factory.vSystemStart();
        zuq::Image image;
        ASSERT_NE(PlatformImage::fromImage(image), nullptr);
        ASSERT_TRUE(PlatformImage::fromImage(image)->boCreateBitmap(4, 4));
        auto dc = factory.pDeviceContextFromImage(image);
        ASSERT_NE(dc, nullptr);
        dc->drawFilledRectangle(Colour(0, 200, 0), {0, 4, 0, 4});
        // The context is given up before the pixel is read, so that drawing into the bitmap has
        // ended by then.
        dc.reset();
        EXPECT_EQ(pixelOf(*PlatformImage::fromImage(image), 2, 2), Colour(0, 200, 0));
        // An image without an interface has no bitmap to draw on, and the factory answers null.
        zuq::Image foreign{std::unique_ptr<zuq::ImageInterface>()};
        EXPECT_EQ(factory.pDeviceContextFromImage(foreign), nullptr);

        auto const windowDc = zuq::platform::windows::WindowHandle(hostWindow()).getDeviceContext();
        ASSERT_NE(windowDc, nullptr);
        EXPECT_NE(DeviceContext::hDCFromContext(*windowDc), nullptr);
        // Removes the creation functions again. An image constructed after this has no interface,
        // as the check below the block shows.
        factory.vSystemStop();
    }
    zuq::Image afterStop;
    EXPECT_EQ(afterStop.pImageInterface(), nullptr);
    zuq::platform::windows::installImageCreationFunctions(); // as the program's fixture had it
}
