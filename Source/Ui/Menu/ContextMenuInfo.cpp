#include "Ui/Menu/ContextMenuInfo.h"

namespace zuq::ui
{

ContextMenuInfo::~ContextMenuInfo() = default;

} // namespace zuq::ui
