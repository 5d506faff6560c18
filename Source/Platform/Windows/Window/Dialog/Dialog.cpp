/*
 * Implements the platform side of a dialog: heading, child control registration, background brush,
 * property-sheet buttons and context-menu preparation. Text, handle and child lookup come from the
 * Window base, and the user-interface object is reached through getUiWindow. The brush made here
 * is kept as a member, because the dialog procedure needs it beyond the call that sets the colour.
 */
#include "Platform/Windows/Window/Dialog/Dialog.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Ui/Controls/Button.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Menu/ContextMenuInfo.h"

#include <prsht.h>

namespace zuq::platform::windows
{
namespace
{

// The property sheet's own Apply button; the others are the standard ids.
constexpr int s_applyButtonId = 0x3021;

// Wizard Finish shares IDOK with OK, so both lead to the same child window. A value outside the
// enumeration also gives IDOK.
int propertySheetButtonId(zuq::ui::DialogInterface::PropertySheetButton button)
{
    using Button = zuq::ui::DialogInterface::PropertySheetButton;
    switch (button)
    {
    case Button::ok:
    case Button::finish: return IDOK;
    case Button::cancel: return IDCANCEL;
    case Button::apply: return s_applyButtonId;
    case Button::help: return IDHELP;
    }
    return IDOK;
}

} // namespace

Dialog::Dialog() = default;

Dialog::~Dialog() = default;

std::string Dialog::getHeading() const
{
    return getText();
}

void Dialog::setHeading(std::string const& heading)
{
    setText(heading);
}

void Dialog::onDestroy()
{
    // The native dialog is gone; what the dialog owns lives on with the object.
    getWindowHandle().reset();
}

void Dialog::initializeControls()
{
    // EnumChildWindows is synchronous, so passing this as a plain pointer is enough.
    EnumChildWindows(hwnd(), &Dialog::boDlgControlAdd, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK Dialog::boDlgControlAdd(HWND child, LPARAM dialog)
{
    // Keeps exceptions from unwinding through the system's enumeration code. A return inside the
    // lambda skips only this child; the enumeration goes on.
    guardCall(
        [&]
        {
            if (!assert::check(dialog != 0, "Dialog box not given"))
                return;
            // Null when no user-interface window is attached or it is not a dialog; the child is
            // then not registered.
            auto const uiDialog =
                std::dynamic_pointer_cast<zuq::ui::Dialog>(reinterpret_cast<Dialog*>(dialog)->getUiWindow());
            if (uiDialog != nullptr)
                uiDialog->addDialogControl(WindowHandle(child));
        });
    // Every child and grandchild is visited.
    return TRUE;
}

void Dialog::activateNextOrPreviousEnabledControl(int id, bool next)
{
    if (!assert::check(isAttached(), "Not attached to a window"))
        return;
    getWindowHandle().activateNextOrPreviousEnabledControl(id, next);
}

void Dialog::overrideDefaultBackgroundColour(zuq::attr::Colour const& colour)
{
    assert::check(!m_backgroundBrush, "Background colour brush already created.");
    m_backgroundBrush.reset(CreateSolidBrush(RGB(colour.red(), colour.green(), colour.blue())));
}

std::shared_ptr<zuq::ui::Button> Dialog::getPropertySheetButton(PropertySheetButton button)
{
    return getChildWindowManager().windowGet<zuq::ui::Button>(propertySheetButtonId(button));
}

std::pair<bool, bool> Dialog::onContextMenuPreProcess(zuq::ui::Position&,
                                                      std::unique_ptr<zuq::ui::ContextMenuInfo>& info)
{
    // Without handlers info is left untouched; it is filled only together with a first value of
    // true.
    auto const& uiWindow = getUiWindow();
    if (uiWindow == nullptr || !uiWindow->contextMenuEvent.hasHandlers())
        return {false, false};
    info = std::make_unique<zuq::ui::ContextMenuInfo>();
    return {true, false};
}

bool Dialog::canSplitterControlBeMovedNow(int, int, int) const
{
    return false;
}

} // namespace zuq::platform::windows
