#pragma once

#include "Ui/DrawImageParams.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/Input.h"

#include <cstdint>
#include <utility>

namespace zuq
{
class Image;
namespace attr
{
class Colour;
}
} // namespace zuq

namespace zuq::ui
{

enum class CheckBoxAlignment : std::int32_t
{
    left = 0,
    right = 1,
    centre = 2,
};

// The surface that paint, erase, owner-draw and custom-draw handlers draw on.
// Coordinates are the surface's pixels; colours are drawn without alpha
// except in images. Image draws answer whether something was drawn.
class ZUQ_UI_API DeviceContext
{
public:
    virtual ~DeviceContext();

    virtual void drawOutlinedRectangle(attr::Colour const& colour, Rectangle const& rectangle) const = 0;
    // The right and bottom edges are left out.
    virtual void drawFilledRectangle(attr::Colour const& colour, Rectangle const& rectangle) const = 0;
    virtual bool drawImage(DrawImageParams const& params) const = 0;
    // Inverts the destination where the image is drawn: twice restores it.
    virtual bool drawImageXor(DrawImageParams const& params) const = 0;
    // The image at its own size, centred in the rectangle, on a patch of
    // `background` of the image's size.
    virtual bool drawImageCentered(Image const& image, Rectangle const& rectangle,
                                   attr::Colour const& background) const = 0;
    // Gives a DC that `image` lent to this context back to it.
    virtual bool releaseImageContext(Image& image) = 0;
    virtual void drawCheckBox(CheckState state, Rectangle const& rectangle,
                              CheckBoxAlignment alignment) const = 0;
    virtual void drawComboBoxDropButton(Rectangle const& rectangle, bool enabled) const = 0;

    // The width and height an image is drawn at in `rectangle`: its own
    // size, or with `scaleToRectangle` the largest size of its aspect ratio
    // that fits the rectangle. (0, 0) for an empty image or rectangle.
    static std::pair<int, int> calculateImageWidthAndHeight(Image const& image, Rectangle const& rectangle,
                                                            bool scaleToRectangle);
    // A square box of the item's height (at most its width), centred
    // vertically and placed in the item by the alignment.
    static Rectangle getCheckBoxRectangleFromAlignmentAndItemRectangle(CheckBoxAlignment alignment,
                                                                       Rectangle const& item);
};

} // namespace zuq::ui
