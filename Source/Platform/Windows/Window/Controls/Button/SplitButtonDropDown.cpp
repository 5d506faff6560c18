#include "Platform/Windows/Window/Controls/Button/SplitButtonDropDown.h"

#include "Core/Utility/ScopeGuard.h"
#include "Ui/Controls/SplitButton.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Menu/PopupMenu.h"

#include <windows.h>

#include <chrono>
#include <optional>

namespace zuq::platform::windows
{
namespace
{

using Clock = std::chrono::steady_clock;

// A click on the arrow while the menu is open first closes the menu and then
// arrives as a new drop-down; within this time it is taken as the closing
// click. The clock is a steady one, so that a clock set back cannot keep the
// menu shut.
constexpr auto closingClickWindow = std::chrono::milliseconds(20);
// Where the synthetic click that closes an open menu lands, up and left of
// the button's corner.
constexpr int closingClickOffset = 2;

bool s_menuOpen = false;
std::optional<Clock::time_point> s_dismissedAt;

// A drop-down while the menu is open: the menu loop takes a button press
// outside the menu as its end.
void closeOpenMenu(RECT const& button)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = button.left - closingClickOffset;
    input.mi.dy = button.top - closingClickOffset;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN; // no move flag: the position is not used
    SendInput(1, &input, sizeof(input));
}

} // namespace

void onSplitButtonDropDown(WindowHandle const& handle)
{
    RECT button{};
    GetWindowRect(handle.get(), &button);
    if (s_menuOpen)
    {
        closeOpenMenu(button);
        return;
    }
    if (s_dismissedAt && Clock::now() - *s_dismissedAt < closingClickWindow)
        return;

    s_menuOpen = true;
    // Cleared on every way out, a throwing handler included.
    zuq::ScopeGuard const closed([] { s_menuOpen = false; });

    using zuq::ui::details::WindowInterfaceFactory;
    auto const splitButton =
        std::dynamic_pointer_cast<zuq::ui::SplitButton>(WindowInterfaceFactory::pWindowFromHandle_(handle));
    if (splitButton == nullptr)
        return;

    zuq::ui::PopupMenu menu;
    for (auto& entry : splitButton->onDisplayPopupMenu())
        menu.iMenuElemAdd(std::move(entry));
    int chosen = 0;
    if (WindowInterfaceFactory::boPopupMenuShow_(menu, {button.left, button.bottom}, chosen, handle))
        splitButton->onPopupMenuEntrySelected(chosen);
    else
        s_dismissedAt = Clock::now();
}

} // namespace zuq::platform::windows
