// The platform object the factory makes for each window class.
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControl.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlHeader.h"
#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/Controls/StandardControls.h"

namespace zuq::platform::windows
{

std::unique_ptr<zuq::ui::WindowInterface>
WindowInterfaceFactory::pWindowInterface(zuq::ui::WindowClass windowClass)
{
    if (auto fromSecondary = getWindowInterfaceFromSecondaryFactory(windowClass))
        return fromSecondary;

    using zuq::ui::WindowClass;
    switch (windowClass)
    {
    case WindowClass::listControl: return std::make_unique<ListControl<Window, DialogControl>>();
    case WindowClass::header: return std::make_unique<ListControlHeader>();
    case WindowClass::dialog: return std::make_unique<Dialog>();
    case WindowClass::treeControl: return std::make_unique<TreeControl<Window, DialogControl>>();
    case WindowClass::htmlControl: return std::make_unique<HtmlControl>();
    case WindowClass::groupBox:
    case WindowClass::staticText:
    case WindowClass::spin: return std::make_unique<DialogControl<Window>>();
    case WindowClass::linkControl: return std::make_unique<LinkControl>();
    case WindowClass::propertyGrid: return std::make_unique<PropertyGridControl>();
    case WindowClass::pushButton:
    case WindowClass::splitButton:
    case WindowClass::radioButton:
    case WindowClass::checkBox:
    case WindowClass::editBox:
    case WindowClass::dateTimePicker:
    case WindowClass::listBox:
    case WindowClass::comboBox:
    case WindowClass::trackbar:
    case WindowClass::splitter:
    case WindowClass::image:
    case WindowClass::ownerDrawControl: return createStandardControl(windowClass);
    case WindowClass::chmControl: assert::fail("ChmControl not implemented at Core level."); return nullptr;
    case WindowClass::thumbnailListControl:
        assert::fail("ThumbnailListControl not implemented at Core level.");
        return nullptr;
    case WindowClass::view: assert::fail("View not implemented at Core level."); return nullptr;
    case WindowClass::applicationWindow:
        assert::fail("Application window not implemented at Core level.");
        return nullptr;
    case WindowClass::toolBar: assert::fail("ToolBar not implemented at Core level."); return nullptr;
    default: break;
    }
    assert::fail("Unknown window class.");
    return nullptr;
}

} // namespace zuq::platform::windows
