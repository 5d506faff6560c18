#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

namespace zuq::ui
{

// An up-down control. Each step the user asks for fires stepEvent with
// true for a step down or none (a delta of zero or below), false for up.
class ZUQ_UI_API SpinControl : public DialogControl
{
public:
    SpinControl();
    ~SpinControl() override;

    EventHandlerContainer<void(bool)> stepEvent;
};

} // namespace zuq::ui
