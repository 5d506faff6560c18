#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControl.h"

#include "Core/Assert/Assert.h"

#include <typeinfo>

namespace zuq::platform::windows
{

HtmlControl::HtmlControl() = default;

HtmlControl::~HtmlControl() = default;

void HtmlControl::attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                         bool)
{
    if (!zuq::assert::check(typeid(handle) == typeid(HtmlControlWindowHandle),
                            "Not the window handle of an HTML control."))
        return;
    auto const& htmlHandle = static_cast<HtmlControlWindowHandle const&>(handle);
    m_impl = htmlHandle.takeImpl();
    zuq::assert::check(m_impl != nullptr, "HTML control window handle without its MFC object.");
    if (zuq::assert::Assert::isEnabled())
        zuq::assert::check(dynamic_cast<zuq::ui::HtmlControl*>(uiWindow.get()) != nullptr,
                           "window must be a zuq::ui::HtmlControl.");
    Window::attach(WindowHandle(htmlHandle.get()), uiWindow, false);
    // Nothing of ours sees the host's last messages: the MFC object tells
    // when its window has gone, so that no user-interface window names it.
    if (m_impl != nullptr)
        m_impl->setWindowGoneHandler([this] { onHostWindowGone(); });
}

void HtmlControl::detach(bool destroy, std::function<void()> const& before,
                         std::function<void()> const& after)
{
    Window::detach(destroy, before, after);
}

bool HtmlControl::destroy()
{
    return m_impl != nullptr && m_impl->DestroyWindow() != FALSE;
}

void HtmlControl::navigate(std::string_view url)
{
    if (m_impl != nullptr)
        m_impl->navigate(url);
}

void HtmlControl::onHostWindowGone()
{
    // During detach (our own destroy) there is nothing left to let go.
    if (getState() != attached)
        return;
    if (auto const ui = getUiWindow())
        ui->onWindowDestroyed();
}

} // namespace zuq::platform::windows
