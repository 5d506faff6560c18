/*
 * Draws an image onto the device context through the Gdiplus flat API. A draw first goes to the
 * override callback if one is set; otherwise the record's image is checked, and an aligned record
 * is turned into an unaligned one whose rectangle is the computed place of the image. Both kinds
 * then meet in boDrawImageNoAlignment, which chooses between the XOR draw and the direct draw. The
 * Gdiplus graphics made in drawImage is handed down the whole path, so that a clip set for
 * alignment still holds when the image is painted.
 */
#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"
#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DeviceContextPlacement.h"
#include "Platform/Windows/Image/ImageAttributes.h"

#include <typeinfo>

namespace zuq::platform::windows
{

using namespace drawing;

bool DeviceContext::drawImage(Params const& params) const
{
    return drawImage(params, nullptr);
}

bool DeviceContext::drawImage(Params const& params, void* printerDevice) const
{
    // The override comes before the load and type checks, so it also receives images that are not
    // loaded or not Gdiplus ones.
    if (m_imageDrawOverride)
    {
        if (params.image != nullptr)
            m_imageDrawOverride(*params.image, params.imageId);
        return true;
    }
    if (params.image == nullptr || !params.image->boLoaded())
        return false;
    if (dynamic_cast<Image const*>(params.image->pImageInterface()) == nullptr)
    {
        assert::fail("Not a Windows, i.e. Gdiplus, image.");
        return false;
    }
    if (params.alignmentOn && !params.keepAspectRatio)
        assert::fail("Must keep aspect ratio when using alignment.");
    auto graphics = graphicsOn(m_dc, printerDevice);
    if (!params.alignmentOn)
        return boDrawImageNoAlignment(graphics.get(), params, printerDevice, false);
    return boDrawAligned(graphics.get(), params, printerDevice);
}

bool DeviceContext::boDrawAligned(Gdiplus::GpGraphics* graphics, Params const& params,
                                  void* printerDevice) const
{
    // The size comes first because the position depends on it. With a rectangle of
    // (0,0)-(200,100), a 50 x 50 result, centre and middle alignment and no margin,
    // alignedPosition gives x = 75 and y = trunc(24.5) = 24, so the inner rectangle runs from
    // (75,24) to (125,74).
    auto const [w, h] =
        calculateImageWidthAndHeight(*params.image, params.rectangle, params.scaleToRectangle);
    auto const& r = params.rectangle;
    auto const extent = extentOf(r);
    // An image larger than the rectangle is cut off at its edges; an empty or inverted rectangle
    // gives a clip of zero size.
    if (graphics != nullptr)
        gdip::GdipSetClipRectI(graphics, r.left, r.top, extent.width, extent.height,
                               Gdiplus::CombineModeReplace);
    auto const at = alignedPosition(params, r, w, h);
    // Rotation and shear of the caller's record are not applied here.
    auto inner = innerRecord(params, {at.x, at.x + w, at.y, at.y + h});
    inner.horizontalAlignment = Params::alignCentre;
    inner.verticalAlignment = Params::alignMiddle;
    // Makes boDrawDirect take the size from the rectangle just computed instead of the image's own
    // pixel size.
    inner.scaleToRectangle = true;
    inner.keepAspectRatio = true;
    return boDrawImageNoAlignment(graphics, inner, printerDevice, false);
}

bool DeviceContext::boDrawImageNoAlignment(Gdiplus::GpGraphics* graphics, Params const& params,
                                           void* printerDevice, bool xorDraw) const
{
    // The image is tested before its interface, and both before the override below dereferences
    // the image.
    if (!assert::check(!params.alignmentOn, "Alignment must be done by calling function.") ||
        !assert::check(params.image != nullptr && params.image->pImageInterface() != nullptr,
                       "Image interface not set."))
        return false;
    // Needed here as well as in drawImage, because drawImageXor enters at this method directly.
    if (m_imageDrawOverride)
    {
        m_imageDrawOverride(*params.image, params.imageId);
        return true;
    }
    if (params.scaleToRectangle && params.rectangleNotGiven)
        assert::fail("Rectangle to scale according to isn't given.");
    // The XOR draw makes its own memory surface, so the given graphics is not passed on. It calls
    // this method again with xorDraw false to paint that surface.
    if (xorDraw)
    {
        assert::check(printerDevice == nullptr, "Doesn't make sense to draw XOR-ed to printed.");
        return boDrawXor(params);
    }
    return boDrawDirect(graphics, params, printerDevice);
}

bool DeviceContext::boDrawDirect(Gdiplus::GpGraphics* given, Params const& params, void* printerDevice) const
{
    auto const* image = dynamic_cast<Image const*>(params.image->pImageInterface());
    if (image == nullptr || image->gpImage() == nullptr)
        return false;
    // Declared at function level so that a graphics created below outlives the raw pointer used
    // for the rest of the draw.
    GdiplusGraphics own;
    auto* graphics = given;
    if (graphics == nullptr)
    {
        own = graphicsOn(m_dc, printerDevice);
        graphics = own.get();
    }
    if (graphics == nullptr)
        return false;
    auto const& r = params.rectangle;
    auto const extent = extentOf(r);
    auto const width =
        params.scaleToRectangle ? static_cast<float>(extent.width) : static_cast<float>(image->iWidth());
    auto const height =
        params.scaleToRectangle ? static_cast<float>(extent.height) : static_cast<float>(image->iHeight());
    // Coordinates and sizes are meant as device pixels; the default page unit would scale them on
    // a printer.
    gdip::GdipSetPageUnit(graphics, Gdiplus::UnitPixel);
    // Prepended, so the placement acts on the image first and a transform already on the graphics
    // acts after it.
    if (auto const matrix = placementMatrix(r, params.angle, params.shear))
        gdip::GdipMultiplyWorldTransform(graphics, matrix.get(), Gdiplus::MatrixOrderPrepend);

    // Other image types are drawn without interpolation mode or image attributes, which are set up
    // below for bitmaps only.
    if (image->iType() != ImageInterface::Type::bitmap)
        return gdip::GdipDrawImageRect(graphics, image->gpImage(), static_cast<float>(r.left),
                                       static_cast<float>(r.top), width, height) == Gdiplus::Ok;

    auto const mode = params.interpolationQuality != Params::normalQuality
                          ? Gdiplus::InterpolationModeHighQualityBicubic
                      : printerDevice != nullptr ? Gdiplus::InterpolationModeBicubic
                                                 : Gdiplus::InterpolationModeNearestNeighbor;
    gdip::GdipSetInterpolationMode(graphics, mode);
    auto const* attributes = params.imageAttributes().pImageAttributesInterface();
    if (!assert::check(attributes != nullptr, "Image attributes interface not set."))
        return false;
    // An exact type match, which a class derived from ImageAttributes would fail; it is what
    // permits the static_cast below. The null check has to come first, since typeid of a
    // dereferenced null pointer throws.
    if (!assert::check(typeid(*attributes) == typeid(ImageAttributes),
                       "params.imageAttributes().pImageAttributesInterface() is not a "
                       "zuq::platform::windows::ImageAttributes."))
        return false;
    auto const* gpAttributes = static_cast<ImageAttributes const*>(attributes)->gpImageAttributes();
    // The source is the whole bitmap, so any difference between its size and width x height
    // becomes scaling: a 64 x 32 bitmap scaled to a 128 x 64 rectangle doubles in both directions.
    return gdip::GdipDrawImageRectRect(
               graphics, image->gpImage(), static_cast<float>(r.left), static_cast<float>(r.top), width,
               height, 0.0f, 0.0f, static_cast<float>(image->iWidth()), static_cast<float>(image->iHeight()),
               Gdiplus::UnitPixel, gpAttributes, nullptr, nullptr) == Gdiplus::Ok;
}

} // namespace zuq::platform::windows
