/*
 * Reaches the platform object's image side through a cast; images are set and cleared there.
 */
#include "Ui/Controls/ImageControl.h"

namespace zuq::ui
{

ImageControl::ImageControl() = default;

ImageControl::~ImageControl() = default;

ImageControlInterface* ImageControl::imageControlInterface() const
{
    return dynamic_cast<ImageControlInterface*>(interfacePointer());
}

} // namespace zuq::ui
