/*
 * Connects a splitter window to its owning dialog, which keeps the bar's stored position.
 * Attaching creates the SplitterControlImpl that does the work; the overrides here find the dialog
 * and control id and pass them on. Loading only returns the settings: they take effect once given
 * to updateFromSettings, and the bar moves when onDialogResizerInitialized runs after that.
 */
#pragma once

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/Splitter/SplitterControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Dialog/Dialog.h"

#include <memory>

namespace zuq::platform::windows
{

// The platform object of a splitter bar: its stored settings go to and come
// from the dialog that owns the user-interface splitter.
template<typename W, template<typename> class DC> class SplitterControl : public DC<W>
{
public:
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override
    {
        W::attach(handle, uiWindow, subclass);
        // Made after the base attach has returned. Attaching again replaces the object, and with
        // it any settings it held.
        m_impl = std::make_unique<SplitterControlImpl>(WindowHandle::hWndFromHandle(handle));
    }
    void onDialogResizerInitialized() override
    {
        if (auto const dialog = findDialog())
            m_impl->onDialogResizerInitialized(*dialog);
    }
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> loadSettings() override
    {
        auto const dialog = findDialog();
        // Null also when the splitter has no dialog, as there is nowhere to load from.
        return dialog != nullptr ? m_impl->loadSettings(*dialog, controlId()) : nullptr;
    }
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> getSettings() override
    {
        // Needs no dialog here: without one the implementation returns the last position it knew.
        return hasImpl() ? m_impl->getSettings() : nullptr;
    }
    void saveSettings() override
    {
        if (auto const dialog = findDialog())
            m_impl->saveSettings(*dialog, controlId());
    }
    void updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings) override
    {
        if (hasImpl())
            m_impl->updateFromSettings(settings);
    }

private:
    bool hasImpl() const { return assert::check(m_impl != nullptr, "Implementation object not set."); }
    // Null (after the implementation check) when the splitter has no dialog.
    std::shared_ptr<zuq::ui::Dialog> findDialog()
    {
        if (!hasImpl())
            return nullptr;
        auto const& uiWindow = this->getUiWindow();
        // An unattached UI window is treated like a missing dialog, so callers have just one null
        // to test.
        return uiWindow != nullptr ? uiWindow->getOwner() : nullptr;
    }
    int controlId() { return GetDlgCtrlID(WindowHandle::hWndFromHandle(this->getWindowHandle())); }

    std::unique_ptr<SplitterControlImpl> m_impl;
};

} // namespace zuq::platform::windows
