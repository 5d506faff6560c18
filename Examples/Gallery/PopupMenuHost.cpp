/*
 * Copies a menu's entries into a temporary Win32 popup menu, runs it until the user chooses or
 * dismisses, and turns the chosen command back into the entry's id.
 */
#include "PopupMenuHost.h"

#include "Core/String/String.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>

namespace zuq::gallery
{

bool showPopupMenu(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position, int& selected,
                   zuq::ui::WindowHandle const& owner)
{
    // The menu's commands are entry positions from 1: TrackPopupMenu answers
    // 0 for no choice, and an entry's own id may be 0.
    HMENU const popup = CreatePopupMenu();
    auto const& entries = menu.entries();
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        auto const text = zuq::str::toUtf16(entries[index]->getText());
        UINT const flags = (entries[index]->isSeparator() ? MF_SEPARATOR : MF_STRING) |
                           (entries[index]->isChecked() ? MF_CHECKED : 0);
        AppendMenuW(popup, flags, index + 1, text.c_str());
    }
    HWND const ownerWindow = zuq::platform::windows::WindowHandle::hWndFromHandle(owner);
    // TPM_RETURNCMD makes the call return the command itself, and TPM_NONOTIFY spares the owner
    // the menu's notifications.
    int const chosen =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, position.x, position.y, 0, ownerWindow, nullptr);
    DestroyMenu(popup);
    if (chosen <= 0)
        return false;
    // Command 3 means entries[2]. Without a choice, `selected` keeps its old value.
    selected = entries[static_cast<std::size_t>(chosen) - 1]->getId();
    return true;
}

} // namespace zuq::gallery
