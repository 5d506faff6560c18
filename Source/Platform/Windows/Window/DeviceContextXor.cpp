/*
 * Draws an image XOR-ed onto the device context, and an image centred over a patch of background
 * colour. The XOR draw measures the transformed rectangle, paints the image into a memory bitmap
 * of that size through the ordinary direct draw, and then combines the bitmap with the
 * destination. The centred draw fills its patch first and leaves the image to drawImage, both
 * using the same alignment record.
 */
#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"
#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DeviceContextPlacement.h"

#include <algorithm>
#include <array>

namespace zuq::platform::windows
{

using namespace drawing;

// Gives the upright bounding box of the rectangle after the same placement matrix that
// boDrawDirect applies. For (0,0)-(100,50), no shear and an angle of 90 degrees, the corners move
// to (0,0), (0,-100), (50,-100) and (50,0), so the box starts at (0,-100) and is about 50 wide and
// 100 high. Without a matrix the corners stay as they are.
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
    // The initializer-list form of minmax returns values, not references, so the results outlive
    // the temporary list.
    auto const [minX, maxX] = std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
    auto const [minY, maxY] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
    out = Gdiplus::RectF(minX, minY, std::abs(maxX - minX), std::abs(maxY - minY));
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
    // The bitmap must be made compatible with m_dc: a new memory context holds a monochrome
    // bitmap, and one made from it would be monochrome too.
    UniqueMemoryDc memory(CreateCompatibleDC(m_dc));
    UniqueBitmap bitmap(CreateCompatibleBitmap(m_dc, boundsWidth, boundsHeight));
    if (!memory || !bitmap)
        return false;
    bool drawn = false;
    {
        // The inner block ends the selection before the bitmap and the memory context are
        // destroyed; the copy to the destination must happen inside it.
        DcSelection selected(memory.get(), bitmap.get());
        SetBkMode(memory.get(), OPAQUE);
        SetBkColor(memory.get(), s_xorBackground);
        auto const& r = params.rectangle;
        auto const extent = extentOf(r);
        auto const w = params.scaleToRectangle ? extent.width : static_cast<int>(image->iWidth());
        auto const h = params.scaleToRectangle ? extent.height : static_cast<int>(image->iHeight());
        // Moves the rectangle from destination to bitmap coordinates. In the 90-degree case above,
        // y is -100, so the top becomes 100 and the image, turning about that corner, fills rows 0
        // to 100.
        auto inner = innerRecord(params, {r.left - x, r.left - x + w, r.top - y, r.top - y + h});
        inner.angle = params.angle;
        inner.shear = params.shear;
        inner.verticalAlignment = Params::alignTop;
        inner.scaleToRectangle = params.scaleToRectangle;
        inner.keepAspectRatio = params.keepAspectRatio;
        DeviceContext const surface(memory.get());
        // A null graphics makes boDrawDirect create one for the memory context, and xorDraw false
        // keeps this from recursing again.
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
        // Declared after the brush, so the selection object is destroyed before the brush is.
        DcSelection selected(m_dc, brush.get());
        PatBlt(m_dc, at.x, at.y, w, h, PATCOPY);
    }
    return drawImage(record);
}

} // namespace zuq::platform::windows
