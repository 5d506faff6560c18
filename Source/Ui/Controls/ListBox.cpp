#include "Ui/Controls/ListBox.h"

namespace zuq::ui
{

ListBox::ListBox() = default;

ListBox::~ListBox() = default;

ListBoxInterface* ListBox::listBoxInterface() const
{
    return dynamic_cast<ListBoxInterface*>(interfacePointer());
}

} // namespace zuq::ui
