#pragma once

#include "Ui/Controls/ControlColours.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

namespace zuq::ui
{

// A control that the dialog colours: static texts, buttons and their kin.
class ZUQ_UI_API StaticControlBase : public DialogControl, public ControlColours
{
public:
    StaticControlBase();
    ~StaticControlBase() override;
};

} // namespace zuq::ui
