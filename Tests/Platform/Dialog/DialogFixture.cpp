#include "DialogFixture.h"

#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "DialogResources.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include <prsht.h>

#include <utility>

namespace zuq::test
{

using zuq::platform::windows::WindowHandle;

namespace
{

// The host's secondary factory: the dialog's buttons, check box and list
// boxes get the plain platform control, which is all these tests ask of
// them. The list view gets the platform's list control, whose rows the
// dialog procedure draws.
class PlainControlFactory : public zuq::ui::details::SimpleWindowInterfaceFactory
{
public:
    std::unique_ptr<zuq::ui::WindowInterface> pWindowInterface(zuq::ui::WindowClass windowClass) override
    {
        using zuq::ui::WindowClass;
        switch (windowClass)
        {
        case WindowClass::pushButton:
        case WindowClass::radioButton:
        case WindowClass::checkBox:
        case WindowClass::listBox:
            return std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>();
        default: return nullptr;
        }
    }
    std::unique_ptr<zuq::ui::WindowHandle> createWindow(std::shared_ptr<zuq::ui::Window> const&,
                                                        zuq::ui::WindowHandle const*, std::string const&,
                                                        unsigned, unsigned, zuq::ui::WindowPlacement const&,
                                                        int) override
    {
        return nullptr;
    }
};

} // namespace

DialogHostFactory::DialogHostFactory()
    : zuq::platform::windows::WindowInterfaceFactory(std::make_unique<PlainControlFactory>())
{
    m_programInstance = GetModuleHandleW(nullptr);
}

std::shared_ptr<zuq::ui::Dialog> DialogHostFactory::pDialogFromHandle(zuq::ui::WindowHandle const& handle,
                                                                      bool)
{
    auto const found = dialogs.find(WindowHandle::hWndFromHandle(handle));
    return found != dialogs.end() ? found->second : nullptr;
}

std::unique_ptr<zuq::ui::WindowHandle> DialogHostFactory::getModalDialogBoxBeingDisplayed()
{
    return modalDialog != nullptr ? std::make_unique<WindowHandle>(modalDialog) : nullptr;
}

POINT centreOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void clickControl(HWND dialog, int id, MouseButton button)
{
    HWND const control = GetDlgItem(dialog, id);
    click(control, centreOf(control), button);
}

void DialogTest::SetUp()
{
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&m_factory);
    warmUp();
    HostTest::SetUp();
}

// The themes, fonts and bitmaps that a process's first dialog and first
// property sheet load stay for the life of the process: they are loaded
// before the first test counts GDI objects.
void DialogTest::warmUp()
{
    static bool s_warm = false;
    if (std::exchange(s_warm, true))
        return;
    HWND const owner = CreateWindowExW(0, L"Static", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400,
                                       300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND const dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CONTROLS), owner,
                                           &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    adopt(dialog);
    UpdateWindow(dialog);
    pumpMessages();
    destroyDialog(dialog);
    HWND const sheet = createPropertySheet(owner);
    UpdateWindow(sheet);
    pumpMessages();
    DestroyWindow(sheet);

    HWND const other = CreateWindowExW(0, L"Static", L"Other", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 700, 600,
                                       120, 60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    runModal(owner,
             [other](HWND dialog)
             {
                 click(other, {5, 5});
                 clickControl(dialog, IDC_PRESS);
             });
    DestroyWindow(other);
    DestroyWindow(owner);
    pumpMessages();
}

namespace
{

struct ModalLoop
{
    DialogTest* test;
    std::function<void(HWND)> const* inside;
};
ModalLoop* s_modalLoop = nullptr;

// Runs once the modal loop has shown the dialog (a dialog of the caption
// "Controls"): the host registers the dialog, the test acts, the dialog ends.
void CALLBACK enterModalLoop(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND const dialog = FindWindowW(L"#32770", L"Controls");
    if (dialog == nullptr || s_modalLoop == nullptr)
        return; // not shown yet: the timer comes again
    KillTimer(nullptr, id);
    ModalLoop const loop = *s_modalLoop;
    loop.test->m_factory.modalDialog = dialog;
    loop.test->adopt(dialog);
    (*loop.inside)(dialog);
    EndDialog(dialog, IDOK);
}

} // namespace

HWND createPropertySheet(HWND owner)
{
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof(page);
    page.hInstance = GetModuleHandleW(nullptr);
    page.pszTemplate = MAKEINTRESOURCEW(IDD_PAGE);
    page.pfnDlgProc = &zuq::platform::windows::DialogCallback::iDialogCb;
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOCONTEXTHELP;
    header.hwndParent = owner;
    header.pszCaption = L"Sheet";
    header.nPages = 1;
    header.ppsp = &page;
    return reinterpret_cast<HWND>(PropertySheetW(&header));
}

INT_PTR DialogTest::runModal(HWND owner, std::function<void(HWND)> const& inside)
{
    ModalLoop loop{this, &inside};
    s_modalLoop = &loop;
    SetTimer(nullptr, 0, 10, &enterModalLoop);
    INT_PTR const result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CONTROLS), owner,
                                           &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    s_modalLoop = nullptr;
    m_factory.modalDialog = nullptr;
    return result;
}

void DialogTest::TearDown()
{
    for (auto const& [hwnd, dialog] : std::map(m_factory.dialogs))
        destroyDialog(hwnd);
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    HostTest::TearDown();
}

std::shared_ptr<zuq::ui::Dialog> DialogTest::adopt(HWND dialog)
{
    auto uiDialog = std::make_shared<zuq::ui::Dialog>();
    m_factory.dialogs[dialog] = uiDialog;
    uiDialog->attach(WindowHandle(dialog), false);
    return uiDialog;
}

HWND DialogTest::createDialog(int templateId)
{
    HWND const dialog =
        CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), hostWindow(),
                           &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    if (dialog != nullptr)
    {
        adopt(dialog);
        UpdateWindow(dialog);
        waitFor([dialog] { return IsWindowVisible(dialog) != FALSE; });
    }
    return dialog;
}

void DialogTest::destroyDialog(HWND dialog)
{
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    m_factory.dialogs.erase(dialog);
    pumpMessages();
}

} // namespace zuq::test
