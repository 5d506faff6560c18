#pragma once

#include "Core/DateTime/DateTime.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

namespace zuq::ui
{

// The value side of a date-time picker's platform object. Values are UTC;
// the picker shows them in local time, to the second.
class ZUQ_UI_API DateTimePickerInterface : public virtual BaseInterface
{
public:
    // False (and `value` unchanged) when no date is chosen or the picker's
    // value cannot be converted.
    virtual bool getDateTime(datetime::DateTime& value) const = 0;
    // False when the picker refuses the value or it cannot be shown.
    virtual bool setDateTime(datetime::DateTime const& value) = 0;
    // Shows no date; the picker must allow that (a "none" check box).
    virtual void setNone() = 0;
};

// A date-time picker. Without its interface it has no value.
class ZUQ_UI_API DateTimePicker : public DialogControl
{
public:
    DateTimePicker();
    ~DateTimePicker() override;

    bool getDateTime(datetime::DateTime& value) const;
    bool setDateTime(datetime::DateTime const& value);
    void setNone();

private:
    DateTimePickerInterface* pickerInterface() const;
};

} // namespace zuq::ui
