/*
 * Lets code that asks the current window factory for property rows run without a window or a grid
 * control. Constructing the object makes it current and destroying it leaves no factory current,
 * so it must outlive the code that uses it. The row methods return fakes that the caller owns. The
 * window, dialog, menu and device-context queries answer null, false or fixed numbers, so results
 * do not depend on the screen the test runs on.
 */
#pragma once

#include "Core/Utility/Exception.h"
#include "Ui/DeviceContext.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/WindowHandle.h"
#include "Ui/Window/WindowInterface.h"

namespace zuq::test
{

// A user-interface factory without windows that makes fake property rows;
// current while it lives.
class FakeFactory : public ui::details::WindowInterfaceFactory
{
public:
    // Use one at a time: the destructor sets null and does not bring back the factory that was
    // current before. After an inner FakeFactory ends, an outer one is still alive but no longer
    // current.
    FakeFactory() { setCurrent(this); }
    // A copy would not make itself current, yet its destructor would clear the current factory
    // under the original.
    FakeFactory(FakeFactory const&) = delete;
    FakeFactory& operator=(FakeFactory const&) = delete;
    ~FakeFactory() override { setCurrent(nullptr); }

    // What the last custom-button row was asked for.
    std::optional<PropertyGridCustomButtonPropertyParams> lastButtonParams;

    std::unique_ptr<ui::PropertyGridPropertyInterface>
    pPropertyGridPropertyInterface(ui::PropertyGridPropertyInterface::ValueType type) override;
    std::unique_ptr<ui::PropertyGridPropertyInterface>
    pPropertyGridPropertyInterfaceGroup(std::string const& name) override;
    std::unique_ptr<ui::PropertyGridColourPropertyInterface>
    pPropertyGridColourPropertyInterface(std::string const& name, attr::Colour const& colour,
                                         std::string const& description) override;
    std::unique_ptr<ui::PropertyGridCheckBoxPropertyInterface> getPropertyGridCheckBoxPropertyInterface(
        std::optional<ui::PropertyGridPropertyInterface::ValueType> const& type) override;
    // The row made here is a FakeCheckBoxRow, the same type the check-box method returns, so a
    // test can reach its check state as well as its buttons.
    std::unique_ptr<ui::PropertyGridCustomButtonPropertyInterface>
    getPropertyGridCustomButtonPropertyInterface(
        PropertyGridCustomButtonPropertyParams const& params) override;
    std::unique_ptr<ui::PropertyGridPropertyInterface> getPropertyGridEmptyLinePropertyInterface() override;

    // Nothing of windows.
    std::unique_ptr<ui::WindowInterface> pWindowInterface(ui::WindowClass) override { return nullptr; }
    std::unique_ptr<ui::WindowHandle> createWindow(std::shared_ptr<ui::Window> const&,
                                                   ui::WindowHandle const*, std::string const&, unsigned,
                                                   unsigned, ui::WindowPlacement const&, int) override
    {
        return nullptr;
    }
    std::shared_ptr<ui::Window> pWindowFromHandle(ui::WindowHandle const&) override { return nullptr; }
    std::shared_ptr<ui::Dialog> pDialogFromHandle(ui::WindowHandle const&, bool) override { return nullptr; }
    std::unique_ptr<ui::DeviceContext> pDeviceContextFromImage(Image&) override { return nullptr; }
    std::unique_ptr<ui::WindowHandle> getFocusedWindow() override { return nullptr; }
    bool isMouseCurrentlyCaptured() override { return false; }
    // False comes back with the position untouched, so a caller must not read it afterwards.
    bool boCursorPosGet(ui::Position&) override { return false; }
    bool isPointVisibleOnScreen(ui::Position const&) override { return false; }
    // No menu is shown and the int reference is left as the caller set it.
    bool boPopupMenuShow(ui::PopupMenu const&, ui::Position const&, int&, ui::WindowHandle const&) override
    {
        return false;
    }
    bool isMessageBoxBeingDisplayed() override { return false; }
    bool isPopupMenuBeingShown(std::optional<ui::WindowHandle const*> const&) override { return false; }
    bool isProgressBarDoingIdleProcessing() override { return false; }
    std::pair<unsigned, unsigned> getDefaultWindowSize(ui::WindowClass) override { return {0, 0}; }
    std::pair<unsigned, unsigned> iconSize() override { return {16, 16}; }
    // The result is a reference, so there is no null to answer with; a test that strays into label
    // editing stops with an exception.
    ui::LabelEditState& labelEditState() override { throw zuq::exception("No label edits here."); }
    std::unique_ptr<ui::WindowHandle> getModalDialogBoxBeingDisplayed() override { return nullptr; }
    int getPropertyGridControlDescriptionMode() override { return 1; }
    bool boDefaultDPIScale() override { return true; }
    // A factor of 1.0 in both scale queries keeps sizes the same on any display.
    double dCustomDPIScaleFactor() override { return 1.0; }
    double getDPIScaleFactor() override { return 1.0; }
    void vFixedFontSet(ui::DeviceContext&) override {}
    void vSystemStart() override {}
    void vSystemStop() override {}
};

} // namespace zuq::test
