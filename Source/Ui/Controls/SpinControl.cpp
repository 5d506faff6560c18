/*
 * Holds just the defaulted constructor and destructor; stepEvent isn't fired here.
 */
#include "Ui/Controls/SpinControl.h"

namespace zuq::ui
{

SpinControl::SpinControl() = default;

SpinControl::~SpinControl() = default;

} // namespace zuq::ui
