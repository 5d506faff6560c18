/*
 * Looks up the list cell editer on each call, through the current factory's label-edit state; the
 * cast gives null for an editer without these hooks.
 */
#include "Platform/Windows/Window/Controls/ListControl/ListCellEditorHooks.h"

#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::platform::windows
{

ListCellEditorHooks* listCellEditorHooks()
{
    auto* factory = zuq::ui::details::WindowInterfaceFactory::getCurrent();
    if (factory == nullptr)
        return nullptr;
    return dynamic_cast<ListCellEditorHooks*>(
        factory->labelEditState().getLabelEditer(zuq::ui::WindowClass::listControl));
}

} // namespace zuq::platform::windows
