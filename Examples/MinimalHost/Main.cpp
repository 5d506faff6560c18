// A minimal host: a modal dialog with one button, run through the library.
// Clicking the button closes the dialog and the program answers 0.
#include "MinimalHostResources.h"

#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/Button.h"
#include "Ui/Dialog/Dialog.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <memory>

namespace
{

// The host's factory: the program instance, and the user-interface dialog
// of each native dialog (this host has one).
class HostFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    explicit HostFactory(HINSTANCE instance) { m_programInstance = instance; }
    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const&, bool) override
    {
        return dialog;
    }
    std::shared_ptr<zuq::ui::Dialog> dialog = std::make_shared<zuq::ui::Dialog>();
};

HostFactory& hostFactory()
{
    return static_cast<HostFactory&>(*zuq::ui::details::WindowInterfaceFactory::getCurrent());
}

// The native dialog runs on the library's dialog procedure; the host only
// attaches its user-interface dialog when it starts.
INT_PTR CALLBACK dialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto const& dialog = hostFactory().dialog;
        dialog->attach(zuq::platform::windows::WindowHandle(hwnd));
        if (auto button = dialog->findControl<zuq::ui::Button>(IDC_MINIMAL_HOST_CLOSE))
            button->clickedEvent.add([hwnd](auto&) { EndDialog(hwnd, IDOK); });
    }
    INT_PTR const result = zuq::platform::windows::DialogCallback::iDialogCb(hwnd, message, wParam, lParam);
    return message == WM_INITDIALOG ? TRUE : result;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    HostFactory factory(instance);
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory);
    factory.vSystemStart();

    INT_PTR const answer =
        DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MINIMAL_HOST), nullptr, &dialogProcedure, 0);

    factory.dialog.reset();
    factory.vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    OleUninitialize();
    return answer == IDOK ? 0 : 1;
}
