#include "Ui/Controls/ComboBox.h"

namespace zuq::ui
{

ComboBox::ComboBox() = default;

ComboBox::~ComboBox() = default;

ComboBoxInterface* ComboBox::comboBoxInterface() const
{
    return dynamic_cast<ComboBoxInterface*>(interfacePointer());
}

} // namespace zuq::ui
