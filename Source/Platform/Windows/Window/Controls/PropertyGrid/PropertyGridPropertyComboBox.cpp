#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyComboBox.h"

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

namespace zuq::platform::windows
{

PropertyGridPropertyComboBox::PropertyGridPropertyComboBox(PropertyGridProperty& owner)
    : m_owner(owner)
{
}

PropertyGridPropertyComboBox::~PropertyGridPropertyComboBox() = default;

void PropertyGridPropertyComboBox::createFilterer()
{
    m_filterer = std::make_unique<ComboBoxFilterer>(m_hWnd);
}

void PropertyGridPropertyComboBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (item == nullptr)
        return;
    bool const selected = (item->itemState & ODS_SELECTED) != 0;
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem,
                                              GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The list shows the options in sorted order: its handler knows them by
    // their index in option order.
    UINT const position = item->itemID;
    zuq::ScopeGuard const restore([item, position] { item->itemID = position; });
    if (m_owner.isOptionListSorted())
        item->itemID =
            static_cast<UINT>(m_owner.getUnsortedOptionListIndexFromSorted(static_cast<int>(position)));
    m_owner.fireOwnerDrawEvent(*item);
}

} // namespace zuq::platform::windows
