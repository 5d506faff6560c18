// WM_NOTIFY of a dialog: tooltips and the property sheet's buttons.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/Controls/Button/SplitButtonDropDown.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlCustomDrawer.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/SpinControl.h"
#include "Ui/Dialog/Dialog.h"

#include <prsht.h>

#include <optional>

namespace zuq::platform::windows
{
namespace
{

void setMessageResult(HWND dialog, LONG_PTR result)
{
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
}

INT_PTR onHelp(zuq::ui::Dialog& uiDialog)
{
    uiDialog.onHelpRequested(false);
    return 0;
}

// Custom drawing of the dialog's list and tree views; controls without an
// id are left to themselves.
std::optional<LRESULT> onCustomDraw(NMHDR& header)
{
    if (header.idFrom == 0 || header.hwndFrom == nullptr)
        return std::nullopt;
    switch (WindowHandle(header.hwndFrom).getWindowClass())
    {
    case zuq::ui::WindowClass::listControl:
        return DialogCallback::vOnListControlCustomDrawProcess(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    case zuq::ui::WindowClass::treeControl:
        return TreeControlCustomDrawer::onCustomDraw(reinterpret_cast<NMTVCUSTOMDRAW&>(header));
    default: return std::nullopt;
    }
}

} // namespace

INT_PTR DialogCallback::iOnNotify(HWND dialog, std::shared_ptr<zuq::ui::Dialog>& uiDialog, NMHDR& header)
{
    if (auto const list = ListControlNotificationProcessor::processNotification(dialog, header); list.first)
        return list.second ? (setMessageResult(dialog, *list.second), static_cast<INT_PTR>(*list.second)) : 0;
    switch (header.code)
    {
    case NM_CLICK: return (vOnNotifyClick(header), 0);
    case NM_CUSTOMDRAW:
        if (auto const answer = onCustomDraw(header))
            return (setMessageResult(dialog, *answer), static_cast<INT_PTR>(*answer));
        return 0;
    case TVN_SELCHANGEDW: return (vOnTreeControlSelectionChanged(reinterpret_cast<NMTREEVIEWW&>(header)), 0);
    case TVN_GETDISPINFOW: return (vOnTreeControlGetDispInfo(reinterpret_cast<NMTVDISPINFOW&>(header)), 0);
    case TVN_ITEMEXPANDINGW: return (vOnTreeControlItemExpanding(reinterpret_cast<NMTREEVIEWW&>(header)), 0);
    case TVN_BEGINLABELEDITW:
        return iOnTreeControlBeginLabelEdit(dialog, reinterpret_cast<NMTVDISPINFOW&>(header));
    case TVN_ENDLABELEDITW:
        return (vOnTreeControlEndLabelEdit(dialog, reinterpret_cast<NMTVDISPINFOW*>(&header)), 0);
    case TTN_GETDISPINFOW: return iOnToolTipGetDispInfo(reinterpret_cast<NMTTDISPINFOW&>(header));
    case PSN_APPLY: return iOnPropertySheetApply(dialog, *uiDialog);
    case PSN_QUERYCANCEL: return iOnPropertySheetQueryCancel(dialog, *uiDialog);
    case PSN_HELP: return onHelp(*uiDialog);
    case BCN_DROPDOWN: onSplitButtonDropDown(WindowHandle(header.hwndFrom)); return 0;
    case UDN_DELTAPOS: return (vOnSpinUpDown(reinterpret_cast<NMUPDOWN*>(&header)), 0);
    default: return 0;
    }
}

INT_PTR DialogCallback::iOnToolTipGetDispInfo(NMTTDISPINFOW& info)
{
    // A tool registered by window handle names its window in idFrom; a tool
    // registered by id names no window and finds none.
    auto const uiWindow = getUiWindowFromHandle(reinterpret_cast<HWND>(info.hdr.idFrom));
    if (uiWindow != nullptr)
    {
        if (auto* const platformWindow = dynamic_cast<Window*>(uiWindow->interfacePointer()))
            platformWindow->onGetToolTips(info);
    }
    return 1;
}

INT_PTR DialogCallback::iOnPropertySheetApply(HWND dialog, zuq::ui::Dialog& uiDialog)
{
    setMessageResult(dialog, uiDialog.onApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
    return 1;
}

INT_PTR DialogCallback::iOnPropertySheetQueryCancel(HWND dialog, zuq::ui::Dialog& uiDialog)
{
    // TRUE refuses the cancel.
    setMessageResult(dialog, uiDialog.onQueryCancel() ? FALSE : TRUE);
    return 1;
}

void DialogCallback::vOnSpinUpDown(NMUPDOWN* notification)
{
    if (notification == nullptr)
        return;
    auto const spin =
        std::dynamic_pointer_cast<zuq::ui::SpinControl>(getUiWindowFromHandle(notification->hdr.hwndFrom));
    if (!assert::check(spin != nullptr, "Zuq spin control object doesn't exist"))
        return;
    spin->stepEvent.fire(notification->iDelta < 1);
}

} // namespace zuq::platform::windows
