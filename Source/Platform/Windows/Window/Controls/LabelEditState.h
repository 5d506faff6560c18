#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Window/LabelEditState.h"

#include <windows.h>

namespace zuq::platform::windows
{

// The process's single label-edit state (the factory embeds it): whether an
// in-place edit of a list cell or tree label is under way, and where.
class ZUQ_PLATFORM_API LabelEditState : public zuq::ui::LabelEditState
{
public:
    LabelEditState();
    ~LabelEditState() override;

    // Called by an editer when its edit begins.
    void vOnStarted(zuq::ui::WindowHandle const& window) override;
    // Called by an editer when its edit has ended.
    void vOnStopped() override;
    // Ends the active edit from outside; `accept` keeps the edited text.
    void stop(bool accept) override;
    bool isActive() const override { return m_active; }
    // Asserts "Label edit not active." while idle.
    zuq::ui::WindowClass getWindowClass() const override;
    zuq::ui::WindowHandle& getWindowHandle() override { return m_handle; }

    // The program instance editor windows are created with; null: no
    // operation of the platform sets it.
    HINSTANCE getProgramInstance() const { return m_programInstance; }

private:
    bool m_active = false;
    zuq::ui::WindowClass m_windowClass = zuq::ui::WindowClass::other;
    HINSTANCE m_programInstance = nullptr;
    WindowHandle m_handle;
};

} // namespace zuq::platform::windows
