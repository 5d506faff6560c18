#pragma once

#include "Ui/Export.h"

namespace zuq::ui
{

// What a window tells its context-menu handlers about the place the menu
// is asked for; controls derive richer kinds.
class ZUQ_UI_API ContextMenuInfo
{
public:
    virtual ~ContextMenuInfo();
};

} // namespace zuq::ui
