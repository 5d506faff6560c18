#pragma once

#include "Ui/Controls/Button.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"
#include "Ui/Window/Input.h"

namespace zuq::ui
{

// The check side of a check box's platform object.
class ZUQ_UI_API CheckBoxInterface : public virtual BaseInterface
{
public:
    virtual CheckState getCheckState() const = 0;
    // Indeterminate turns the box into an automatic three-state box first.
    virtual void setCheckState(CheckState state) = 0;
};

// A check box. Without a check-box interface it reads as unchecked.
class ZUQ_UI_API CheckBox : public Button
{
public:
    CheckBox();
    ~CheckBox() override;

    CheckState getCheckState() const;
    void setCheckState(CheckState state);

    // The user changed the check: the state it now has.
    EventHandlerContainer<void(CheckState)> checkStateChangedEvent;
};

// The check side of a radio button's platform object.
class ZUQ_UI_API RadioButtonInterface : public virtual BaseInterface
{
public:
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
};

// A radio button. Without a radio-button interface it reads as unchecked.
class ZUQ_UI_API RadioButton : public Button
{
public:
    RadioButton();
    ~RadioButton() override;

    bool isChecked() const;
    void setChecked(bool checked);
};

} // namespace zuq::ui
