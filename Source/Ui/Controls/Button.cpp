/*
 * Passes images on to whichever button-type platform object is attached, and turns clicks into
 * clickedEvent while event handlers are enabled.
 */
#include "Ui/Controls/Button.h"

namespace zuq::ui
{

Button::Button() = default;

Button::~Button() = default;

void Button::setImage(Image const& image)
{
    if (auto* button = dynamic_cast<ButtonBaseInterface*>(interfacePointer()))
        button->setImage(image);
}

void Button::onClicked()
{
    if (eventHandlersEnabled())
        clickedEvent.fire();
}

} // namespace zuq::ui
