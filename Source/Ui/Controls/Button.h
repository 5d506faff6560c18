#pragma once

#include "Ui/Controls/StaticControlBase.h"
#include "Ui/Export.h"

namespace zuq::ui
{

// A push button (and the base of the other button kinds).
class ZUQ_UI_API Button : public StaticControlBase
{
public:
    Button();
    ~Button() override;

    // The button was clicked (or double-clicked): fires clickedEvent.
    virtual void onClicked();

    // Fired when the button is clicked.
    EventHandlerContainer<void()> clickedEvent;
};

} // namespace zuq::ui
