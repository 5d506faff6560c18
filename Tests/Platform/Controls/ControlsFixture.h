#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Window/Window.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zuq::test
{

// Whether a button leaks a bitmap on every BM_SETIMAGE, whoever frees what
// it answers (measured once, before any test).
bool buttonsKeepACopyOfEveryImage();

// Presses and releases each key at once, without waiting: for a menu's
// loop, which owns the thread while it runs.
void sendKeys(std::initializer_list<WORD> keys);

// How many pixels of a client rectangle of `hwnd` are shown clearly red
// (text edges may be blended), once the window has painted.
int countRedPixels(HWND hwnd, RECT const& client);

// A 16 by 16 platform bitmap of one colour.
zuq::Image makeSolidImage(zuq::attr::Colour const& colour);

// The host's factory as a host derives it: it supplies the program instance
// and shows popup menus with TrackPopupMenu.
class ControlsFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    ControlsFactory();

    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle, bool) override
    {
        bool const ours = zuq::platform::windows::WindowHandle::hWndFromHandle(handle) == dialog.first;
        return ours ? dialog.second : nullptr;
    }
    bool boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position, int& selected,
                         zuq::ui::WindowHandle const& owner) override;

    // The test's dialog and its user-interface object.
    std::pair<HWND, std::shared_ptr<zuq::ui::Dialog>> dialog;
    int menusShown = 0;
    // The entries of the last menu shown: text and whether it was checked.
    std::vector<std::pair<std::string, bool>> lastMenu;
    // Runs while the menu is open (from a timer of its loop), once a menu.
    std::function<void()> whileMenuShown;
};

// A started factory, made current, and a dialog on the library's dialog
// procedure as the parent of the controls.
class ControlsTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    ControlsFactory& factory() { return *m_factory; }
    HWND parentWindow() const { return m_parent; }
    std::shared_ptr<zuq::ui::Dialog> const& dialog() const { return m_dialog; }

    // A native control of a Win32 class under the parent window.
    HWND createControl(wchar_t const* className, DWORD style, RECT placement = {10, 10, 130, 40},
                       int id = 100);
    HWND createHiddenControl(wchar_t const* className, DWORD style, RECT placement, int id = 100);
    // The same, shown only once `ui` is attached: owner-drawn controls ask
    // their user-interface object as soon as they are shown.
    template<typename T>
    std::shared_ptr<T> createAttached(wchar_t const* className, DWORD style, RECT placement,
                                      std::shared_ptr<T> ui = std::make_shared<T>())
    {
        HWND const hwnd = createHiddenControl(className, style, placement);
        attach(hwnd, ui);
        ShowWindow(hwnd, SW_SHOW);
        return ui;
    }
    // An empty child dialog on the library's dialog procedure, filling `parent`.
    static HWND createDialogWindow(HWND parent);
    // Registers a window class of the test's own (again is harmless).
    static void registerClass(wchar_t const* className, WNDPROC procedure);
    // Attaches `ui` (with its platform object from the factory) and keeps
    // it until the test ends.
    template<typename T> std::shared_ptr<T> attach(HWND hwnd, std::shared_ptr<T> ui = std::make_shared<T>())
    {
        ui->attach(zuq::platform::windows::WindowHandle(hwnd), true);
        m_attached.push_back(ui);
        return ui;
    }

private:
    std::unique_ptr<ControlsFactory> m_factory;
    HWND m_parent = nullptr;
    std::shared_ptr<zuq::ui::Dialog> m_dialog;
    std::vector<std::shared_ptr<zuq::ui::Window>> m_attached;
};

} // namespace zuq::test
