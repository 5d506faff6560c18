/*
 * Maps a window class to a newly made platform control, each one a control template built over
 * Window and DialogControl. The caller owns the result, which is not yet bound to a window: a
 * splitter, for example, has no implementation object until its attach is called.
 */
#include "Platform/Windows/Window/Controls/StandardControls.h"

#include "Platform/Windows/Window/Controls/Button/ButtonControls.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxControl.h"
#include "Platform/Windows/Window/Controls/ImageControl/ImageControl.h"
#include "Platform/Windows/Window/Controls/ListBox/ListBoxControl.h"
#include "Platform/Windows/Window/Controls/OwnerDrawControl/OwnerDrawControl.h"
#include "Platform/Windows/Window/Controls/EditBox/TextControls.h"
#include "Platform/Windows/Window/Controls/Splitter/SplitterControl.h"
#include "Platform/Windows/Window/Controls/Trackbar/TrackbarControl.h"

namespace zuq::platform::windows
{

std::unique_ptr<zuq::ui::WindowInterface> createStandardControl(zuq::ui::WindowClass windowClass)
{
    using zuq::ui::WindowClass;
    switch (windowClass)
    {
    case WindowClass::pushButton:
    // Split buttons share the push button's platform class, so a change to ButtonBase reaches
    // both.
    case WindowClass::splitButton: return std::make_unique<ButtonBase<Window, DialogControl>>();
    case WindowClass::radioButton: return std::make_unique<RadioButton<Window, DialogControl>>();
    case WindowClass::checkBox: return std::make_unique<CheckBox<Window, DialogControl>>();
    case WindowClass::editBox: return std::make_unique<EditBox<Window, DialogControl>>();
    case WindowClass::dateTimePicker: return std::make_unique<DateTimePicker<Window, DialogControl>>();
    case WindowClass::listBox: return std::make_unique<ListBox<Window, DialogControl>>();
    case WindowClass::comboBox: return std::make_unique<ComboBox<Window, DialogControl>>();
    case WindowClass::ownerDrawControl: return std::make_unique<OwnerDrawControl<Window, DialogControl>>();
    case WindowClass::image: return std::make_unique<ImageControl<Window, DialogControl>>();
    case WindowClass::trackbar: return std::make_unique<Trackbar<Window, DialogControl>>();
    case WindowClass::splitter: return std::make_unique<SplitterControl<Window, DialogControl>>();
    // Null is an ordinary answer here and not an error, so callers must test for it. A new
    // standard control needs its own case above, or it ends up here as well.
    default: return nullptr;
    }
}

} // namespace zuq::platform::windows
