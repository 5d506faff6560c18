#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/LinkControl.h"

#include <memory>

namespace zuq::platform::windows
{

// The platform object of a link control. Attaching takes the link object
// over from the creator's LinkControlWindowHandle; destroying goes through
// the link object. Detaching lets the user-interface link control go, so that
// the two never keep each other alive.
class ZUQ_PLATFORM_API LinkControl : public DialogControl<Window>, public zuq::ui::LinkControlInterface
{
public:
    LinkControl();
    ~LinkControl() override;

    // Only a LinkControlWindowHandle is accepted (otherwise an assertion and
    // nothing is attached).
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override;
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override;
    // False without a link object.
    bool destroy() override;

    // zuq::ui::LinkControlInterface: nothing happens without a link object.
    void setURL(std::string const& url) override;
    void setURLPrefix(std::string const& prefix) override;

    // The link object; null before the first attach.
    LinkControlImpl* link() const { return m_link.get(); }

private:
    std::unique_ptr<LinkControlImpl> m_link;
};

} // namespace zuq::platform::windows
