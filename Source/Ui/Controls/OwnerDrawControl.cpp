/*
 * Swaps a dialog's placeholder child for an owner-draw window by taking a platform object from the
 * current factory and letting it create the window.
 */
#include "Ui/Controls/OwnerDrawControl.h"

#include "Ui/Factory/WindowInterfaceFactory.h"

namespace zuq::ui
{

OwnerDrawControl::OwnerDrawControl() = default;

OwnerDrawControl::~OwnerDrawControl() = default;

bool OwnerDrawControl::createInPlaceOf(std::shared_ptr<Window> const& owner, int id)
{
    auto* factory = details::WindowInterfaceFactory::getCurrent();
    if (factory == nullptr)
        return false;
    // An interface set by an earlier call is used again.
    if (!hasInterface())
        setInterface(factory->pWindowInterface(WindowClass::ownerDrawControl));
    auto* creator = dynamic_cast<OwnerDrawControlInterface*>(interfacePointer());
    // shared_from_this() needs a shared_ptr to own this control already; without one it throws
    // std::bad_weak_ptr.
    return creator != nullptr &&
           creator->createWindow(std::static_pointer_cast<OwnerDrawControl>(shared_from_this()), owner, id);
}

} // namespace zuq::ui
