#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/LabelEditState.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zuq::ui
{
class ComboBox;
class EditBox;
class ListBox;
} // namespace zuq::ui

namespace zuq::platform::windows
{

// The Win32 style and extended style of a class-map entry.
struct WindowStyles
{
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};

// The platform's window-interface factory. The host constructs it (or a
// factory derived from it that sets the program instance and answers
// pDialogFromHandle), makes it current, and starts it with vSystemStart;
// before destroying it the host calls vSystemStop.
class ZUQ_PLATFORM_API WindowInterfaceFactory : public zuq::ui::details::WindowInterfaceFactory
{
public:
    // One entry of the class map: a Win32 class with its style function, or
    // a creator for controls whose window an MFC object makes.
    struct ClassInfo
    {
        std::wstring className;
        std::function<WindowStyles(unsigned classStyle)> styles;
        std::function<std::unique_ptr<WindowHandle>(
            DWORD style, DWORD exStyle, zuq::ui::WindowPlacement const& placement, HWND parent, int id)>
            creator;
    };

    explicit WindowInterfaceFactory(
        std::unique_ptr<zuq::ui::details::SimpleWindowInterfaceFactory> secondary = nullptr);
    WindowInterfaceFactory(WindowInterfaceFactory const&) = delete;
    WindowInterfaceFactory& operator=(WindowInterfaceFactory const&) = delete;
    ~WindowInterfaceFactory() override;

    std::unique_ptr<zuq::ui::WindowInterface> pWindowInterface(zuq::ui::WindowClass windowClass) override;
    // Null, with an assertion, when the class name is unknown, the parent is
    // not a platform handle or no program instance is set.
    std::unique_ptr<zuq::ui::WindowHandle>
    createWindow(std::shared_ptr<zuq::ui::Window> const& uiWindow, zuq::ui::WindowHandle const* parent,
                 std::string const& className, unsigned flags, unsigned classStyle,
                 zuq::ui::WindowPlacement const& placement, int id) override;
    std::shared_ptr<zuq::ui::Window> pWindowFromHandle(zuq::ui::WindowHandle const& handle) override;
    // Always throws: a host factory derived from this one answers it.
    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle,
                                                       bool create) override;
    std::unique_ptr<zuq::ui::DeviceContext> pDeviceContextFromImage(zuq::Image& image) override;
    std::unique_ptr<zuq::ui::WindowHandle> getFocusedWindow() override;
    bool isMouseCurrentlyCaptured() override;
    bool boCursorPosGet(zuq::ui::Position& position) override;
    bool isPointVisibleOnScreen(zuq::ui::Position const& position) override;
    bool boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position, int& selected,
                         zuq::ui::WindowHandle const& owner) override;
    bool isMessageBoxBeingDisplayed() override { return false; }
    bool isPopupMenuBeingShown(std::optional<zuq::ui::WindowHandle const*> const&) override { return false; }
    bool isProgressBarDoingIdleProcessing() override { return false; }
    std::pair<unsigned, unsigned> getDefaultWindowSize(zuq::ui::WindowClass windowClass) override;
    std::pair<unsigned, unsigned> iconSize() override { return {1, 1}; }
    zuq::ui::LabelEditState& labelEditState() override { return m_labelEditState; }
    std::unique_ptr<zuq::ui::WindowHandle> getModalDialogBoxBeingDisplayed() override { return nullptr; }
    // The description is shown as the name's tooltip.
    int getPropertyGridControlDescriptionMode() override { return 1; }
    bool boDefaultDPIScale() override { return true; }
    double dCustomDPIScaleFactor() override { return 1.0; }
    double getDPIScaleFactor() override;
    void vFixedFontSet(zuq::ui::DeviceContext&) override {}
    void vSystemStart() override;
    // The rows of property grids, of the kinds this platform makes.
    std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
    pPropertyGridPropertyInterface(zuq::ui::PropertyGridPropertyInterface::ValueType type) override;
    std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
    pPropertyGridPropertyInterfaceGroup(std::string const& name) override;
    std::unique_ptr<zuq::ui::PropertyGridColourPropertyInterface>
    pPropertyGridColourPropertyInterface(std::string const& name, zuq::attr::Colour const& colour,
                                         std::string const& description) override;
    std::unique_ptr<zuq::ui::PropertyGridCheckBoxPropertyInterface> getPropertyGridCheckBoxPropertyInterface(
        std::optional<zuq::ui::PropertyGridPropertyInterface::ValueType> const& type) override;
    std::unique_ptr<zuq::ui::PropertyGridCustomButtonPropertyInterface>
    getPropertyGridCustomButtonPropertyInterface(
        PropertyGridCustomButtonPropertyParams const& params) override;
    std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
    getPropertyGridEmptyLinePropertyInterface() override;
    void vSystemStop() override;

    HINSTANCE getProgramInstance() const { return m_programInstance; }
    LabelEditState& platformLabelEditState() { return m_labelEditState; }
    std::map<std::string, ClassInfo> const& classNameMap() const { return m_classNameMap; }

protected:
    std::unique_ptr<zuq::ui::WindowInterface>
    getWindowInterfaceFromSecondaryFactory(zuq::ui::WindowClass windowClass);

    // The module the host registers window classes and creates windows
    // with; set by the host's derived factory.
    HINSTANCE m_programInstance = nullptr;

private:
    void vClassMapInit() const;

    mutable std::map<std::string, ClassInfo> m_classNameMap;
    LabelEditState m_labelEditState;
    ULONG_PTR m_gdiplusToken = 0;
    std::unique_ptr<zuq::ui::details::SimpleWindowInterfaceFactory> m_secondary;
};

// The user-interface window of a native window, through the current
// factory; empty when it has none.
ZUQ_PLATFORM_API std::shared_ptr<zuq::ui::Window> getUiWindowFromHandle(HWND hwnd);
// The same, as a list box, edit box or combo box; empty when it is none.
ZUQ_PLATFORM_API std::shared_ptr<zuq::ui::ListBox> getUiListBoxFromHandle(HWND hwnd);
ZUQ_PLATFORM_API std::shared_ptr<zuq::ui::EditBox> getUiEditBoxFromHandle(HWND hwnd);
ZUQ_PLATFORM_API std::shared_ptr<zuq::ui::ComboBox> getUiComboBoxFromHandle(HWND hwnd);

} // namespace zuq::platform::windows
