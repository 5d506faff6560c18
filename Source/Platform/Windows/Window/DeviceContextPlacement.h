#pragma once

// What the image draws of the device context share: sizes, alignment and
// the placement matrix.
#include "Core/Assert/Assert.h"
#include "Platform/Windows/Image/Gdiplus.h"
#include "Platform/Windows/Window/AngleFactor.h"
#include "Ui/DrawImageParams.h"

#include <cmath>

namespace zuq::platform::windows::drawing
{

using Params = ui::DrawImageParams;

// The XOR draw's memory bitmap starts black; its background colour is set
// to this value, which leaves what the image does not cover black.
inline constexpr COLORREF s_xorBackground = 0x01000000;

struct Extent
{
    int width = 0;
    int height = 0;
};

// Width and height of a rectangle; an empty or inverted one has neither.
inline Extent extentOf(ui::Rectangle const& r)
{
    auto const width = r.right - r.left;
    auto const height = r.bottom - r.top;
    if (width > 0 && height > 0)
        return {width, height};
    return {};
}

// Where an image of w x h stands in `r` by the record's alignments.
inline ui::Position alignedPosition(Params const& params, ui::Rectangle const& r, int w, int h)
{
    auto const extent = extentOf(r);
    ui::Position at{r.left, r.top};
    switch (params.horizontalAlignment)
    {
    case Params::alignLeft: at.x = r.left + params.horizontalMargin; break;
    case Params::alignCentre:
        at.x = r.left + params.horizontalMargin + static_cast<int>(std::trunc((extent.width - w) / 2.0));
        break;
    case Params::alignRight: at.x = r.left + extent.width - w - params.horizontalMargin; break;
    default: assert::fail("Unknown horizontal alignment"); break;
    }
    switch (params.verticalAlignment)
    {
    case Params::alignBottom: at.y = r.top + (extent.height - h); break;
    case Params::alignMiddle:
        at.y = r.top + static_cast<int>(std::trunc((extent.height - h) * 0.5 - 0.5));
        break;
    case Params::alignTop: at.y = r.top; break;
    default: assert::fail("Unknown vertical alignment"); break;
    }
    return at;
}

// Translate to the corner, rotate, shear, translate back: all prepended, so
// a point is sheared first, then rotated about the rectangle's top-left.
inline void prependPlacement(Gdiplus::GpMatrix* matrix, ui::Rectangle const& r, double angle, double shear)
{
    auto const order = Gdiplus::MatrixOrderPrepend;
    gdip::GdipTranslateMatrix(matrix, static_cast<float>(r.left), static_cast<float>(r.top), order);
    gdip::GdipRotateMatrix(matrix, static_cast<float>(-(angle * degreesPerSiAngleUnit())), order);
    gdip::GdipShearMatrix(matrix, static_cast<float>(shear), 0.0f, order);
    gdip::GdipTranslateMatrix(matrix, static_cast<float>(-r.left), static_cast<float>(-r.top), order);
}

inline GdiplusMatrix placementMatrix(ui::Rectangle const& r, double angle, double shear)
{
    Gdiplus::GpMatrix* raw = nullptr;
    gdip::GdipCreateMatrix(&raw);
    GdiplusMatrix matrix(raw);
    if (matrix)
        prependPlacement(matrix.get(), r, angle, shear);
    return matrix;
}

inline GdiplusGraphics graphicsOn(HDC dc, void* printerDevice)
{
    Gdiplus::GpGraphics* raw = nullptr;
    auto const status = gdip::GdipCreateFromHDC2(dc, printerDevice, &raw);
    return GdiplusGraphics(raw, status);
}

inline Params innerRecord(Params const& params, ui::Rectangle const& rectangle)
{
    Params inner;
    inner.image = params.image;
    inner.rectangle = rectangle;
    inner.interpolationQuality = params.interpolationQuality;
    inner.attributes = params.attributes;
    return inner;
}

} // namespace zuq::platform::windows::drawing
