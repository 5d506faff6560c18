/*
 * Passes date values to and from the platform's picker, which is looked up on each call; no value
 * is stored here.
 */
#include "Ui/Controls/DateTimePicker.h"

namespace zuq::ui
{

DateTimePicker::DateTimePicker() = default;

DateTimePicker::~DateTimePicker() = default;

DateTimePickerInterface* DateTimePicker::pickerInterface() const
{
    return dynamic_cast<DateTimePickerInterface*>(interfacePointer());
}

bool DateTimePicker::getDateTime(datetime::DateTime& value) const
{
    auto const* picker = pickerInterface();
    // Without an interface, value is left untouched, so callers must look at the result before
    // they use it.
    return picker != nullptr && picker->getDateTime(value);
}

bool DateTimePicker::setDateTime(datetime::DateTime const& value)
{
    auto* picker = pickerInterface();
    return picker != nullptr && picker->setDateTime(value);
}

void DateTimePicker::setNone()
{
    if (auto* picker = pickerInterface())
        picker->setNone();
}

} // namespace zuq::ui
