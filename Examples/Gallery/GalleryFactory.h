#pragma once

#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

namespace zuq::gallery
{

// The host's factory. The platform leaves three things to its host: the
// program instance windows are made with, the user-interface dialog of each
// native dialog, and which modal dialog is being shown.
class GalleryFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    explicit GalleryFactory(HINSTANCE instance);

    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle,
                                                       bool create) override;
    std::unique_ptr<zuq::ui::WindowHandle> getModalDialogBoxBeingDisplayed() override;

    // A dialog about to be created is announced first: the dialog procedure
    // asks for it before CreateDialogParam returns.
    void announceDialog(std::shared_ptr<zuq::ui::Dialog> dialog);
    void forgetDialog(HWND hwnd);
    // Modal dialogs push themselves while their loop runs.
    void pushModal(HWND hwnd) { m_modal.push_back(hwnd); }
    void popModal() { m_modal.pop_back(); }

private:
    std::map<HWND, std::weak_ptr<zuq::ui::Dialog>> m_dialogs;
    std::shared_ptr<zuq::ui::Dialog> m_announced;
    std::vector<HWND> m_modal;
};

// The current factory as the gallery's.
GalleryFactory& galleryFactory();

} // namespace zuq::gallery
