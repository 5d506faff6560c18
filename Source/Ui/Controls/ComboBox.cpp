/*
 * Picks the text and colour of owner-drawn combo box items, from the platform object or the host's
 * events.
 */
#include "Ui/Controls/ComboBox.h"

#include "Core/Assert/Assert.h"

namespace zuq::ui
{

ComboBox::ComboBox() = default;

ComboBox::~ComboBox() = default;

ComboBoxInterface* ComboBox::comboBoxInterface() const
{
    return dynamic_cast<ComboBoxInterface*>(interfacePointer());
}

std::string ComboBox::onGetItemOwnerDrawString(std::size_t position)
{
    auto* const box = comboBoxInterface();
    if (!assert::check(box != nullptr, "Combobox interface not set"))
        return {};
    // This comes before the test for enabled handlers, so a sorted box with its own strings still
    // gets its texts while handlers are disabled.
    if (box->isSorted() && !box->isOwnerDrawStringFromHandler())
        return box->onSortedItemOwnerDrawStringGet(position);
    if (!eventHandlersEnabled())
        return {};
    return itemTextEvent.fireOr(std::string(), position);
}

std::optional<attr::Colour> ComboBox::getItemTextColour()
{
    return eventHandlersEnabled() ? itemTextColourEvent.fire() : std::nullopt;
}

} // namespace zuq::ui
