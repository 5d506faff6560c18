#pragma once

#include "GridFixture.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Ui/DeviceContext.h"
#include "Ui/DrawRecords.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zuq::test
{

// What the tests' owner-draw handlers paint for the options 0 to 3.
inline constexpr COLORREF s_optionColours[] = {RGB(200, 30, 30), RGB(30, 160, 30), RGB(30, 30, 200),
                                               RGB(200, 160, 0)};
inline constexpr int s_swatchWidth = 12;

// Option rows, edited and chosen from as the grid's own clicks would.
using OptionMode = zuq::ui::PropertyGridProperty::OptionEditMode;

zuq::ui::PropertyGridProperty addOptionRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
                                           std::initializer_list<std::string> options,
                                           std::string const& value, OptionMode mode);
zuq::platform::windows::PropertyGridProperty* platformRow(zuq::ui::PropertyGridProperty const& row);
std::string stringValue(zuq::ui::PropertyGridProperty const& row);

void edit(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row);
void stopEditing(zuq::ui::PropertyGridControl& grid);
// Edits the row and drops its list; answers the list window.
HWND openList(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row);
// Chooses the item at `position` of the row's list, as a click in the list
// does, and ends the edit.
void choose(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row, int position);

// The option combo box of the row being edited (null without one), its
// dropped list and the editor.
HWND comboOf(zuq::ui::PropertyGridControl& grid);
HWND listOf(HWND combo);
HWND editorOf(zuq::ui::PropertyGridControl& grid);
std::wstring editorText(zuq::ui::PropertyGridControl& grid);
std::vector<std::wstring> itemsOf(HWND combo);
// A swatch of `colour` at the left of the item's rectangle.
void paintSwatch(zuq::ui::OwnerDrawData const& item, COLORREF colour);

class GridOptionTest : public GridTest
{
};

} // namespace zuq::test
