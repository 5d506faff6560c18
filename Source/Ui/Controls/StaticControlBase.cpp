/*
 * Defines the construction and destruction of a dialog control that carries colours.
 */
#include "Ui/Controls/StaticControlBase.h"

namespace zuq::ui
{

StaticControlBase::StaticControlBase() = default;

StaticControlBase::~StaticControlBase() = default;

} // namespace zuq::ui
