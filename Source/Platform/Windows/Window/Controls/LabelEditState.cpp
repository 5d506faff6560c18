#include "Platform/Windows/Window/Controls/LabelEditState.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

LabelEditState::LabelEditState() = default;

LabelEditState::~LabelEditState() = default;

void LabelEditState::vOnStarted(zuq::ui::WindowHandle const& window)
{
    m_handle.set(WindowHandle::hWndFromHandle(window));
    m_windowClass = m_handle.getWindowClass();
    m_active = true;
}

void LabelEditState::vOnStopped()
{
    m_active = false;
    m_handle.reset();
}

void LabelEditState::stop(bool accept)
{
    if (!assert::check(m_active, "Label edit not active."))
        return;
    if (auto* editer = getLabelEditer(m_windowClass))
        editer->stopEditing(accept);
    assert::check(!m_active, "Label edit wasn't stopped");
    m_active = false;
    m_windowClass = zuq::ui::WindowClass::other;
    assert::check(!m_handle.isValid(), "Window handle should have been reset via vOnStopped().");
}

zuq::ui::WindowClass LabelEditState::getWindowClass() const
{
    assert::check(m_active, "Label edit not active.");
    return m_windowClass;
}

} // namespace zuq::platform::windows
