#include "Ui/Controls/Button.h"

namespace zuq::ui
{

Button::Button() = default;

Button::~Button() = default;

} // namespace zuq::ui
