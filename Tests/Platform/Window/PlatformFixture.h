#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Window/Window.h"

#include <map>
#include <memory>
#include <optional>

namespace zuq::test
{

// The host's factory, as a host derives it: it supplies the program
// instance, the dialog lookup and the modal dialog being shown.
class TestFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    explicit TestFactory(std::unique_ptr<zuq::ui::details::SimpleWindowInterfaceFactory> secondary = nullptr,
                         bool withInstance = true)
        : zuq::platform::windows::WindowInterfaceFactory(std::move(secondary))
    {
        if (withInstance)
            m_programInstance = GetModuleHandleW(nullptr);
    }

    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle, bool) override
    {
        auto found = dialogs.find(zuq::platform::windows::WindowHandle::hWndFromHandle(handle));
        return found != dialogs.end() ? found->second.lock() : nullptr;
    }
    std::unique_ptr<zuq::ui::WindowHandle> getModalDialogBoxBeingDisplayed() override
    {
        return modal ? std::make_unique<zuq::platform::windows::WindowHandle>(modal) : nullptr;
    }
    bool isMessageBoxBeingDisplayed() override { return messageBoxShown; }
    // A popup menu of `popupMenuOwner` stands open; no owner asked: any menu.
    bool isPopupMenuBeingShown(std::optional<zuq::ui::WindowHandle const*> const& owner) override
    {
        if (popupMenuOwner == nullptr)
            return false;
        return !owner || (*owner != nullptr &&
                          zuq::platform::windows::WindowHandle::hWndFromHandle(**owner) == popupMenuOwner);
    }

    std::map<HWND, std::weak_ptr<zuq::ui::Dialog>> dialogs;
    HWND modal = nullptr;
    bool messageBoxShown = false;
    HWND popupMenuOwner = nullptr;
};

// A started platform factory, made current for the test.
class PlatformTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TestFactory& factory() { return *m_factory; }

    // A native child of the host window, of a Win32 class.
    HWND createChild(wchar_t const* className, DWORD style = 0, int id = 100,
                     RECT placement = {10, 10, 110, 60});
    // A user-interface window attached to `hwnd`.
    std::shared_ptr<zuq::ui::Window> attachUi(HWND hwnd, bool subclass = true,
                                              std::shared_ptr<zuq::ui::Window> ui = nullptr);

private:
    std::unique_ptr<TestFactory> m_factory;
    std::vector<std::shared_ptr<zuq::ui::Window>> m_attached;
};

} // namespace zuq::test
