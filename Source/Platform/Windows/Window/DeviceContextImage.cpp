#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"
#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Image/ImageAttributes.h"
#include "Platform/Windows/Window/AngleFactor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace zuq::platform::windows
{
namespace
{

using Params = ui::DrawImageParams;

// The XOR draw's memory bitmap starts black; its background colour is set
// to this value, which leaves what the image does not cover black.
constexpr COLORREF s_xorBackground = 0x01000000;

struct Extent
{
    int width = 0;
    int height = 0;
};

// Width and height of a rectangle; an empty or inverted one has neither.
Extent extentOf(ui::Rectangle const& r)
{
    auto const width = r.right - r.left;
    auto const height = r.bottom - r.top;
    if (width > 0 && height > 0)
        return {width, height};
    return {};
}

// Where an image of w x h stands in `r` by the record's alignments.
ui::Position alignedPosition(Params const& params, ui::Rectangle const& r, int w, int h)
{
    auto const extent = extentOf(r);
    ui::Position at{r.left, r.top};
    switch (params.horizontalAlignment)
    {
    case Params::alignLeft:
        at.x = r.left + params.horizontalMargin;
        break;
    case Params::alignCentre:
        at.x = r.left + params.horizontalMargin + static_cast<int>(std::trunc((extent.width - w) / 2.0));
        break;
    case Params::alignRight:
        at.x = r.left + extent.width - w - params.horizontalMargin;
        break;
    default:
        assert::fail("Unknown horizontal alignment");
        break;
    }
    switch (params.verticalAlignment)
    {
    case Params::alignBottom:
        at.y = r.top + (extent.height - h);
        break;
    case Params::alignMiddle:
        at.y = r.top + static_cast<int>(std::trunc((extent.height - h) * 0.5 - 0.5));
        break;
    case Params::alignTop:
        at.y = r.top;
        break;
    default:
        assert::fail("Unknown vertical alignment");
        break;
    }
    return at;
}

// Translate to the corner, rotate, shear, translate back: all prepended, so
// a point is sheared first, then rotated about the rectangle's top-left.
void prependPlacement(Gdiplus::GpMatrix* matrix, ui::Rectangle const& r, double angle, double shear)
{
    auto const order = Gdiplus::MatrixOrderPrepend;
    gdip::GdipTranslateMatrix(matrix, static_cast<float>(r.left), static_cast<float>(r.top), order);
    gdip::GdipRotateMatrix(matrix, static_cast<float>(-(angle * degreesPerSiAngleUnit())), order);
    gdip::GdipShearMatrix(matrix, static_cast<float>(shear), 0.0f, order);
    gdip::GdipTranslateMatrix(matrix, static_cast<float>(-r.left), static_cast<float>(-r.top), order);
}

GdiplusMatrix placementMatrix(ui::Rectangle const& r, double angle, double shear)
{
    Gdiplus::GpMatrix* raw = nullptr;
    gdip::GdipCreateMatrix(&raw);
    GdiplusMatrix matrix(raw);
    if (matrix)
        prependPlacement(matrix.get(), r, angle, shear);
    return matrix;
}

GdiplusGraphics graphicsOn(HDC dc, void* printerDevice)
{
    Gdiplus::GpGraphics* raw = nullptr;
    auto const status = gdip::GdipCreateFromHDC2(dc, printerDevice, &raw);
    return GdiplusGraphics(raw, status);
}

Params innerRecord(Params const& params, ui::Rectangle const& rectangle)
{
    Params inner;
    inner.image = params.image;
    inner.rectangle = rectangle;
    inner.interpolationQuality = params.interpolationQuality;
    inner.attributes = params.attributes;
    return inner;
}

} // namespace

void DeviceContext::vSmallestRectCalc(Gdiplus::RectF& out, ui::Rectangle const& r, double angle, double shear)
{
    std::array<Gdiplus::PointF, 4> corners{
        Gdiplus::PointF(static_cast<float>(r.left), static_cast<float>(r.top)),
        Gdiplus::PointF(static_cast<float>(r.right), static_cast<float>(r.top)),
        Gdiplus::PointF(static_cast<float>(r.right), static_cast<float>(r.bottom)),
        Gdiplus::PointF(static_cast<float>(r.left), static_cast<float>(r.bottom))};
    auto const matrix = placementMatrix(r, angle, shear);
    if (matrix)
        gdip::GdipTransformMatrixPoints(matrix.get(), corners.data(), static_cast<INT>(corners.size()));
    auto const [minX, maxX] = std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
    auto const [minY, maxY] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
    out = Gdiplus::RectF(minX, minY, std::abs(maxX - minX), std::abs(maxY - minY));
}

bool DeviceContext::drawImage(Params const& params) const
{
    return drawImage(params, nullptr);
}

bool DeviceContext::drawImage(Params const& params, void* printerDevice) const
{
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
    auto const [w, h] =
        calculateImageWidthAndHeight(*params.image, params.rectangle, params.scaleToRectangle);
    auto const& r = params.rectangle;
    auto const extent = extentOf(r);
    if (graphics != nullptr)
        gdip::GdipSetClipRectI(graphics, r.left, r.top, extent.width, extent.height,
                               Gdiplus::CombineModeReplace);
    auto const at = alignedPosition(params, r, w, h);
    // Rotation and shear of the caller's record are not applied here.
    auto inner = innerRecord(params, {at.x, at.x + w, at.y, at.y + h});
    inner.horizontalAlignment = Params::alignCentre;
    inner.verticalAlignment = Params::alignMiddle;
    inner.scaleToRectangle = true;
    inner.keepAspectRatio = true;
    return boDrawImageNoAlignment(graphics, inner, printerDevice, false);
}

bool DeviceContext::boDrawImageNoAlignment(Gdiplus::GpGraphics* graphics, Params const& params,
                                           void* printerDevice, bool xorDraw) const
{
    if (!assert::check(!params.alignmentOn, "Alignment must be done by calling function.") ||
        !assert::check(params.image != nullptr && params.image->pImageInterface() != nullptr,
                       "Image interface not set."))
        return false;
    if (m_imageDrawOverride)
    {
        m_imageDrawOverride(*params.image, params.imageId);
        return true;
    }
    if (params.scaleToRectangle && params.rectangleNotGiven)
        assert::fail("Rectangle to scale according to isn't given.");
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
    gdip::GdipSetPageUnit(graphics, Gdiplus::UnitPixel);
    if (auto const matrix = placementMatrix(r, params.angle, params.shear))
        gdip::GdipMultiplyWorldTransform(graphics, matrix.get(), Gdiplus::MatrixOrderPrepend);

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
    if (!assert::check(typeid(*attributes) == typeid(ImageAttributes),
                       "params.imageAttributes().pImageAttributesInterface() is not a "
                       "zuq::platform::windows::ImageAttributes."))
        return false;
    auto const* gpAttributes = static_cast<ImageAttributes const*>(attributes)->gpImageAttributes();
    return gdip::GdipDrawImageRectRect(
               graphics, image->gpImage(), static_cast<float>(r.left), static_cast<float>(r.top), width,
               height, 0.0f, 0.0f, static_cast<float>(image->iWidth()), static_cast<float>(image->iHeight()),
               Gdiplus::UnitPixel, gpAttributes, nullptr, nullptr) == Gdiplus::Ok;
}

bool DeviceContext::boDrawXor(Params const& params) const
{
    auto const* image = dynamic_cast<Image const*>(params.image->pImageInterface());
    if (image == nullptr || image->gpImage() == nullptr)
        return false;
    Gdiplus::RectF bounds;
    vSmallestRectCalc(bounds, params.rectangle, params.angle, params.shear);
    auto const x = static_cast<int>(bounds.X);
    auto const y = static_cast<int>(bounds.Y);
    auto const boundsWidth = static_cast<int>(bounds.Width);
    auto const boundsHeight = static_cast<int>(bounds.Height);
    UniqueMemoryDc memory(CreateCompatibleDC(m_dc));
    UniqueBitmap bitmap(CreateCompatibleBitmap(m_dc, boundsWidth, boundsHeight));
    if (!memory || !bitmap)
        return false;
    bool drawn = false;
    {
        DcSelection selected(memory.get(), bitmap.get());
        SetBkMode(memory.get(), OPAQUE);
        SetBkColor(memory.get(), s_xorBackground);
        auto const& r = params.rectangle;
        auto const extent = extentOf(r);
        auto const w = params.scaleToRectangle ? extent.width : static_cast<int>(image->iWidth());
        auto const h = params.scaleToRectangle ? extent.height : static_cast<int>(image->iHeight());
        auto inner = innerRecord(params, {r.left - x, r.left - x + w, r.top - y, r.top - y + h});
        inner.angle = params.angle;
        inner.shear = params.shear;
        inner.verticalAlignment = Params::alignTop;
        inner.scaleToRectangle = params.scaleToRectangle;
        inner.keepAspectRatio = params.keepAspectRatio;
        DeviceContext const surface(memory.get());
        drawn = surface.boDrawImageNoAlignment(nullptr, inner, nullptr, false);
        // Black where the image left the memory bitmap untouched: XOR with
        // black keeps the destination.
        if (drawn)
            BitBlt(m_dc, x, y, boundsWidth, boundsHeight, memory.get(), 0, 0, SRCINVERT);
    }
    return drawn;
}

bool DeviceContext::drawImageXor(Params const& params) const
{
    if (!assert::check(!params.alignmentOn, "XOR draw doesn't support alignment"))
        return false;
    return boDrawImageNoAlignment(nullptr, params, nullptr, true);
}

bool DeviceContext::drawImageCentered(zuq::Image const& image, ui::Rectangle const& r,
                                      attr::Colour const& background) const
{
    Params record;
    record.image = &image;
    record.rectangle = r;
    record.interpolationQuality = Params::highQuality;
    record.attributes.boInterfaceCreate();
    record.horizontalAlignment = Params::alignCentre;
    record.verticalAlignment = Params::alignMiddle;
    record.alignmentOn = true;
    record.keepAspectRatio = true;

    // The patch stands where the aligned draw puts the image, so that it lies
    // under the image for a rectangle anywhere.
    auto const w = static_cast<int>(image.iWidth());
    auto const h = static_cast<int>(image.iHeight());
    auto const at = alignedPosition(record, r, w, h);
    {
        UniqueBrush brush(CreateSolidBrush(RGB(background.red(), background.green(), background.blue())));
        DcSelection selected(m_dc, brush.get());
        PatBlt(m_dc, at.x, at.y, w, h, PATCOPY);
    }
    return drawImage(record);
}

} // namespace zuq::platform::windows
