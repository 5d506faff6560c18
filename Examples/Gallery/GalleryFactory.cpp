#include "GalleryFactory.h"

#include "Core/String/String.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Menu/PopupMenu.h"

namespace zuq::gallery
{

GalleryFactory::GalleryFactory(HINSTANCE instance)
{
    m_programInstance = instance;
}

std::shared_ptr<zuq::ui::Dialog> GalleryFactory::pDialogFromHandle(zuq::ui::WindowHandle const& handle, bool)
{
    HWND const hwnd = zuq::platform::windows::WindowHandle::hWndFromHandle(handle);
    if (auto found = m_dialogs.find(hwnd); found != m_dialogs.end())
    {
        if (auto dialog = found->second.lock())
            return dialog;
        m_dialogs.erase(found);
    }
    // The first message of a new dialog claims the announced object.
    if (m_announced != nullptr && hwnd != nullptr)
    {
        auto dialog = std::move(m_announced);
        m_dialogs[hwnd] = dialog;
        return dialog;
    }
    return nullptr;
}

std::unique_ptr<zuq::ui::WindowHandle> GalleryFactory::getModalDialogBoxBeingDisplayed()
{
    if (m_modal.empty())
        return nullptr;
    return std::make_unique<zuq::platform::windows::WindowHandle>(m_modal.back());
}

bool GalleryFactory::boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position,
                                     int& selected, zuq::ui::WindowHandle const& owner)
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
    int const chosen =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, position.x, position.y, 0, ownerWindow, nullptr);
    DestroyMenu(popup);
    if (chosen <= 0)
        return false;
    selected = entries[static_cast<std::size_t>(chosen) - 1]->getId();
    return true;
}

void GalleryFactory::announceDialog(std::shared_ptr<zuq::ui::Dialog> dialog)
{
    m_announced = std::move(dialog);
}

void GalleryFactory::forgetDialog(HWND hwnd)
{
    m_dialogs.erase(hwnd);
}

GalleryFactory& galleryFactory()
{
    return static_cast<GalleryFactory&>(*zuq::ui::details::WindowInterfaceFactory::getCurrent());
}

} // namespace zuq::gallery
