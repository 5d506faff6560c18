#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/HtmlControl.h"

#include <memory>

namespace zuq::platform::windows
{

// The platform object of an HTML control. It attaches only to the handle
// that the class map's creator answers (an HtmlControlWindowHandle) and
// takes its MFC object over; the host window is never subclassed here, as
// the MFC object subclasses it already. Its native window is destroyed
// through the MFC object, which closes the browser first.
class ZUQ_PLATFORM_API HtmlControl : public DialogControl<Window>, public zuq::ui::HtmlControlInterface
{
public:
    HtmlControl();
    ~HtmlControl() override;

    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override;
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override;
    // True when the MFC object destroyed its window; false without one.
    bool destroy() override;
    void navigate(std::string_view url) override;

private:
    void onHostWindowGone();

    std::unique_ptr<HtmlControlImpl> m_impl;
};

} // namespace zuq::platform::windows
