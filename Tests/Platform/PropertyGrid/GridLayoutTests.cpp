// The grid's layout description: what a host reads to record or compare
// what a grid shows.
#include "GridFixture.h"

#include "Core/Unit/QppSettings.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

namespace zuq::test
{
namespace
{

std::string layoutOf(zuq::ui::PropertyGridControl& grid)
{
    return grid.propertyGridInterface()->getPropertiesAsJson();
}

// Colour rows are described as null in the layout, with neither their name nor their value, so the
// name given here must not turn up in the expected text.
zuq::ui::PropertyGridProperty makeColour(std::string const& name)
{
    return zuq::ui::PropertyGridColourProperty::create(name, zuq::attr::Colour(), "");
}

} // namespace

TEST_F(GridTest, TheLayoutOfAMixedGridListsEveryRowInAddingOrder)
{
    zuq::unit::QppSettings const settings;
    auto grid = makeGrid();
    // Alphabetic display does not change the order described.
    grid->propertyGridInterface()->setAlphaBeticalOrderState(true);
    auto name = makeRow("Größe", std::string("Anna \"A\""));
    // The id appears in the layout as it is set. Rows without one are described with "*not set*".
    name.setId("name");
    addRow(*grid, std::move(name));
    addRow(*grid, makeRow("Count", 7));
    auto ratio = makeRow("Ratio", 1.5);
    // Only this row is made read-only, and the layout shows it in "editState"; its value of 1.5 is
    // described as usual.
    ratio.setEditable(false);
    addRow(*grid, std::move(ratio));
    auto length = makeRow("Length", 0.0025);
    // With a quantity the value is described in its display unit: 0.0025 times 1000 gives "2.50
    // mm", not the bare number.
    length.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>(0.0025, millimetres(), &settings));
    addRow(*grid, std::move(length));
    auto unknown = makeRow("Unknown", 3);
    // The empty state hides the value: the row was made with 3, yet its "value" is an empty
    // string.
    unknown.setEmptyState(true);
    addRow(*grid, std::move(unknown));
    auto inner = makeGroup("Inner", "inner", makeRow("Depth", 2));
    // Collapsing changes only "isExpanded" to 0. The child "Depth" is still listed, at level 2, as
    // the layout does not depend on what is visible.
    inner.expand(false);
    auto geometry = makeGroup("Geometry", "geometry", makeRow("Width", 3));
    auto line = zuq::ui::PropertyGridProperty::createEmptyLine();
    // Children are described in the order they are added: Width, then null for the empty line,
    // null for the colour row, and Inner last.
    geometry.addChildProperty(line);
    auto swatch = makeColour("Tint");
    geometry.addChildProperty(swatch);
    geometry.addChildProperty(inner);
    addRow(*grid, std::move(geometry));
    // An empty id counts as none, and a group without rows has no "properties" entry at all, while
    // a group whose rows are all foreign has it as null.
    addRow(*grid, makeGroup("Nothing", ""));
    addRow(*grid, makeColour("Colour"));
    addRow(*grid, zuq::ui::PropertyGridProperty::createEmptyLine());

    // The whole text is compared, so the order of the keys, the indentation by two spaces and the
    // flags written as 0 and 1 are part of what is checked. The two nulls at the end are the
    // colour row and the empty line.
    EXPECT_EQ(layoutOf(*grid), R"({
  "GridLayout": [
    {
      "localizedName": "Größe",
      "value": "Anna \"A\"",
      "id": "name",
      "isExpandable": 0,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0
    },
    {
      "localizedName": "Count",
      "value": "7",
      "id": "*not set*",
      "isExpandable": 0,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0
    },
    {
      "localizedName": "Ratio",
      "value": "1.5",
      "id": "*not set*",
      "isExpandable": 0,
      "buttonCount": 0,
      "editState": "read-only",
      "level": 0
    },
    {
      "localizedName": "Length",
      "value": "2.50 mm",
      "id": "*not set*",
      "isExpandable": 0,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0
    },
    {
      "localizedName": "Unknown",
      "value": "",
      "id": "*not set*",
      "isExpandable": 0,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0
    },
    {
      "localizedName": "Geometry",
      "id": "geometry",
      "isExpandable": 1,
      "isExpanded": 1,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0,
      "properties": [
        {
          "localizedName": "Width",
          "value": "3",
          "id": "*not set*",
          "isExpandable": 0,
          "buttonCount": 0,
          "editState": "modifiable",
          "level": 1
        },
        null,
        null,
        {
          "localizedName": "Inner",
          "id": "inner",
          "isExpandable": 1,
          "isExpanded": 0,
          "buttonCount": 0,
          "editState": "modifiable",
          "level": 1,
          "properties": [
            {
              "localizedName": "Depth",
              "value": "2",
              "id": "*not set*",
              "isExpandable": 0,
              "buttonCount": 0,
              "editState": "modifiable",
              "level": 2
            }
          ]
        }
      ]
    },
    {
      "localizedName": "Nothing",
      "id": "*not set*",
      "isExpandable": 1,
      "isExpanded": 1,
      "buttonCount": 0,
      "editState": "modifiable",
      "level": 0
    },
    null,
    null
  ]
})");
}

TEST_F(GridTest, AnEmptyGridIsDescribedWithANullList)
{
    auto grid = makeGrid();
    EXPECT_EQ(layoutOf(*grid), "{\n  \"GridLayout\": null\n}");
    // This object is made directly and never created as a window, unlike the grid above, which
    // exists but has no rows. The two cases are told apart: an empty string here, a complete
    // description with null there.
    zuq::platform::windows::PropertyGridControl detached;
    EXPECT_EQ(detached.getPropertiesAsJson(), "") << "no grid window object, no report";
}

TEST_F(GridTest, AReadOnlyGridDescribesItsRowsByTheirOwnFlags)
{
    auto grid = makeGrid();
    addRow(*grid, makeRow("Free", 1));
    auto fixed = makeRow("Fixed", 2);
    fixed.setEditable(false);
    addRow(*grid, std::move(fixed));
    // The state of the grid as a whole must not show in its rows: "Free" stays modifiable although
    // nobody can edit it now.
    grid->propertyGridInterface()->setReadOnlyState(true);
    std::string const layout = layoutOf(*grid);
    auto const free = layout.find("\"Free\"");
    auto const fixedAt = layout.find("\"Fixed\"");
    ASSERT_NE(free, std::string::npos);
    ASSERT_NE(fixedAt, std::string::npos);
    // The part searched runs from "Free" up to "Fixed", so the "editState" found belongs to the
    // first row alone. This needs "Free" to come first, which the adding order ensures.
    EXPECT_NE(layout.substr(free, fixedAt - free).find("\"editState\": \"modifiable\""), std::string::npos);
    EXPECT_NE(layout.substr(fixedAt).find("\"editState\": \"read-only\""), std::string::npos);
}

TEST_F(GridTest, ForeignRowsEndTheListAtTheTopAndAreLeftOutBelow)
{
    auto grid = makeGrid();
    auto group = addRow(*grid, makeGroup("Group", "group"));
    // MFC takes over both rows made with new in this test and deletes them along with their parent
    // group or grid.
    mfcRow(group)->AddSubItem(new CMFCPropertyGridProperty(L"Foreign child", COleVariant(1L)));
    addRow(*grid, makeRow("Before", 1));
    // The foreign row stands between two others to show where the list stops: "Before" is still
    // described, while "After" is lost although it is a proper row.
    implOf(*grid).AddProperty(new CMFCPropertyGridProperty(L"Foreign", COleVariant(2L)));
    addRow(*grid, makeRow("After", 3));
    // The assertion is raised while the layout is being built, so it has to be announced before
    // layoutOf is called.
    expectAssert("Not a Zuq grid property.");
    std::string const layout = layoutOf(*grid);
    EXPECT_NE(layout.find("\"properties\": null"), std::string::npos) << "all sub-items left out";
    EXPECT_NE(layout.find("\"Before\""), std::string::npos);
    EXPECT_EQ(layout.find("Foreign"), std::string::npos);
    EXPECT_EQ(layout.find("\"After\""), std::string::npos);
}

TEST_F(GridTest, AnIdThatIsNoUtf8IsRefusedWithTheJsonLibrarysError)
{
    auto grid = makeGrid();
    auto row = makeRow("Row", 1);
    // The byte 0xFF occurs in no valid UTF-8 text. Setting the id and adding the row both succeed;
    // the exception comes only when the layout is written as JSON, and it reaches the caller of
    // getPropertiesAsJson.
    row.setId("\xFF");
    addRow(*grid, std::move(row));
    EXPECT_THROW(layoutOf(*grid), nlohmann::json::type_error);
}

} // namespace zuq::test
