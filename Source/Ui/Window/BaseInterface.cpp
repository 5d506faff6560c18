#include "Ui/Window/BaseInterface.h"

namespace zuq::ui
{

BaseInterface::~BaseInterface() = default;

} // namespace zuq::ui
