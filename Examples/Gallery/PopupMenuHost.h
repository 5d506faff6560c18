#pragma once

#include "Ui/Geometry.h"
#include "Ui/Menu/PopupMenu.h"
#include "Ui/Window/WindowHandle.h"

namespace zuq::gallery
{

// Shows `menu` as a Win32 popup menu at `position` (screen coordinates),
// owned by `owner`, and waits for the choice, as a host's factory answers
// boPopupMenuShow. True, with the chosen entry's id in `selected`, when an
// entry was chosen; false when the menu was dismissed.
bool showPopupMenu(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position, int& selected,
                   zuq::ui::WindowHandle const& owner);

} // namespace zuq::gallery
