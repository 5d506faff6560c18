#include "Ui/DeviceContext.h"

namespace zuq::ui
{

DeviceContext::~DeviceContext() = default;

} // namespace zuq::ui
