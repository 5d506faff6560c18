// Starting the cell editor from code, and the commands of its windows.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

namespace zuq::platform::windows
{

bool ListControlImpl::startLabelEdit(std::size_t row, std::size_t column, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    data.control->setActiveColumn(column);
    HWND const list = data.hwnd();
    SetFocus(list);
    // The list view asks its parent first (LVN_BEGINLABELEDITW), which
    // starts the cell editor in place of the list view's own.
    SendMessageW(list, LVM_EDITLABELW, getSortedItemIndexFromUnsorted(row, data), 0);
    return true;
}

bool ListControlImpl::boOnWmCommand(WPARAM wParam, LPARAM lParam, ListControlData const& data)
{
    if (!isAttached(data))
        return true;
    if (auto* const editer = ListControlLabelEditer::find();
        editer != nullptr && editer->isEditing(data.hwnd()))
        editer->onWmCommand(wParam, lParam, data);
    return true;
}

} // namespace zuq::platform::windows
