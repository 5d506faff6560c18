#pragma once

#include "Mfc/Controls/ComboBox.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxFilterer.h"

#include <memory>

namespace zuq::platform::windows
{

class PropertyGridProperty;

// The drop-down list of an option row while it is edited. An owner-drawn
// list has empty items that the row's owner-draw handler paints; a
// type-ahead list owns the filter that narrows it to the typed prefix. The
// row owns the combo box and outlives it.
class ZUQ_PLATFORM_API PropertyGridPropertyComboBox : public CComboBox
{
public:
    explicit PropertyGridPropertyComboBox(PropertyGridProperty& owner);
    ~PropertyGridPropertyComboBox() override;

    PropertyGridProperty& owner() const { return m_owner; }
    // Null except for a type-ahead list.
    ComboBoxFilterer* filterer() const { return m_filterer.get(); }
    // Made for the combo window once it exists; replaces an earlier one.
    void createFilterer();

    // Fills the item with the selection's or the window's colour, then the
    // owner-draw handler paints it; its item id is an option index.
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    PropertyGridProperty& m_owner;
    std::unique_ptr<ComboBoxFilterer> m_filterer;
};

} // namespace zuq::platform::windows
