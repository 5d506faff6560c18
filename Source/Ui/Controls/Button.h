#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

namespace zuq::ui
{

// A push button (and the base of the other button kinds).
class ZUQ_UI_API Button : public DialogControl
{
public:
    Button();
    ~Button() override;

    // Fired when the button is clicked.
    EventHandlerContainer<void()> clickedEvent;
};

} // namespace zuq::ui
