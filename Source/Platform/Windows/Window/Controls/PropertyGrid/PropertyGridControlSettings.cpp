// The property grid's stored settings, through the dialog it belongs to.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"

#include "Ui/Dialog/Dialog.h"

namespace zuq::platform::windows
{

// Runs the grid's settings calls in two steps: usableGrid() decides whether there is a grid to
// work on, and owningDialog() finds the dialog that the stored settings go through. Loading and
// saving need both; getSettings() and updateFromSettings() need the grid alone. Where something
// needed is null, the getters return null and the others do nothing.
std::shared_ptr<zuq::ui::Dialog> PropertyGridControl::owningDialog()
{
    auto const& uiWindow = getUiWindow();
    return uiWindow != nullptr ? uiWindow->getOwner() : nullptr;
}

int PropertyGridControl::controlId()
{
    return GetDlgCtrlID(WindowHandle::hWndFromHandle(getWindowHandle()));
}

std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> PropertyGridControl::loadSettings()
{
    // The grid serves only as a condition here: the load itself is a class-level call that takes
    // the dialog and the control id.
    if (usableGrid() == nullptr)
        return nullptr;
    auto const dialog = owningDialog();
    return dialog != nullptr ? PropertyGridControlImpl::loadSettings(*dialog, controlId()) : nullptr;
}

std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> PropertyGridControl::getSettings()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr ? grid->getSettings(controlId()) : nullptr;
}

void PropertyGridControl::saveSettings()
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    if (auto const dialog = owningDialog())
        grid->saveSettings(*dialog, controlId());
}

void PropertyGridControl::updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->updateFromSettings(settings);
}

} // namespace zuq::platform::windows
