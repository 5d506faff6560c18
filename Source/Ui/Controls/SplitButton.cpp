/*
 * Both hooks check eventHandlersEnabled() first: while handlers are disabled, the menu gets no
 * entries and a chosen id is dropped.
 */
#include "Ui/Controls/SplitButton.h"

namespace zuq::ui
{

SplitButton::SplitButton() = default;

SplitButton::~SplitButton() = default;

SplitButton::MenuEntries SplitButton::onDisplayPopupMenu()
{
    if (!eventHandlersEnabled())
        return {};
    return displayPopupMenuEvent.fireOr(MenuEntries{});
}

void SplitButton::onPopupMenuEntrySelected(int id)
{
    if (eventHandlersEnabled())
        popupMenuEntrySelectedEvent.fire(id);
}

} // namespace zuq::ui
