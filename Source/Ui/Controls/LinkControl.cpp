#include "Ui/Controls/LinkControl.h"

namespace zuq::ui
{

LinkControl::LinkControl()
{
    // The platform's link object owns the native window.
    setDestroyedByInterface(true);
}

LinkControl::~LinkControl() = default;

LinkControlInterface* LinkControl::linkInterface() const
{
    return dynamic_cast<LinkControlInterface*>(interfacePointer());
}

void LinkControl::setURL(std::string const& url)
{
    if (auto* link = linkInterface())
        link->setURL(url);
}

void LinkControl::setURLPrefix(std::string const& prefix)
{
    if (auto* link = linkInterface())
        link->setURLPrefix(prefix);
}

int LinkControl::onLinkClicked()
{
    // Held for the handlers: one may let the link go.
    auto self = shared_from_this();
    onClicked();
    if (!eventHandlersEnabled())
        return 1;
    return openLinkEvent.fireOr(true) ? 1 : 0;
}

bool LinkControl::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::linkControl;
}

} // namespace zuq::ui
