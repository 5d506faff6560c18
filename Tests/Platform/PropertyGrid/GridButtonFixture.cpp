/*
 * Builds named rows with a button or a check box, adds them to a grid and gives the tests the
 * platform object behind each.
 */
#include "GridButtonFixture.h"

namespace zuq::test
{

ButtonRow&
addButtonRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
             zuq::ui::details::WindowInterfaceFactory::PropertyGridCustomButtonPropertyParams params)
{
    auto row = zuq::ui::PropertyGridCustomButtonProperty::create(params);
    row.setName(name);
    // Fetched before addRow takes over `row` by move; the reference stays good while the grid
    // keeps the row.
    auto* const platform = dynamic_cast<ButtonRow*>(row.getNewProperty());
    addRow(grid, std::move(row));
    return *platform;
}

CheckRow& addCheckRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
                      std::optional<zuq::ui::PropertyGridProperty::ValueType> type)
{
    auto row = zuq::ui::PropertyGridCheckBoxProperty::create(type);
    row.setName(name);
    auto* const platform = dynamic_cast<CheckRow*>(row.getNewProperty());
    addRow(grid, std::move(row));
    return *platform;
}

POINT centreOf(CRect const& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace zuq::test
