#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Geometry.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>

namespace zuq::platform::windows
{

// Drag starters. Each builds the transfer data of what is dragged, makes a
// drag image and runs the control's drag to its end. `position` is in the
// control's client pixels. A host calls the list and tree starters from
// LVN_BEGINDRAG and TVN_BEGINDRAG; list boxes start their own drags.

// The dragged row and the selected rows, as unsorted rows; report style only.
ZUQ_PLATFORM_API void onListViewBeginDrag(std::shared_ptr<zuq::ui::ListControl> const& list,
                                          NMLISTVIEW const* info, zuq::ui::Position position);
ZUQ_PLATFORM_API void onListBoxBeginDrag(std::shared_ptr<zuq::ui::ListBox> const& listBox, std::size_t item,
                                         zuq::ui::Position position);
// The dragged node; the tree's placeholder items start no drag.
ZUQ_PLATFORM_API void onTreeBeginDrag(std::shared_ptr<zuq::ui::TreeControl> const& tree,
                                      NMTREEVIEWW const* info, zuq::ui::Position position, HWND hwnd);

// Drag images of the selected rows or items, stacked, entered at `position`;
// null when one cannot be made. The caller ends the drag image and destroys
// the list.
ZUQ_PLATFORM_API HIMAGELIST createDragImageListForListView(HWND list, zuq::ui::Position position);
ZUQ_PLATFORM_API HIMAGELIST createDragImageListForTreeView(HWND tree, HTREEITEM item,
                                                           zuq::ui::Position position);

} // namespace zuq::platform::windows
