#pragma once

#include "Ui/Controls/PropertyGrid/PropertyGridPropertyInterface.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/WindowClass.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

class DeviceContext;
class Dialog;
class LabelEditState;
class PopupMenu;
class PropertyGridCheckBoxPropertyInterface;
class PropertyGridColourPropertyInterface;
class PropertyGridCustomButtonPropertyInterface;
class Window;
class WindowHandle;
class WindowInterface;

namespace details
{

// What a secondary factory answers: the platform factory asks it first.
class ZUQ_UI_API SimpleWindowInterfaceFactory
{
public:
    virtual ~SimpleWindowInterfaceFactory();
    // Null: not this factory's class.
    virtual std::unique_ptr<WindowInterface> pWindowInterface(WindowClass windowClass) = 0;
    virtual std::unique_ptr<WindowHandle> createWindow(std::shared_ptr<Window> const& uiWindow,
                                                       WindowHandle const* parent,
                                                       std::string const& className, unsigned flags,
                                                       unsigned classStyle, WindowPlacement const& placement,
                                                       int id) = 0;
};

// The library reaches the platform only through the current factory, which
// the host makes current. The static entry points (trailing underscore)
// forward to it; without a current factory they answer neutral values.
class ZUQ_UI_API WindowInterfaceFactory : public SimpleWindowInterfaceFactory
{
public:
    // Creation flags of createWindow.
    enum CreationFlags : unsigned
    {
        visible = 1,
        disabled = 2,
        border = 4,
        group = 8,
        tabStop = 16,
        popup = 32, // only with a parent
    };

    // How a row with custom buttons is made: as a group-style row with an
    // empty name (the value type is then not used), else with a value of the
    // type's initial value, else without a value.
    struct PropertyGridCustomButtonPropertyParams
    {
        std::optional<PropertyGridPropertyInterface::ValueType> valueType;
        bool groupStyle = false;
    };

    WindowInterfaceFactory() = default;
    // One factory is current for the process: a copy would be a second.
    WindowInterfaceFactory(WindowInterfaceFactory const&) = delete;
    WindowInterfaceFactory& operator=(WindowInterfaceFactory const&) = delete;
    ~WindowInterfaceFactory() override;

    // The current factory; not owned. Null when none is current.
    static WindowInterfaceFactory* getCurrent();
    static void setCurrent(WindowInterfaceFactory* factory);

    virtual std::shared_ptr<Window> pWindowFromHandle(WindowHandle const& handle) = 0;
    // The host answers which user-interface dialog a native dialog belongs to.
    virtual std::shared_ptr<Dialog> pDialogFromHandle(WindowHandle const& handle, bool create) = 0;
    virtual std::unique_ptr<DeviceContext> pDeviceContextFromImage(Image& image) = 0;
    virtual std::unique_ptr<WindowHandle> getFocusedWindow() = 0;
    virtual bool isMouseCurrentlyCaptured() = 0;
    virtual bool boCursorPosGet(Position& position) = 0;
    virtual bool isPointVisibleOnScreen(Position const& position) = 0;
    virtual bool boPopupMenuShow(PopupMenu const& menu, Position const& position, int& selected,
                                 WindowHandle const& owner) = 0;
    virtual bool isMessageBoxBeingDisplayed() = 0;
    virtual bool isPopupMenuBeingShown(std::optional<WindowHandle const*> const& owner) = 0;
    virtual bool isProgressBarDoingIdleProcessing() = 0;
    // {width, height}; 0 where the class has no default.
    virtual std::pair<unsigned, unsigned> getDefaultWindowSize(WindowClass windowClass) = 0;
    virtual std::pair<unsigned, unsigned> iconSize() = 0;
    virtual LabelEditState& labelEditState() = 0;
    // The modal dialog being shown, or null.
    virtual std::unique_ptr<WindowHandle> getModalDialogBoxBeingDisplayed() = 0;
    virtual int getPropertyGridControlDescriptionMode() = 0;
    virtual bool boDefaultDPIScale() = 0;
    virtual double dCustomDPIScaleFactor() = 0;
    virtual double getDPIScaleFactor() = 0;
    virtual void vFixedFontSet(DeviceContext& dc) = 0;
    virtual void vSystemStart() = 0;
    virtual void vSystemStop() = 0;

    // The rows of property grids, new and not in a grid; the caller owns
    // them. A factory without property grids answers null.
    // A value row with an empty name, no description and the type's initial
    // value (empty text, 0, 0.0).
    virtual std::unique_ptr<PropertyGridPropertyInterface>
    pPropertyGridPropertyInterface(PropertyGridPropertyInterface::ValueType type);
    virtual std::unique_ptr<PropertyGridPropertyInterface>
    pPropertyGridPropertyInterfaceGroup(std::string const& name);
    virtual std::unique_ptr<PropertyGridColourPropertyInterface>
    pPropertyGridColourPropertyInterface(std::string const& name, attr::Colour const& colour,
                                         std::string const& description);
    // With a value type, the box has the type's value beside it.
    virtual std::unique_ptr<PropertyGridCheckBoxPropertyInterface> getPropertyGridCheckBoxPropertyInterface(
        std::optional<PropertyGridPropertyInterface::ValueType> const& type);
    virtual std::unique_ptr<PropertyGridCustomButtonPropertyInterface>
    getPropertyGridCustomButtonPropertyInterface(PropertyGridCustomButtonPropertyParams const& params);
    // A row with no name and an empty text that separates other rows.
    virtual std::unique_ptr<PropertyGridPropertyInterface> getPropertyGridEmptyLinePropertyInterface();

    // Entry points of the library.
    static std::unique_ptr<WindowHandle> createWindow_(std::shared_ptr<Window> const& uiWindow,
                                                       WindowHandle const* parent,
                                                       std::string const& className, unsigned flags,
                                                       unsigned classStyle, WindowPlacement const& placement,
                                                       int id);
    // The interface for the handle's window class.
    static std::unique_ptr<WindowInterface> pWindowInterface_(WindowHandle const& handle);
    static std::shared_ptr<Window> pWindowFromHandle_(WindowHandle const& handle);
    static std::shared_ptr<Dialog> pDialogFromHandle_(WindowHandle const& handle, bool create);
    // Throws zuq::exception without a current factory: there is no state to lend.
    static LabelEditState& labelEditState_();
    static double getDPIScaleFactor_();
    static double dCustomDPIScaleFactor_();
    static bool boDefaultDPIScale_();
    static std::pair<unsigned, unsigned> iconSize_();
    static void vFixedFontSet_(DeviceContext& dc);
    static bool boPopupMenuShow_(PopupMenu const& menu, Position const& position, int& selected,
                                 WindowHandle const& owner);
    static int getPropertyGridControlDescriptionMode_();
    static bool isProgressBarDoingIdleProcessing_();
    static bool isMessageBoxBeingDisplayed_();
    static std::unique_ptr<WindowHandle> getModalDialogBoxBeingDisplayed_();
    // The current factory's rows; null without a current factory.
    static std::unique_ptr<PropertyGridPropertyInterface>
    pPropertyGridPropertyInterface_(PropertyGridPropertyInterface::ValueType type);
    static std::unique_ptr<PropertyGridPropertyInterface>
    pPropertyGridPropertyInterfaceGroup_(std::string const& name);
    static std::unique_ptr<PropertyGridColourPropertyInterface>
    pPropertyGridColourPropertyInterface_(std::string const& name, attr::Colour const& colour,
                                          std::string const& description);
    static std::unique_ptr<PropertyGridCheckBoxPropertyInterface> getPropertyGridCheckBoxPropertyInterface_(
        std::optional<PropertyGridPropertyInterface::ValueType> const& type);
    static std::unique_ptr<PropertyGridCustomButtonPropertyInterface>
    getPropertyGridCustomButtonPropertyInterface_(PropertyGridCustomButtonPropertyParams const& params);
    static std::unique_ptr<PropertyGridPropertyInterface> getPropertyGridEmptyLinePropertyInterface_();
};

} // namespace details
} // namespace zuq::ui
