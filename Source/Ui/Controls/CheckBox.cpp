/*
 * Reads and writes check states straight through the platform object, which is looked up by a cast
 * on each call. No copy is kept here, so a state set while no fitting interface exists is dropped,
 * not applied later.
 */
#include "Ui/Controls/CheckBox.h"

namespace zuq::ui
{

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

CheckState CheckBox::getCheckState() const
{
    auto const* check = dynamic_cast<CheckBoxInterface const*>(interfacePointer());
    // The platform's answer passes through as it is, so callers must also expect indeterminate.
    return check != nullptr ? check->getCheckState() : CheckState::unchecked;
}

void CheckBox::setCheckState(CheckState state)
{
    if (auto* check = dynamic_cast<CheckBoxInterface*>(interfacePointer()))
        check->setCheckState(state);
}

RadioButton::RadioButton() = default;

RadioButton::~RadioButton() = default;

bool RadioButton::isChecked() const
{
    auto const* radio = dynamic_cast<RadioButtonInterface const*>(interfacePointer());
    return radio != nullptr && radio->isChecked();
}

void RadioButton::setChecked(bool checked)
{
    if (auto* radio = dynamic_cast<RadioButtonInterface*>(interfacePointer()))
        radio->setChecked(checked);
}

} // namespace zuq::ui
