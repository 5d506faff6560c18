// WM_COMMAND of a dialog: OK and Cancel, buttons, and the end of an active
// in-place label edit.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/Button.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;
using zuq::ui::WindowClass;

// A three-state check box (BS_3STATE, BS_AUTO3STATE) loses this bit and
// becomes BS_AUTOCHECKBOX.
constexpr LONG_PTR s_threeStateStyleBit = 0x4;

void onOk(zuq::ui::Dialog& uiDialog, WPARAM wParam)
{
    // An edit control that happens to carry the id IDOK reports its text
    // changes with it: those are no OK.
    WORD const code = HIWORD(wParam);
    if (code == EN_CHANGE || code == EN_UPDATE)
        return;
    auto& labelEdit = Factory::labelEditState_();
    if (labelEdit.isActive())
        labelEdit.stop(true);
    else
        uiDialog.onOk(false);
}

void onCancel(zuq::ui::Dialog& uiDialog)
{
    auto& labelEdit = Factory::labelEditState_();
    if (labelEdit.isActive())
        labelEdit.stop(false);
    else
        uiDialog.onCancel(false);
}

void onControlCommand(WPARAM wParam, HWND control, std::shared_ptr<zuq::ui::Dialog>& uiDialog)
{
    switch (auto const windowClass = WindowHandle(control).getWindowClass())
    {
    case WindowClass::pushButton:
    case WindowClass::splitButton:
    case WindowClass::radioButton:
    case WindowClass::checkBox: DialogCallback::vOnCommandButtonProcess(wParam, control, windowClass); break;
    case WindowClass::listBox: DialogCallback::vOnCommandListBoxProcess(wParam, control); break;
    case WindowClass::comboBox: DialogCallback::vOnCommandComboBoxProcess(wParam, control, uiDialog); break;
    case WindowClass::editBox: DialogCallback::onCommandEditBoxProcess(wParam, control); break;
    default: break;
    }
}

// The check box's check-state event with the state it now has.
void onCheckBoxClicked(HWND control)
{
    auto const box = std::dynamic_pointer_cast<zuq::ui::CheckBox>(getUiWindowFromHandle(control));
    if (box == nullptr)
        return;
    auto state = zuq::ui::CheckState::unchecked;
    switch (SendMessageW(control, BM_GETCHECK, 0, 0))
    {
    case BST_CHECKED: state = zuq::ui::CheckState::checked; break;
    case BST_UNCHECKED: break;
    case BST_INDETERMINATE: state = zuq::ui::CheckState::indeterminate; break;
    default: assert::fail("Unknown check state"); break;
    }
    if (box->eventHandlersEnabled())
        box->checkStateChangedEvent.fire(state);
}

} // namespace

LRESULT DialogCallback::iOnWmCommand(HWND dialog, std::shared_ptr<zuq::ui::Dialog> uiDialog, WPARAM wParam,
                                     LPARAM lParam)
{
    if (auto const answer = iProcessMfcWindowMessage(dialog, LOWORD(wParam), WM_COMMAND, wParam, lParam))
        return *answer;
    auto const control = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) == BN_CLICKED)
        vOnWmCommandCheckBoxTriStateReset(wParam, control);
    switch (LOWORD(wParam))
    {
    case IDOK: onOk(*uiDialog, wParam); break;
    case IDCANCEL: onCancel(*uiDialog); break;
    default: onControlCommand(wParam, control, uiDialog); break;
    }
    return 0;
}

void DialogCallback::vOnWmCommandCheckBoxTriStateReset(WPARAM wParam, HWND control)
{
    if (HIWORD(wParam) != BN_CLICKED || WindowHandle(control).getWindowClass() != WindowClass::checkBox)
        return;
    LONG_PTR const style = GetWindowLongPtrW(control, GWL_STYLE);
    SetWindowLongPtrW(control, GWL_STYLE, (style & ~s_threeStateStyleBit) | BS_AUTOCHECKBOX);
}

void DialogCallback::vOnCommandButtonProcess(WPARAM wParam, HWND control, zuq::ui::WindowClass windowClass)
{
    if (!assert::check(control != nullptr, "Control not found"))
        return;
    WORD const code = HIWORD(wParam);
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
        return;
    switch (windowClass)
    {
    case WindowClass::pushButton:
    case WindowClass::splitButton:
    case WindowClass::radioButton:
        // Held while its handler runs: the handler may close the dialog.
        if (auto const button = std::dynamic_pointer_cast<zuq::ui::Button>(getUiWindowFromHandle(control)))
            button->onClicked();
        break;
    case WindowClass::checkBox: onCheckBoxClicked(control); break;
    default: assert::fail("Unknown button class"); break;
    }
}

} // namespace zuq::platform::windows
