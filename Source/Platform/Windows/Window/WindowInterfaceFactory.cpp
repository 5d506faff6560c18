// The factory's life cycle and the queries it answers itself.
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/Controls/OwnerDrawControl/OwnerDrawControlImpl.h"
#include "Platform/Windows/Window/Controls/Splitter/SplitterControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/Exception.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlLabelEditer.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Image/ImageCreation.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/DeviceContext.h"
#include "Ui/Dialog/Dialog.h"

#include <objidl.h>

#include <gdiplus.h>

#include <typeinfo>

namespace zuq::platform::windows
{

WindowInterfaceFactory::WindowInterfaceFactory(
    std::unique_ptr<zuq::ui::details::SimpleWindowInterfaceFactory> secondary)
    : m_secondary(std::move(secondary))
{
}

WindowInterfaceFactory::~WindowInterfaceFactory() = default;

std::shared_ptr<zuq::ui::Window>
WindowInterfaceFactory::pWindowFromHandle(zuq::ui::WindowHandle const& handle)
{
    if (!assert::check(typeid(handle) == typeid(WindowHandle),
                       "Window handle must be a platform::windows::WindowHandle."))
        return nullptr;
    Window* const platform = Window::fromHandle(static_cast<WindowHandle const&>(handle).get());
    return platform != nullptr ? platform->getUiWindow() : nullptr;
}

std::shared_ptr<zuq::ui::Dialog> WindowInterfaceFactory::pDialogFromHandle(zuq::ui::WindowHandle const&, bool)
{
    throw zuq::exception("pDialogFromHandle() must be implemented by derived factories.");
}

std::unique_ptr<zuq::ui::DeviceContext> WindowInterfaceFactory::pDeviceContextFromImage(zuq::Image& image)
{
    auto* platform = dynamic_cast<Image*>(image.pImageInterface());
    return platform != nullptr ? platform->getDeviceContext() : nullptr;
}

std::unique_ptr<zuq::ui::WindowHandle> WindowInterfaceFactory::getFocusedWindow()
{
    return std::make_unique<WindowHandle>(GetFocus());
}

bool WindowInterfaceFactory::isMouseCurrentlyCaptured()
{
    return GetCapture() != nullptr;
}

bool WindowInterfaceFactory::boCursorPosGet(zuq::ui::Position& position)
{
    POINT point{};
    if (!GetCursorPos(&point))
        return false;
    position = {point.x, point.y};
    return true;
}

bool WindowInterfaceFactory::isPointVisibleOnScreen(zuq::ui::Position const& position)
{
    return MonitorFromPoint(POINT{position.x, position.y}, MONITOR_DEFAULTTONULL) != nullptr;
}

bool WindowInterfaceFactory::boPopupMenuShow(zuq::ui::PopupMenu const&, zuq::ui::Position const&, int&,
                                             zuq::ui::WindowHandle const&)
{
    assert::fail("Not implemented yet");
    return false;
}

std::pair<unsigned, unsigned> WindowInterfaceFactory::getDefaultWindowSize(zuq::ui::WindowClass windowClass)
{
    using zuq::ui::WindowClass;
    constexpr unsigned buttonWidth = 73, buttonHeight = 21, editHeight = 23;
    switch (windowClass)
    {
    case WindowClass::pushButton:
    case WindowClass::splitButton:
    case WindowClass::linkControl: return {buttonWidth, buttonHeight};
    case WindowClass::checkBox: return {0, buttonHeight};
    case WindowClass::editBox: return {0, editHeight};
    default: return {0, 0};
    }
}

double WindowInterfaceFactory::getDPIScaleFactor()
{
    return Window::getDPIScaleFactor();
}

std::unique_ptr<zuq::ui::WindowInterface>
WindowInterfaceFactory::getWindowInterfaceFromSecondaryFactory(zuq::ui::WindowClass windowClass)
{
    return m_secondary ? m_secondary->pWindowInterface(windowClass) : nullptr;
}

void WindowInterfaceFactory::vSystemStart()
{
    Gdiplus::GdiplusStartupInput const input;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &input, nullptr);
    OwnerDrawControlImpl::boWindowsClassRegister(m_programInstance);
    SplitterControlImpl::registerWindowClass(m_programInstance);
    installImageCreationFunctions();
    if (!m_labelEditState.hasLabelEditer(zuq::ui::WindowClass::listControl))
        m_labelEditState.setLabelEditer(zuq::ui::WindowClass::listControl,
                                        std::make_unique<ListControlLabelEditer>(m_labelEditState));
    if (!m_labelEditState.hasLabelEditer(zuq::ui::WindowClass::treeControl))
        m_labelEditState.setLabelEditer(zuq::ui::WindowClass::treeControl,
                                        std::make_unique<TreeControlLabelEditer>(m_labelEditState));
    registerClipboardFormats();
}

void WindowInterfaceFactory::vSystemStop()
{
    DataObject::unregisterAllFormats();
    // Before GDI+ goes: the icon is a GDI+ image.
    ListControlImpl::vDropListIconFree();
    Gdiplus::GdiplusShutdown(m_gdiplusToken);
    m_gdiplusToken = 0;
    removeImageCreationFunctions();
}

std::shared_ptr<zuq::ui::Window> getUiWindowFromHandle(HWND hwnd)
{
    return zuq::ui::details::WindowInterfaceFactory::pWindowFromHandle_(WindowHandle(hwnd));
}

std::shared_ptr<zuq::ui::ListBox> getUiListBoxFromHandle(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::ListBox>(getUiWindowFromHandle(hwnd));
}

std::shared_ptr<zuq::ui::EditBox> getUiEditBoxFromHandle(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::EditBox>(getUiWindowFromHandle(hwnd));
}

std::shared_ptr<zuq::ui::ComboBox> getUiComboBoxFromHandle(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::ComboBox>(getUiWindowFromHandle(hwnd));
}

} // namespace zuq::platform::windows
