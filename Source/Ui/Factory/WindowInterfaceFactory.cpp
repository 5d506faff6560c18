#include "Ui/Factory/WindowInterfaceFactory.h"

#include "Core/Utility/Exception.h"
#include "Ui/Window/WindowHandle.h"
#include "Ui/Window/WindowInterface.h"

namespace zuq::ui::details
{
namespace
{
WindowInterfaceFactory* s_current = nullptr;
}

SimpleWindowInterfaceFactory::~SimpleWindowInterfaceFactory() = default;

WindowInterfaceFactory::~WindowInterfaceFactory()
{
    if (s_current == this)
        s_current = nullptr;
}

WindowInterfaceFactory* WindowInterfaceFactory::getCurrent()
{
    return s_current;
}

void WindowInterfaceFactory::setCurrent(WindowInterfaceFactory* factory)
{
    s_current = factory;
}

std::unique_ptr<WindowHandle> WindowInterfaceFactory::createWindow_(std::shared_ptr<Window> const& uiWindow,
                                                                    WindowHandle const* parent,
                                                                    std::string const& className,
                                                                    unsigned flags, unsigned classStyle,
                                                                    WindowPlacement const& placement, int id)
{
    return s_current ? s_current->createWindow(uiWindow, parent, className, flags, classStyle, placement, id)
                     : nullptr;
}

std::unique_ptr<WindowInterface> WindowInterfaceFactory::pWindowInterface_(WindowHandle const& handle)
{
    return s_current ? s_current->pWindowInterface(handle.getWindowClass()) : nullptr;
}

std::shared_ptr<Window> WindowInterfaceFactory::pWindowFromHandle_(WindowHandle const& handle)
{
    return s_current ? s_current->pWindowFromHandle(handle) : nullptr;
}

std::shared_ptr<Dialog> WindowInterfaceFactory::pDialogFromHandle_(WindowHandle const& handle, bool create)
{
    return s_current ? s_current->pDialogFromHandle(handle, create) : nullptr;
}

LabelEditState& WindowInterfaceFactory::labelEditState_()
{
    if (s_current == nullptr)
        throw zuq::exception("No window interface factory is current.");
    return s_current->labelEditState();
}

double WindowInterfaceFactory::getDPIScaleFactor_()
{
    return s_current ? s_current->getDPIScaleFactor() : 1.0;
}

double WindowInterfaceFactory::dCustomDPIScaleFactor_()
{
    return s_current ? s_current->dCustomDPIScaleFactor() : 1.0;
}

bool WindowInterfaceFactory::boDefaultDPIScale_()
{
    return s_current ? s_current->boDefaultDPIScale() : true;
}

std::pair<unsigned, unsigned> WindowInterfaceFactory::iconSize_()
{
    return s_current ? s_current->iconSize() : std::pair<unsigned, unsigned>{1, 1};
}

void WindowInterfaceFactory::vFixedFontSet_(DeviceContext& dc)
{
    if (s_current)
        s_current->vFixedFontSet(dc);
}

bool WindowInterfaceFactory::boPopupMenuShow_(PopupMenu const& menu, Position const& position, int& selected,
                                              WindowHandle const& owner)
{
    return s_current ? s_current->boPopupMenuShow(menu, position, selected, owner) : false;
}

int WindowInterfaceFactory::getPropertyGridControlDescriptionMode_()
{
    return s_current ? s_current->getPropertyGridControlDescriptionMode() : 0;
}

bool WindowInterfaceFactory::isProgressBarDoingIdleProcessing_()
{
    return s_current ? s_current->isProgressBarDoingIdleProcessing() : false;
}

bool WindowInterfaceFactory::isMessageBoxBeingDisplayed_()
{
    return s_current ? s_current->isMessageBoxBeingDisplayed() : false;
}

std::unique_ptr<WindowHandle> WindowInterfaceFactory::getModalDialogBoxBeingDisplayed_()
{
    return s_current ? s_current->getModalDialogBoxBeingDisplayed() : nullptr;
}

} // namespace zuq::ui::details
