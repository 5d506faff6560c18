#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

#include <functional>
#include <map>
#include <memory>

namespace zuq::test
{

// The host's factory: answers the user-interface dialog of each native
// dialog the test made, and the modal dialog while one runs.
class DialogHostFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    DialogHostFactory();
    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle,
                                                       bool create) override;
    std::unique_ptr<zuq::ui::WindowHandle> getModalDialogBoxBeingDisplayed() override;

    std::map<HWND, std::shared_ptr<zuq::ui::Dialog>> dialogs;
    HWND modalDialog = nullptr;
};

// The centre of a window's client area, in its client coordinates.
POINT centreOf(HWND window);
// A real click on the centre of the dialog's control with `id`.
void clickControl(HWND dialog, int id, MouseButton button = MouseButton::left);

// A modeless property sheet of one page (IDD_PAGE) on the dialog procedure.
HWND createPropertySheet(HWND owner);

class DialogTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A modeless dialog from a template, owned by the host window, with its
    // user-interface dialog attached.
    HWND createDialog(int templateId);

public:
    // Attaches a new user-interface dialog to a native one and registers it.
    std::shared_ptr<zuq::ui::Dialog> adopt(HWND dialog);
    zuq::ui::Dialog& uiDialog(HWND dialog) { return *m_factory.dialogs.at(dialog); }
    void destroyDialog(HWND dialog);
    // Runs the dialog "Controls" modally under `owner`: once its loop runs,
    // the dialog is registered as the modal one and attached, `inside` acts
    // on it and the dialog ends with IDOK, which is answered.
    INT_PTR runModal(HWND owner, std::function<void(HWND)> const& inside);

private:
    void warmUp();

public:
    DialogHostFactory m_factory;
};

} // namespace zuq::test
