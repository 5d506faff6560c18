/*
 * Finds the edit side of the platform object by a cast, and reports text changes while handlers
 * are enabled.
 */
#include "Ui/Controls/EditBox.h"

namespace zuq::ui
{

EditBox::EditBox() = default;

EditBox::~EditBox() = default;

EditBoxInterface* EditBox::editBoxInterface() const
{
    return dynamic_cast<EditBoxInterface*>(interfacePointer());
}

void EditBox::onTextChanged(std::string const& text)
{
    if (eventHandlersEnabled())
        textChangedEvent.fire(text);
}

} // namespace zuq::ui
