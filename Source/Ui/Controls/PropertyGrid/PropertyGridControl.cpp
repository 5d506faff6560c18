/*
 * Links the platform's property grid to the host's handlers: notifications are fired as events,
 * while the questions about edits return an answer. Each route to an event tests
 * eventHandlersEnabled() first, so disabling events silences them together.
 */
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"

namespace zuq::ui
{

std::unique_ptr<DialogControlStoredSettingsInterface> PropertyGridControlStoredSettings::clone() const
{
    // The copy keeps the id along with the column width and the group states.
    return std::make_unique<PropertyGridControlStoredSettings>(*this);
}

PropertyGridControl::PropertyGridControl() = default;

PropertyGridControl::~PropertyGridControl() = default;

PropertyGridControlInterface* PropertyGridControl::propertyGridInterface() const
{
    return dynamic_cast<PropertyGridControlInterface*>(interfacePointer());
}

bool PropertyGridControl::isPropertyChangeHandled() const
{
    // False while events are disabled even if handlers are registered, in step with
    // onPropertyChanged, which fires nothing then.
    return eventHandlersEnabled() && propertyChangedEvent.hasHandlers();
}

void PropertyGridControl::onPropertyChanged(PropertyGridProperty& property)
{
    if (eventHandlersEnabled())
        propertyChangedEvent.fire(property);
}

void PropertyGridControl::onSelectionLeft(PropertyGridProperty& property)
{
    if (eventHandlersEnabled())
        selectionLeftEvent.fire(property);
}

void PropertyGridControl::onSelectionEntered(PropertyGridProperty& property)
{
    if (eventHandlersEnabled())
        selectionEnteredEvent.fire(property);
}

bool PropertyGridControl::onEditStarting(PropertyGridProperty& property)
{
    // With events disabled the test stops at true, so no handler can refuse the edit; fireOr gets
    // true as its fallback.
    return !eventHandlersEnabled() || editStartingEvent.fireOr(true, property);
}

bool PropertyGridControl::onEditEnding(bool acceptValue)
{
    return !eventHandlersEnabled() || editEndingEvent.fireOr(true, acceptValue);
}

bool PropertyGridControl::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::propertyGrid;
}

} // namespace zuq::ui
