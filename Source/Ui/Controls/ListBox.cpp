/*
 * Answers owner-draw queries from the host's events. While handlers are disabled a row gets an
 * empty text and no colour of its own.
 */
#include "Ui/Controls/ListBox.h"

namespace zuq::ui
{

ListBox::ListBox() = default;

ListBox::~ListBox() = default;

ListBoxInterface* ListBox::listBoxInterface() const
{
    return dynamic_cast<ListBoxInterface*>(interfacePointer());
}

std::string ListBox::getItemOwnerDrawString(std::size_t row)
{
    return eventHandlersEnabled() ? itemTextEvent.fireOr(std::string(), row) : std::string();
}

std::optional<attr::Colour> ListBox::getItemTextColour()
{
    return eventHandlersEnabled() ? itemTextColourEvent.fire() : std::nullopt;
}

} // namespace zuq::ui
