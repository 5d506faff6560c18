// WM_COMMAND of a dialog's list boxes, combo boxes and edit boxes.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Dialog/Dialog.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// An owner-drawn combo box shows this many rows above its selection when it
// drops down.
constexpr LRESULT s_rowsAboveSelection = 10;

std::optional<std::size_t> currentListSelection(HWND control)
{
    auto const selection = SendMessageW(control, LB_GETCURSEL, 0, 0);
    return selection == LB_ERR ? std::nullopt
                               : std::optional<std::size_t>(static_cast<std::size_t>(selection));
}

// The selection shown, as an unsorted index.
std::optional<std::size_t> unsortedSelection(zuq::ui::ComboBoxInterface const& box)
{
    auto const shown = box.getSelectedIndex();
    if (!shown || !box.isSorted())
        return shown;
    return box.getUnsortedItemIndexFromSorted(*shown);
}

void onComboDropDown(HWND control, zuq::ui::ComboBox const& combo, zuq::ui::ComboBoxInterface& box)
{
    box.onShowListBox();
    if (!combo.getInterface().isOwnerDrawWindow())
        return;
    auto const selected = box.getSelectedItemIndex();
    if (!selected)
        return;
    auto const shown =
        static_cast<LRESULT>(box.isSorted() ? box.getSortedItemIndexFromUnsorted(*selected) : *selected);
    PostMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
    PostMessageW(control, CB_SETTOPINDEX,
                 static_cast<WPARAM>(std::max<LRESULT>(0, shown - s_rowsAboveSelection)), 0);
}

} // namespace

void DialogCallback::vOnCommandListBoxProcess(WPARAM wParam, HWND control)
{
    auto const list = getUiListBoxFromHandle(control);
    if (list == nullptr)
        return;
    switch (HIWORD(wParam))
    {
    case LBN_SELCHANGE:
        if (auto const selected = currentListSelection(control); selected && list->eventHandlersEnabled())
            list->selectionChangedEvent.fire(*selected);
        break;
    case LBN_DBLCLK:
        if (auto const selected = currentListSelection(control); selected && list->eventHandlersEnabled())
            list->doubleClickedEvent.fire(*selected);
        break;
    case LBN_SETFOCUS:
    case LBN_KILLFOCUS: list->onFocusChanged(HIWORD(wParam) == LBN_SETFOCUS); break;
    default: break;
    }
}

void DialogCallback::vOnCommandComboBoxProcess(WPARAM wParam, HWND control,
                                               std::shared_ptr<zuq::ui::Dialog>& uiDialog)
{
    // Held for the message: a handler may close the dialog.
    auto const combo = getUiComboBoxFromHandle(control);
    if (combo == nullptr)
        return;
    auto* const box = combo->comboBoxInterface();
    WORD const code = HIWORD(wParam);
    // Focus changes and double clicks are the combo box's window's own and
    // are handled without its combo-box interface; the rest need it.
    if (box == nullptr && code != CBN_DBLCLK && code != CBN_SETFOCUS && code != CBN_KILLFOCUS)
        return;
    bool const enabled = combo->eventHandlersEnabled();
    switch (code)
    {
    case CBN_SELCHANGE:
        if (auto const selected = unsortedSelection(*box); selected && enabled)
            combo->selectionChangedEvent.fire(*selected);
        break;
    case CBN_SELENDOK:
        if (auto const selected = unsortedSelection(*box); selected && enabled)
            combo->selectionConfirmedEvent.fire(*selected);
        break;
    case CBN_DBLCLK:
    {
        // A double click without a selection is reported too, with CB_ERR
        // as it comes: only a real row is mapped to the unsorted order.
        auto const shown = SendMessageW(control, CB_GETCURSEL, 0, 0);
        auto index = static_cast<std::size_t>(shown);
        if (assert::check(box != nullptr, "Combobox interface not set") && shown != CB_ERR && box->isSorted())
            index = box->getUnsortedItemIndexFromSorted(index);
        if (enabled)
            combo->doubleClickedEvent.fire(index);
        break;
    }
    case CBN_SETFOCUS:
    case CBN_KILLFOCUS:
        if (uiDialog != nullptr && assert::check(uiDialog->hasInterface(), "Window interface not set") &&
            uiDialog->getInterface().getState() != zuq::ui::WindowInterface::detached)
            combo->onFocusChanged(code == CBN_SETFOCUS);
        break;
    case CBN_EDITCHANGE:
        if (auto const& edit = box->editBox())
            edit->onTextChanged(edit->getInterface().getText());
        break;
    case CBN_DROPDOWN: onComboDropDown(control, *combo, *box); break;
    case CBN_CLOSEUP: box->onHideListBox(); break;
    default: break;
    }
}

void DialogCallback::onCommandEditBoxProcess(WPARAM wParam, HWND control)
{
    // The in-place editor of a list control belongs to the list.
    if (WindowHandle(GetParent(control)).getWindowClass() == zuq::ui::WindowClass::listControl)
        return;
    if (HIWORD(wParam) != EN_CHANGE)
        return;
    auto const edit = getUiEditBoxFromHandle(control);
    if (edit != nullptr && edit->hasInterface())
        edit->onTextChanged(edit->getInterface().getText());
}

} // namespace zuq::platform::windows
