#include "Ui/Controls/HtmlControl.h"

namespace zuq::ui
{

HtmlControl::HtmlControl()
{
    // The browser's host window is an object of the platform's own, which
    // has to take the browser down before the window goes.
    setDestroyedByInterface(true);
}

HtmlControl::~HtmlControl() = default;

HtmlControlInterface* HtmlControl::htmlControlInterface() const
{
    return dynamic_cast<HtmlControlInterface*>(interfacePointer());
}

bool HtmlControl::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::htmlControl;
}

} // namespace zuq::ui
