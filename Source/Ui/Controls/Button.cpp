#include "Ui/Controls/Button.h"

namespace zuq::ui
{

Button::Button() = default;

Button::~Button() = default;

void Button::onClicked()
{
    if (eventHandlersEnabled())
        clickedEvent.fire();
}

} // namespace zuq::ui
