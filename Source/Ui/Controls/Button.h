#pragma once

#include "Ui/Controls/StaticControlBase.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

namespace zuq
{
class Image;
}

namespace zuq::ui
{

// The image side of a push, split or radio button's platform object.
class ZUQ_UI_API ButtonBaseInterface : public virtual BaseInterface
{
public:
    // Shows a bitmap image on the button; other kinds of image are ignored.
    // The button keeps its own copy: the image may go after the call.
    virtual void setImage(Image const& image) = 0;
};

// A push button (and the base of the other button kinds).
class ZUQ_UI_API Button : public StaticControlBase
{
public:
    Button();
    ~Button() override;

    // Does nothing when the interface is not a button's.
    void setImage(Image const& image);

    // The button was clicked (or double-clicked): fires clickedEvent.
    virtual void onClicked();

    EventHandlerContainer<void()> clickedEvent;
};

// The base of push, split, radio buttons and check boxes.
using ButtonBase = Button;

} // namespace zuq::ui
