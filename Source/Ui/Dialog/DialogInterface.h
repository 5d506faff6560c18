#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <memory>
#include <string>

namespace zuq::ui
{

class Button;

// The dialog side of a dialog's platform object.
class ZUQ_UI_API DialogInterface : public virtual BaseInterface
{
public:
    // The standard buttons of a property sheet.
    enum class PropertySheetButton : int
    {
        ok = 0,
        cancel = 1,
        finish = 2,
        apply = 3,
        help = 4,
    };

    virtual std::string getHeading() const = 0;
    virtual void setHeading(std::string const& heading) = 0;
    // The native dialog is gone.
    virtual void onDestroy() = 0;
    // Registers every child window (children of children too) with the
    // user-interface dialog.
    virtual void initializeControls() = 0;
    virtual void activateNextOrPreviousEnabledControl(int id, bool next) = 0;
    // The background colour's alpha is not used.
    virtual void overrideDefaultBackgroundColour(attr::Colour const& colour) = 0;
    // Never null: a missing button answers one shared empty button.
    virtual std::shared_ptr<Button> getPropertySheetButton(PropertySheetButton button) = 0;
};

} // namespace zuq::ui
