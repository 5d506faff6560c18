#pragma once

#include "Ui/Controls/Button.h"
#include "Ui/Export.h"
#include "Ui/Menu/PopupMenu.h"

#include <memory>
#include <vector>

namespace zuq::ui
{

// A push button with a drop-down arrow that shows a menu.
class ZUQ_UI_API SplitButton : public Button
{
public:
    using MenuEntries = std::vector<std::unique_ptr<MenuEntry>>;

    SplitButton();
    ~SplitButton() override;

    // The entries of the arrow's menu; none without a handler.
    virtual MenuEntries onDisplayPopupMenu();
    // An entry was chosen: its id.
    virtual void onPopupMenuEntrySelected(int id);

    EventHandlerContainer<MenuEntries()> displayPopupMenuEvent;
    EventHandlerContainer<void(int)> popupMenuEntrySelectedEvent;
};

} // namespace zuq::ui
