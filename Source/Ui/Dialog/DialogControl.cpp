#include "Ui/Dialog/DialogControl.h"

namespace zuq::ui
{

DialogControlStoredSettingsInterface::~DialogControlStoredSettingsInterface() = default;

DialogControlSharedData::~DialogControlSharedData() = default;

DialogControl::DialogControl() = default;

DialogControl::~DialogControl() = default;

DialogControlInterface* DialogControl::dialogControlInterface() const
{
    return dynamic_cast<DialogControlInterface*>(interfacePointer());
}

} // namespace zuq::ui
