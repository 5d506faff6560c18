/*
 * Shows the library's dialogs in three forms: a page made from a resource template, a modal dialog
 * and a property sheet with one page. In each case a dialog object gets its handlers, is announced
 * to the gallery's factory and is then joined to a native window. The page runs directly on the
 * library's dialog procedure and is attached after its creation; the other two run on
 * modalProcedure, which attaches on WM_INITDIALOG and cleans up on WM_NCDESTROY. One map from
 * window handle to dialog serves all three.
 */
#include "Pages/DialogPage.h"

#include "GalleryFactory.h"
#include "Pages/DialogPageResources.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/Button.h"
#include "Ui/Controls/StaticControlBase.h"
#include "Ui/Dialog/Dialog.h"

#include <commctrl.h>
#include <prsht.h>

#include <map>
#include <memory>

namespace zuq::gallery
{
namespace
{

using ShowEvent = std::function<void(std::string const&)>;
using zuq::platform::windows::DialogCallback;
using zuq::platform::windows::WindowHandle;

zuq::attr::Colour const s_accent(0, 90, 170);

// The user-interface dialogs of the page, kept while their windows live.
std::map<HWND, std::shared_ptr<zuq::ui::Dialog>>& liveDialogs()
{
    // Windows may give a destroyed window's handle to a new one, so an entry has to go when its
    // window does.
    static std::map<HWND, std::shared_ptr<zuq::ui::Dialog>> s_dialogs;
    return s_dialogs;
}

std::string describe(zuq::ui::MouseButtonEvent event)
{
    // Indexed directly by the enumerator's value, so the order must follow MouseButtonEvent and
    // the value must lie between 0 and 8. For example, 4 gives "middle up".
    static char const* const s_names[] = {"left down",   "left up",   "left double click",
                                          "middle down", "middle up", "middle double click",
                                          "right down",  "right up",  "right double click"};
    return s_names[static_cast<int>(event)];
}

// Reports what a person does to a dialog.
void reportEvents(zuq::ui::Dialog& dialog, std::string const& name, ShowEvent const& show)
{
    // The [=] in these handlers copies the name and the callback themselves, although both
    // parameters are references, so the handlers can outlast this call.
    dialog.keyDownEvent.add(
        [=](auto&, unsigned key)
        {
            show(name + ": key " + std::to_string(key) + " down");
            return true;
        });
    dialog.mouseButtonEvent.add(
        [=](auto&, zuq::ui::MouseButtonEvent event, unsigned, zuq::ui::Position at)
        {
            show(name + ": " + describe(event) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
            return true;
        });
    dialog.contextMenuEvent.add(
        [=](auto&, zuq::ui::Position at, zuq::ui::ContextMenuInfo*)
        { show(name + ": context menu at " + std::to_string(at.x) + ", " + std::to_string(at.y)); });
    dialog.okEvent.add([=](auto&, bool) { show(name + ": OK"); });
    dialog.cancelEvent.add([=](auto&, bool) { show(name + ": Cancel"); });
}

// The host's part of a modal dialog or a property-sheet page: the
// user-interface dialog is attached when the native one starts, and the
// factory is told which modal dialog runs. Everything else goes to the
// library's dialog procedure.
INT_PTR CALLBACK modalProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Done before the message goes on, so that the library's procedure handles WM_INITDIALOG with
    // the dialog already attached. If the factory has no dialog for the handle, nothing is stored
    // and the window still runs on the library's procedure.
    if (message == WM_INITDIALOG)
    {
        if (auto dialog = galleryFactory().pDialogFromHandle(WindowHandle(hwnd), false))
        {
            liveDialogs()[hwnd] = dialog;
            dialog->attach(WindowHandle(hwnd));
            // A property-sheet page is a child window and the modal dialog is not, so the style
            // tells them apart and a sheet page is not pushed.
            if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
                galleryFactory().pushModal(hwnd);
        }
    }
    INT_PTR const result = DialogCallback::iDialogCb(hwnd, message, wParam, lParam);
    // WM_NCDESTROY is the last message a window receives. The cleanup follows iDialogCb, so the
    // library still handles that message with the dialog registered.
    if (message == WM_NCDESTROY)
    {
        // The same test as on WM_INITDIALOG: a sheet page pushed nothing and so must pop nothing.
        if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
            galleryFactory().popModal();
        galleryFactory().forgetDialog(hwnd);
        liveDialogs().erase(hwnd);
    }
    // TRUE on WM_INITDIALOG lets Windows set the initial focus, whatever the library's procedure
    // answered.
    return message == WM_INITDIALOG ? TRUE : result;
}

void runModalDialog(HWND owner, HINSTANCE instance, ShowEvent const& show)
{
    auto dialog = std::make_shared<zuq::ui::Dialog>();
    reportEvents(*dialog, "modal dialog", show);
    galleryFactory().announceDialog(dialog);
    // Runs its own message loop and returns when the dialog has closed, so the local pointer lasts
    // long enough. The owner is the top-level window, because that is the one to be disabled
    // meanwhile, and the page is only a child of it.
    INT_PTR const answer = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_GALLERY_MODAL),
                                           GetAncestor(owner, GA_ROOT), &modalProcedure, 0);
    // An answer other than IDOK is reported as Cancel.
    show(std::string("modal dialog closed with ") + (answer == IDOK ? "OK" : "Cancel"));
}

void runPropertySheet(HWND owner, HINSTANCE instance, ShowEvent const& show)
{
    auto page = std::make_shared<zuq::ui::Dialog>();
    page->applyEvent.add(
        [weak = std::weak_ptr(page), show](auto&)
        {
            // A weak pointer: the page owns its handlers.
            auto const page = weak.lock();
            // A page that is gone, a missing edit field and an empty text all lead to a refusal;
            // the null test comes first, so getText is not called without a control.
            auto edit = page != nullptr ? page->findControlWindow(IDC_GALLERY_SHEET_EDIT) : nullptr;
            bool const accepted = edit != nullptr && !edit->getInterface().getText().empty();
            show(accepted ? "property sheet: Apply accepted"
                          : "property sheet: Apply refused, the text is empty");
            return accepted;
        });
    page->queryCancelEvent.add(
        [show](auto&)
        {
            show("property sheet: Cancel");
            return true;
        });
    galleryFactory().announceDialog(page);

    // The flags stay 0, so pszTemplate is read as a dialog resource and the tab takes its title
    // from that template.
    PROPSHEETPAGEW sheetPage{};
    sheetPage.dwSize = sizeof(sheetPage);
    sheetPage.hInstance = instance;
    sheetPage.pszTemplate = MAKEINTRESOURCEW(IDD_GALLERY_SHEET_PAGE);
    sheetPage.pfnDlgProc = &modalProcedure;
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    // PSH_PROPSHEETPAGE makes Windows read ppsp, an array of nPages page structures, instead of
    // ready-made page handles.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
    header.hwndParent = GetAncestor(owner, GA_ROOT);
    header.hInstance = instance;
    header.pszCaption = L"A property sheet";
    header.nPages = 1;
    header.ppsp = &sheetPage;
    // Without PSH_MODELESS this returns after the sheet has closed, so the structures and the
    // dialog object can be locals.
    PropertySheetW(&header);
}

} // namespace

HWND createDialogPage(
    HWND parent, HINSTANCE instance,
    ShowEvent showEvent) // NOLINT(performance-unnecessary-value-param): a PageFactory, as every page
{
    auto dialog = std::make_shared<zuq::ui::Dialog>();
    reportEvents(*dialog, "dialog", showEvent);
    // Added here and not in reportEvents, so moves are reported for the page but not for the modal
    // dialog.
    dialog->moveEvent.add(
        [showEvent](auto&, zuq::ui::Position at)
        { showEvent("dialog moved to " + std::to_string(at.x) + ", " + std::to_string(at.y)); });
    galleryFactory().announceDialog(dialog);
    HWND const page = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_GALLERY_DIALOG_PAGE), parent,
                                         &DialogCallback::iDialogCb, 0);
    if (page == nullptr)
        return nullptr;
    // iDialogCb is used directly here, so WM_INITDIALOG has already passed when the dialog is
    // stored and attached. The control lookups below come after the attach.
    liveDialogs()[page] = dialog;
    dialog->attach(WindowHandle(page));
    if (auto tinted = dialog->findControl<zuq::ui::StaticControlBase>(IDC_GALLERY_TINTED))
        tinted->setTextColour(s_accent);
    // Captures the handle and not the shared pointer: a dialog that owned itself through its own
    // handler would not be freed.
    dialog->destroyedEvent.add(
        [page](auto&)
        {
            galleryFactory().forgetDialog(page);
            liveDialogs().erase(page);
        });

    // The click handlers below return only after the modal dialog or the sheet has closed, as both
    // run a message loop of their own.
    if (auto modal = dialog->findControl<zuq::ui::Button>(IDC_GALLERY_MODAL))
        modal->clickedEvent.add([page, instance, showEvent](auto&)
                                { runModalDialog(page, instance, showEvent); });
    if (auto sheet = dialog->findControl<zuq::ui::Button>(IDC_GALLERY_SHEET))
        sheet->clickedEvent.add([page, instance, showEvent](auto&)
                                { runPropertySheet(page, instance, showEvent); });
    return page;
}

} // namespace zuq::gallery
