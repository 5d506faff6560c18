// The colours of a dialog: its background brush and the colours of its
// static texts and buttons.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Attributes/Colour.h"
#include "Platform/Windows/Window/Controls/EditBox/EditBoxImpl.h"
#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/StaticControlBase.h"
#include "Ui/Dialog/Dialog.h"

namespace zuq::platform::windows
{
namespace
{

using zuq::ui::WindowClass;

COLORREF toColorRef(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

// The classes that send WM_CTLCOLORSTATIC; a read-only or disabled edit box
// sends it too.
bool isStaticColoured(WindowClass windowClass)
{
    return windowClass == WindowClass::radioButton || windowClass == WindowClass::checkBox ||
           windowClass == WindowClass::editBox || windowClass == WindowClass::staticText;
}

} // namespace

LRESULT DialogCallback::iOnCtlColorDialog(zuq::ui::Dialog& uiDialog)
{
    auto const* const dialog = dynamic_cast<Dialog const*>(uiDialog.interfacePointer());
    return dialog != nullptr ? reinterpret_cast<LRESULT>(dialog->getBackgroundBrush()) : 0;
}

LRESULT DialogCallback::iOnCtlColorStatic(std::shared_ptr<zuq::ui::Dialog>& uiDialog, HWND dialog, HDC dc,
                                          HWND control)
{
    int const id = GetDlgCtrlID(control);
    if (id < 1)
        return 0;
    auto const windowClass = WindowHandle(control).getWindowClass();
    if (!isStaticColoured(windowClass))
        return 0;
    // A read-only or disabled edit box keeps its colours on the edit box.
    if (windowClass == WindowClass::editBox)
    {
        auto const edit = uiDialog->findControl<zuq::ui::EditBox>(id);
        if (edit == nullptr)
            return 0;
        return iCtrlColourStaticPostProcess(edit->getBackgroundColour(), edit->getTextColour(), dialog, dc,
                                            control, windowClass);
    }
    auto const coloured = uiDialog->findControl<zuq::ui::StaticControlBase>(id);
    if (coloured == nullptr)
        return 0;
    if (!coloured->hasAnyColour())
        return 0;
    return iCtrlColourStaticPostProcess(coloured->getBackgroundColour(), coloured->getTextColour(), dialog,
                                        dc, control, windowClass);
}

LRESULT DialogCallback::iCtrlColourStaticPostProcess(std::optional<zuq::attr::Colour> const& background,
                                                     std::optional<zuq::attr::Colour> const& text,
                                                     HWND dialog, HDC dc, HWND control,
                                                     zuq::ui::WindowClass windowClass)
{
    if (!background && !text)
    {
        // A read-only edit box looks like the dialog around it, not like an
        // edit box that can be typed in.
        if (windowClass != WindowClass::editBox || !EditBoxImpl::boReadOnly(WindowHandle(control)))
            return 0;
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    }
    LRESULT brush = 0;
    if (background)
    {
        SetDCBrushColor(dc, toColorRef(*background));
        SetBkColor(dc, toColorRef(*background));
        brush = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    if (text)
    {
        if (brush == 0)
            brush = DefWindowProcW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                   reinterpret_cast<LPARAM>(control));
        SetTextColor(dc, toColorRef(*text));
    }
    return brush;
}

LRESULT DialogCallback::iOnCtlColorEdit(HDC dc, HWND control)
{
    std::shared_ptr<zuq::ui::EditBox> edit;
    switch (WindowHandle(control).getWindowClass())
    {
    case zuq::ui::WindowClass::editBox: edit = getUiEditBoxFromHandle(control); break;
    case zuq::ui::WindowClass::comboBox:
        if (auto combo = getUiComboBoxFromHandle(control);
            combo != nullptr && combo->comboBoxInterface() != nullptr)
            edit = combo->comboBoxInterface()->editBox();
        break;
    default: break;
    }
    if (edit == nullptr || !edit->hasAnyColour())
        return 0;
    auto const rgb = [](zuq::attr::Colour const& c) { return RGB(c.red(), c.green(), c.blue()); };
    SetTextColor(dc, edit->getTextColour() ? rgb(*edit->getTextColour()) : GetSysColor(COLOR_WINDOWTEXT));
    if (auto const background = edit->getBackgroundColour())
    {
        // The text's own background too, or the typed text sits on white.
        SetBkColor(dc, rgb(*background));
        SetDCBrushColor(dc, rgb(*background));
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

} // namespace zuq::platform::windows
