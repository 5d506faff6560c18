#pragma once

#include "Core/Id/Guid.h"
#include "Core/Image/ImageAttributes.h"
#include "Ui/Geometry.h"

#include <cstdint>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

// One image draw. The image is not owned and must outlive the draw; the
// record owns its attributes (copies of the record clone them).
struct DrawImageParams
{
    enum HorizontalAlignment : std::uint32_t
    {
        alignLeft = 0,
        alignCentre = 1,
        alignRight = 2,
    };
    enum VerticalAlignment : std::uint32_t
    {
        alignBottom = 0,
        alignMiddle = 1,
        alignTop = 2,
    };
    enum InterpolationQuality : std::uint32_t
    {
        normalQuality = 0,
        highQuality = 1, // any value but 0
    };

    Image const* image = nullptr;
    Guid imageId;
    Rectangle rectangle; // in the device context's pixels
    double angle = 0.0;  // radians, clockwise on the screen
    double shear = 0.0;  // horizontal shear factor
    std::uint32_t interpolationQuality = normalQuality;
    ImageAttributes attributes;
    std::uint32_t horizontalAlignment = alignLeft;
    std::int32_t horizontalMargin = 0; // pixels
    std::uint32_t verticalAlignment = alignBottom;
    bool alignmentOn = false; // place the image in the rectangle by the alignments
    bool rectangleNotGiven = false;
    bool scaleToRectangle = false; // draw at the rectangle's size, not the image's own
    bool keepAspectRatio = false;  // required with alignment on

    ImageAttributes const& imageAttributes() const { return attributes; }
};

} // namespace zuq::ui
