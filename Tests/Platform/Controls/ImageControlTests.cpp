/*
 * Covers the two ways an image control shows a picture: a bitmap static that is handed a bitmap,
 * and an owner-drawn static that paints a copy. The first is judged by counting GDI objects, the
 * second by reading a pixel from the screen.
 */
#include "ControlsFixture.h"

#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"
#include "Ui/Controls/ImageControl.h"

namespace zuq::test
{
namespace
{

HBITMAP shownBitmap(HWND hwnd)
{
    // Only asks for the handle; the bitmap stays with the control.
    return reinterpret_cast<HBITMAP>(SendMessageW(hwnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

TEST_F(ControlsTest, APlainStaticShowsOneOwnedBitmap)
{
    auto control = createAttached<zuq::ui::ImageControl>(L"Static", SS_BITMAP, {10, 10, 60, 60});
    HWND const hwnd =
        zuq::platform::windows::WindowHandle::hWndFromHandle(control->getInterface().getWindowHandle());
    auto& images = *control->imageControlInterface();
    auto const blue = makeSolidImage(zuq::attr::Colour(0, 0, 255));
    EXPECT_FALSE(images.setImage(blue)) << "no result to rely on";
    ASSERT_NE(shownBitmap(hwnd), nullptr);
    // Counted with one bitmap already shown, so replacing it must keep the number and clearing
    // must lower it by one.
    int const before = countGdiObjects();
    for (int round = 0; round < 1000; ++round)
        images.setImage(blue);
    EXPECT_EQ(countGdiObjects(), before) << "each replaced bitmap is freed";
    images.clear();
    EXPECT_EQ(shownBitmap(hwnd), nullptr);
    EXPECT_EQ(countGdiObjects(), before - 1);
    // Brings the count back up by one, so that the detach has a bitmap to free.
    images.setImage(blue);
    control->detach(true); // the window and its bitmap go together
    EXPECT_EQ(countGdiObjects(), before - 1);
}

TEST_F(ControlsTest, AnOwnerDrawnStaticPaintsItsCopyOfTheImage)
{
    auto control = createAttached<zuq::ui::ImageControl>(L"Static", SS_OWNERDRAW, {10, 10, 60, 60});
    HWND const hwnd =
        zuq::platform::windows::WindowHandle::hWndFromHandle(control->getInterface().getWindowHandle());
    {
        auto const red = makeSolidImage(zuq::attr::Colour(255, 0, 0));
        control->imageControlInterface()->setImage(red);
    } // the control keeps its own copy
    // Forces the pending paint now, after the source image has gone out of scope.
    UpdateWindow(hwnd);
    EXPECT_EQ(pixelAt(hwnd, {30, 30}), RGB(255, 0, 0));
    zuq::Image unloaded;
    control->imageControlInterface()->setImage(unloaded);
    // The static paints no background of its own: the dialog erases it.
    RedrawWindow(parentWindow(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_NE(pixelAt(hwnd, {30, 30}), RGB(255, 0, 0)) << "an image that is not loaded shows nothing";
}

} // namespace
} // namespace zuq::test
