#pragma once

// The drawing surface handed to paint, erase, owner-draw and custom-draw
// handlers. The platform implements it over a device context.
#include "Core/Attributes/Colour.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/Input.h"

#include <utility>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

struct DrawImageParams;

// Where a check box stands in an item's rectangle.
enum class CheckBoxAlignment : int
{
    left = 0,
    centre = 1,
    right = 2,
};

class ZUQ_UI_API DeviceContext
{
public:
    virtual ~DeviceContext();

    virtual void drawOutlinedRectangle(attr::Colour const& colour, Rectangle const& rectangle) const = 0;
    virtual void drawFilledRectangle(attr::Colour const& colour, Rectangle const& rectangle) const = 0;
    virtual bool drawImage(DrawImageParams const& params) const = 0;
    virtual bool drawImageXor(DrawImageParams const& params) const = 0;
    virtual bool drawImageCentered(Image const& image, Rectangle const& rectangle,
                                   attr::Colour const& background) const = 0;
    // The image takes back the device context it lent; false when it had none out.
    virtual bool releaseImageContext(Image& image) = 0;
    virtual void drawCheckBox(CheckState state, Rectangle const& rectangle,
                              CheckBoxAlignment alignment) const = 0;
    virtual void drawComboBoxDropButton(Rectangle const& rectangle, bool enabled) const = 0;
};

} // namespace zuq::ui
