#pragma once

#include "GridFixture.h"
#include "Support/PlatformDrawing.h"

#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCheckBoxProperty.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include <memory>
#include <optional>
#include <string>

namespace zuq::test
{

using ButtonRow = zuq::platform::windows::PropertyGridCustomButtonProperty;
using CheckRow = zuq::platform::windows::PropertyGridCheckBoxProperty;
using ButtonRecord = ButtonRow::ButtonRecord;
using ButtonInterface = zuq::ui::PropertyGridCustomButtonPropertyInterface;
using zuq::ui::CheckState;

// New rows of the two kinds, named, added to `grid`; the answers are the
// platform rows, which the grid owns.
ButtonRow&
addButtonRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
             zuq::ui::details::WindowInterfaceFactory::PropertyGridCustomButtonPropertyParams params);
CheckRow& addCheckRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
                      std::optional<zuq::ui::PropertyGridProperty::ValueType> type);

// The centre of a rectangle, where a person clicks it.
POINT centreOf(CRect const& rect);

} // namespace zuq::test
