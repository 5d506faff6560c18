#include "Platform/Windows/Window/Controls/LinkControl/LinkControl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <typeinfo>

namespace zuq::platform::windows
{

LinkControl::LinkControl() = default;

LinkControl::~LinkControl() = default;

void LinkControl::attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                         bool subclass)
{
    if (!assert::check(typeid(handle) == typeid(LinkControlWindowHandle),
                       "Window handle isn't attached to a link control."))
        return;
    auto const& linkHandle = static_cast<LinkControlWindowHandle const&>(handle);
    assert::check(linkHandle.holdsLink(), "Window handle didn't hold a link control.");
    m_link = linkHandle.takeLink();
    if (assert::Assert::isEnabled())
        assert::check(dynamic_cast<zuq::ui::LinkControl*>(uiWindow.get()) != nullptr,
                      "pWindow must be a zuq::ui::LinkControl.");
    if (m_link != nullptr)
        m_link->setUiWindow(uiWindow);
    Window::attach(WindowHandle(linkHandle.get()), uiWindow, subclass);
}

void LinkControl::detach(bool destroy, std::function<void()> const& before,
                         std::function<void()> const& after)
{
    // Held to the end: the link may hold the last reference.
    auto const keepAlive = m_link != nullptr ? m_link->uiWindow() : nullptr;
    Window::detach(destroy, before, after);
    if (m_link != nullptr)
        m_link->releaseUiWindow();
}

bool LinkControl::destroy()
{
    return m_link != nullptr && m_link->DestroyWindow() != FALSE;
}

void LinkControl::setURL(std::string const& url)
{
    if (m_link != nullptr)
        m_link->SetURL(zuq::str::toUtf16(url));
}

void LinkControl::setURLPrefix(std::string const& prefix)
{
    if (m_link != nullptr)
        m_link->SetURLPrefix(zuq::str::toUtf16(prefix));
}

} // namespace zuq::platform::windows
