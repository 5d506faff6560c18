/*
 * Connects native dialog windows to their user-interface objects. An announced dialog waits in a
 * single slot until a lookup comes from a window without a live entry, which then claims it. From
 * there the map holds it only weakly, so its creator must keep it alive.
 */
#include "GalleryFactory.h"
#include "PopupMenuHost.h"

#include "Platform/Windows/Window/WindowHandle.h"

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
        // The object is gone, and Windows may reuse the handle, so the stale entry makes way for
        // an announced dialog.
        m_dialogs.erase(found);
    }
    // The first message of a new dialog claims the announced object.
    if (m_announced != nullptr && hwnd != nullptr)
    {
        // Moving empties the slot, so a second window can't claim the same object.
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
    return showPopupMenu(menu, position, selected, owner);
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
    // The cast is unchecked: a GalleryFactory must be current.
    return static_cast<GalleryFactory&>(*zuq::ui::details::WindowInterfaceFactory::getCurrent());
}

} // namespace zuq::gallery
