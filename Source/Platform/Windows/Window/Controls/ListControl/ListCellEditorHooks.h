#pragma once

#include "Platform/Windows/Window/Controls/ListControl/ListControlData.h"
#include "Ui/Geometry.h"

#include <optional>

namespace zuq::ui
{
class OwnerDrawData;
}

namespace zuq::platform::windows
{

// What the list's cell editer lends to the list's drawing and click chain;
// the editer registered for list controls in the label-edit state derives
// from it.
class ListCellEditorHooks
{
public:
    // True when the editer drew the item: an entry of its drop list.
    virtual bool onOwnerDraw(zuq::ui::OwnerDrawData const& data) = 0;
    // A left click on a cell (`row` a list position): true consumes it,
    // false lets the list view go on, empty leaves it to the next step.
    virtual std::optional<bool> onLeftMouseButtonDown(ListControlData const& data,
                                                      zuq::ui::Position const& position, int row,
                                                      int column) = 0;

protected:
    ~ListCellEditorHooks() = default;
};

// The current factory's list editer, when it lends these hooks; else null.
ListCellEditorHooks* listCellEditorHooks();

} // namespace zuq::platform::windows
