#pragma once

#include "Platform/Windows/Window/Controls/OwnerDrawControl/OwnerDrawControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/OwnerDrawControl.h"

namespace zuq::platform::windows
{

// An owner-draw window. The user-interface control is held only while it is
// being attached and while attached: a failed creation and a detach let it
// go, so that it never keeps itself alive through its own interface.
template<typename W, template<typename> class DC>
class OwnerDrawControl : public DC<W>, public zuq::ui::OwnerDrawControlInterface
{
public:
    bool createWindow(std::shared_ptr<zuq::ui::OwnerDrawControl> const& control,
                      std::shared_ptr<zuq::ui::Window> const& owner, int id) override
    {
        auto const handle = OwnerDrawControlImpl::createWindow(control, owner, id);
        if (handle == nullptr || control == nullptr)
            return false;
        // The user-interface control owns this object: hold it only weakly.
        control->attach(*handle, true);
        return control->isAttached();
    }
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override
    {
        W::attach(handle, uiWindow, subclass);
        m_control = std::dynamic_pointer_cast<zuq::ui::OwnerDrawControl>(uiWindow);
        assert::check(!m_control.expired(), "Not an owner draw control.");
    }
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override
    {
        m_control.reset();
        W::detach(destroy, before, after);
    }
    bool onEraseBackground(zuq::ui::DeviceContext& dc) override
    {
        auto const control = m_control.lock();
        return OwnerDrawControlImpl::onEraseBackground(
            dc, control != nullptr && control->isBackgroundErased(), this->getWindowHandle());
    }

private:
    std::weak_ptr<zuq::ui::OwnerDrawControl> m_control;
};

} // namespace zuq::platform::windows
