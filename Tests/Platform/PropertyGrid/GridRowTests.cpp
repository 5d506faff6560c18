// Rows of the platform's grid through the user-interface handles: values,
// groups, the row operations every kind shares, and quantities.
#include "GridFixture.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace zuq::test
{
namespace
{

using ValueType = zuq::ui::PropertyGridProperty::ValueType;
using zuq::platform::windows::PropertyGridEmptyLineProperty;

} // namespace

// A factory row stays in its handle as a new property until a grid takes it, so its native row can
// be examined here without any grid.
TEST_F(GridTest, TheFactoryMakesValueRowsOfEachType)
{
    struct Case
    {
        ValueType type;
        VARTYPE variant;
    };
    for (Case const c : {Case{ValueType::stringType, VT_BSTR}, Case{ValueType::intType, VT_I4},
                         Case{ValueType::doubleType, VT_R8}})
    {
        auto row = zuq::ui::PropertyGridProperty::createValueProperty(c.type);
        ASSERT_TRUE(row.hasNewProperty());
        EXPECT_EQ(row.getValueType(), c.type);
        // The type has to agree on both sides: the handle reports its own enum, while the native
        // row reveals it through the VARIANT tag of its value, for example VT_I4 for intType.
        EXPECT_EQ(mfcRow(row)->GetValue().vt, c.variant);
        EXPECT_EQ(row.getName(), "");
    }
    // An expected report is announced before the call that raises it. The factory still returns a
    // usable row for a type it can't make, namely a string row.
    expectAssert("Unknown value type.");
    auto other = zuq::ui::PropertyGridProperty::createValueProperty(ValueType::otherType);
    EXPECT_EQ(other.getValueType(), ValueType::stringType);

    auto group = zuq::ui::PropertyGridProperty::createGroup("Größe");
    EXPECT_TRUE(group.isGroup());
    EXPECT_EQ(group.getName(), "Größe");
    auto line = zuq::ui::PropertyGridProperty::createEmptyLine();
    EXPECT_NE(dynamic_cast<PropertyGridEmptyLineProperty*>(line.getNewProperty()), nullptr);
    EXPECT_EQ(line.getName(), "");
    // The native row itself refuses both ways into an edit, opening an editor and typing a
    // character.
    EXPECT_EQ(mfcRow(line)->OnEdit(nullptr), FALSE);
    EXPECT_EQ(mfcRow(line)->PushChar('a'), FALSE);
}

TEST_F(GridTest, ValuesAreTypedAndMismatchesReport)
{
    auto row = makeRow("Count", 0.5);
    EXPECT_EQ(row.getValueType(), ValueType::doubleType);
    double real = 0.0;
    EXPECT_TRUE(row.getDoubleValue(real));
    EXPECT_EQ(real, 0.5);
    // The 3 is a marker: a read of the wrong type must return false and leave the caller's
    // variable as it was.
    int whole = 3;
    expectAssert("Not an int value");
    EXPECT_FALSE(row.getIntValue(whole));
    EXPECT_EQ(whole, 3);
    // Setting a value of another type is no mismatch. The row changes its type with the value,
    // here from double to string.
    row.setValue(std::string("text"));
    EXPECT_EQ(row.getValueType(), ValueType::stringType);
    std::string text;
    EXPECT_TRUE(row.getStringValue(text));
    EXPECT_EQ(text, "text");

    // With true as the second argument the new value also becomes the original one, so the row
    // counts as unmodified although it held "text" before.
    row.setValue(7, true);
    EXPECT_FALSE(row.isModified());
    int value = 0;
    EXPECT_TRUE(row.getIntValue(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(mfcRow(row)->GetOriginalValue().lVal, 7);
    expectAssert("TODO: Needs implementation");
    EXPECT_FALSE(row.getOriginalDoubleValue(real));
}

TEST_F(GridTest, RowsAreAddedInsertedFoundSelectedAndDeleted)
{
    auto grid = makeGrid();
    auto& control = *grid->propertyGridInterface();
    auto first = addRow(*grid, makeRow("First", 1));
    auto last = addRow(*grid, makeRow("Last", 2));
    auto inserted = makeRow("Inserted", 3);
    // The raw pointer is fetched before the insertion because the handle gives up its new property
    // when the grid takes the row over. It serves below to recognise the row again.
    auto* const insertedRow = inserted.getNewProperty();
    EXPECT_TRUE(control.insertProperty(inserted, 0, true, true));
    EXPECT_FALSE(inserted.hasNewProperty()) << "the grid owns it";
    auto appended = makeRow("Appended", 4);
    // An index beyond the end appends. The grid holds three rows here, so 99 ends up as position
    // 3.
    EXPECT_TRUE(control.insertProperty(appended, 99, true, true));
    ASSERT_EQ(control.getPropertyCount(), 4u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < control.getPropertyCount(); ++i)
    {
        zuq::ui::PropertyGridProperty out;
        ASSERT_TRUE(control.getProperty(i, out));
        names.push_back(out.getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Inserted", "First", "Last", "Appended"}));

    insertedRow->setUserDefinedData(42);
    auto found = control.findPropertyFromUserDefinedData(reinterpret_cast<void*>(42), true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getExistingProperty(), insertedRow);
    EXPECT_EQ(control.findPropertyFromUserDefinedData(reinterpret_cast<void*>(43), true), nullptr);
    // A null search value is reported but still searched for. "Inserted" is at the front but
    // carries 42, so the first match is "First" at position 1.
    expectAssert("Userdefined data can't be 0/nullptr. You'll have to increment that enum of yours.");
    auto zero = control.findPropertyFromUserDefinedData(nullptr, true);
    ASSERT_NE(zero, nullptr) << "the first row without data";
    EXPECT_EQ(zero->getName(), "First");

    zuq::ui::PropertyGridProperty selected;
    // Without a selection the call returns false and leaves the handle without a row.
    EXPECT_FALSE(control.getSelectedProperty(selected));
    EXPECT_EQ(selected.getExistingProperty(), nullptr);
    control.selectProperty(last, true);
    ASSERT_TRUE(control.getSelectedProperty(selected));
    EXPECT_EQ(selected.getName(), "Last");
    expectAssert("Input property object hasn't been initialized with an existing property.");
    control.selectProperty(zuq::ui::PropertyGridProperty(), true);
    EXPECT_EQ(implOf(*grid).GetCurSel(), nullptr) << "an empty handle clears the selection";

    EXPECT_TRUE(control.deleteProperty(first, true, true));
    EXPECT_EQ(control.getPropertyCount(), 3u);
    expectAssert("Property object doesn't hold an existing grid property.");
    EXPECT_FALSE(control.deleteProperty(zuq::ui::PropertyGridProperty(), true, true));
}

// The children are added out of order on purpose: A goes to 0, C to 1 as the end of the list, then
// B to 1, which pushes C to 2. The names read back by index therefore give "ABC".
TEST_F(GridTest, GroupsHoldChildRowsInOrder)
{
    auto grid = makeGrid();
    auto group = addRow(*grid, zuq::ui::PropertyGridProperty::createGroup("Group"));
    auto a = makeRow("A", 1);
    group.addChildProperty(a);
    auto c = makeRow("C", 3);
    // An index equal to the count appends.
    group.insertChildProperty(c, 1);
    auto b = makeRow("B", 2);
    group.insertChildProperty(b, 1);
    ASSERT_EQ(group.getChildPropertyCount(), 3);
    std::string names;
    for (int i = 0; i < 3; ++i)
    {
        zuq::ui::PropertyGridProperty child;
        ASSERT_TRUE(group.getChildProperty(i, child));
        names += child.getName();
        zuq::ui::PropertyGridProperty parent;
        ASSERT_TRUE(child.getParentProperty(parent));
        // Each query fills a handle of its own, so identity is checked on the row behind the
        // handles and not on the handles.
        EXPECT_EQ(parent.getExistingProperty(), group.getExistingProperty());
        EXPECT_EQ(child.getHierarchyLevel(), 1);
    }
    EXPECT_EQ(names, "ABC");
    // Valid indices run from 0 to 2. Asking for 3 is an ordinary false without a report, and the
    // handle stays uninitialised.
    zuq::ui::PropertyGridProperty past;
    EXPECT_FALSE(group.getChildProperty(3, past));
    EXPECT_FALSE(past.isInitialized());
    zuq::ui::PropertyGridProperty none;
    // A group at the top level has no parent to hand out. The handle stays empty and is reused
    // below as the invalid child.
    EXPECT_FALSE(group.getParentProperty(none));
    expectAssert("Property to be set hasn't been initialized.");
    group.addChildProperty(none);
}

// The handle keeps its state in the row and needs no grid for it. The exceptions are the event
// accessors, which throw when they are given a null grid.
TEST_F(GridTest, SharedRowStateAndItsNeutralAnswers)
{
    auto row = makeRow("Row", 1);
    row.setId("row.id");
    EXPECT_EQ(row.getId(), "row.id");
    EXPECT_FALSE(row.isInEmptyState());
    // The empty state hides the value in the formatted text, though the row was made with the
    // value 1.
    row.setEmptyState(true);
    EXPECT_TRUE(row.isInEmptyState());
    EXPECT_EQ(mfcRow(row)->FormatProperty(), L"") << "an empty row shows nothing";
    // A row without a grid takes every setting and draws nothing yet.
    row.setBackgroundColour({1, 2, 3});
    row.setTextColour({4, 5, 6});
    row.setSeparatorLine(zuq::ui::PropertyGridProperty::Interface::SeparatorLine::both);
    row.setValueAlignment(zuq::ui::PropertyGridProperty::Interface::ValueAlignment::right);
    row.setName("Renamed");
    row.show(false);
    row.enable(false);
    row.redraw();
    row.clearBackgroundColour();
    EXPECT_FALSE(row.isVisible());
    EXPECT_FALSE(row.isEnabled());
    EXPECT_EQ(row.getName(), "Renamed");
    // Disabling the row above doesn't change this answer: enabled and editable are separate
    // states.
    EXPECT_TRUE(row.isEditable());
    row.setMaxTextLength(5);
    EXPECT_EQ(row.getMaxTextLength(), std::optional<std::uint64_t>(5));
    row.enableBuiltInButton(true);
    EXPECT_TRUE(row.isBuiltInButtonEnabled());
    // The setting made through the handle has to reach the native row too, since HasButton is what
    // the MFC grid asks.
    EXPECT_EQ(mfcRow(row)->HasButton(), TRUE);
    EXPECT_THROW(row.onButtonClickedHandlers(nullptr), std::exception) << "no grid to fire it";

    auto line = zuq::ui::PropertyGridProperty::createEmptyLine();
    EXPECT_EQ(line.getValueType(), ValueType::otherType);
    EXPECT_THROW(line.onOwnerDrawHandlers(nullptr), std::exception);
    // An empty line accepts the call and drops the quantity without a report, so callers can treat
    // all kinds of row alike.
    line.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>(1.0, nullptr, nullptr));
    EXPECT_FALSE(line.hasQuantity());
    EXPECT_TRUE(line.getNewProperty()->getPropertyAsJson().is_null());
}

// The row stores the plain number and the quantity decides how it is shown. With millimetres,
// 0.00123456 becomes 1.23456 and is displayed as "1.23 mm".
TEST_F(GridTest, AQuantityIsShownInItsDisplayUnit)
{
    // The quantity refers to this object by address, as the comparison with &settings below shows.
    // It is declared before the row and so outlives it.
    zuq::unit::QppSettings const settings;
    auto row = makeRow("Length", -0.0);
    row.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>(-0.0, millimetres(), &settings));
    EXPECT_TRUE(row.hasQuantity());
    EXPECT_EQ(row.getQuantitySettings(), &settings);
    EXPECT_EQ(mfcRow(row)->FormatProperty(), L"0.00 mm") << "no negative zero";
    row.setValue(0.00123456);
    EXPECT_EQ(mfcRow(row)->FormatProperty(), L"1.23 mm");
    // The text of a quantity row is derived from its number and unit, so setting a string directly
    // is reported.
    expectAssert("Shouldn't set string directly when a property is associated with a quantity");
    row.setValue(std::string("3"));
    row.removeQuantity();
    EXPECT_FALSE(row.hasQuantity());
    EXPECT_EQ(row.getQuantitySettings(), nullptr);
}

// Taking over typed text can set off handlers that edit further rows. The test nests an edit of
// the second grid inside one of the first, then lets a handler throw and checks that the same row
// still accepts an edit.
TEST_F(GridTest, EachQuantityRowGuardsOnlyItsOwnTakeOverAndAThrowLeavesNoGuardBehind)
{
    zuq::unit::QppSettings const settings;
    auto first = makeGrid({10, 10, 301, 120});
    auto second = makeGrid({10, 130, 301, 120});
    auto makeLength = [&](std::string const& name)
    {
        auto row = makeRow(name, 0.001);
        row.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>(0.001, millimetres(), &settings));
        return row;
    };
    auto outer = addRow(*first, makeLength("Outer"));
    auto inner = addRow(*second, makeLength("Inner"));
    // This is a whole edit in the order the control needs: open the editor on the row, put the
    // text into it, then end the edit with true to take the text over.
    auto typeInto =
        [](zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty& row, std::string const& text)
    {
        auto& control = *grid.propertyGridInterface();
        control.editProperty(row);
        control.setValueFromStringInPropertyBeingEdited(text);
        control.endPropertyEditing(true);
    };
    int outerChanges = 0, innerChanges = 0;
    bool throwOnce = false;
    // A change of the first grid's row edits a row of another grid.
    first->propertyChangedEvent.add(
        [&](auto&, auto&)
        {
            ++outerChanges;
            // The flag is cleared in the same step that reads it, so exactly one change fails. The
            // count has already gone up by then, while the inner row is left alone.
            if (std::exchange(throwOnce, false))
                throw std::runtime_error("handler failed");
            // The text depends on the count, which makes each nested edit a real change: the first
            // gives "3 mm", the third "5 mm".
            typeInto(*second, inner, std::to_string(2 + outerChanges) + " mm");
        });
    second->propertyChangedEvent.add([&](auto&, auto&) { ++innerChanges; });

    typeInto(*first, outer, "2 mm");
    double value = 0.0;
    inner.getDoubleValue(value);
    EXPECT_EQ(innerChanges, 1) << "the other grid's edit is taken over while the first one's is";
    // The first change sets outerChanges to 1, so the inner row receives "3 mm", stored as 0.003.
    EXPECT_DOUBLE_EQ(value, 0.003);

    throwOnce = true;
    // The steps of typeInto are written out here so that the exception is expected from ending the
    // edit and from no earlier step.
    auto& control = *first->propertyGridInterface();
    control.editProperty(outer);
    control.setValueFromStringInPropertyBeingEdited("4 mm");
    EXPECT_THROW(control.endPropertyEditing(true), std::runtime_error);
    // The failed edit is ended with false before the next one starts. This raises no further
    // change, as the total of three outer changes confirms.
    control.endPropertyEditing(false);
    typeInto(*first, outer, "5 mm");
    outer.getDoubleValue(value);
    EXPECT_DOUBLE_EQ(value, 0.005) << "the row takes edits over again after a handler threw";
    EXPECT_EQ(outerChanges, 3);
    // The outer row changed three times, but the second change threw before it reached the inner
    // row, which leaves two inner changes.
    EXPECT_EQ(innerChanges, 2);
    // The handlers capture locals that are destroyed before the grids, so they are removed while
    // those locals still exist.
    first->propertyChangedEvent.clear();
    second->propertyChangedEvent.clear();
}

} // namespace zuq::test

namespace zuq::test
{

// Alpha is replaced by 255 both on creation and on setting: 0 and 7 go in, 255 comes out. A new
// colour leaves the original one untouched, so the two can be compared.
TEST_F(GridTest, AColourRowShowsOnlyItsSwatchAndIgnoresAlpha)
{
    auto colour = zuq::ui::PropertyGridColourProperty::create("Paint", {10, 20, 30, 0}, "The colour");
    ASSERT_TRUE(colour.hasNewProperty());
    EXPECT_EQ(colour.getColour(), (zuq::attr::Colour{10, 20, 30, 255}));
    colour.setColour({200, 100, 50, 7});
    EXPECT_EQ(colour.getColour(), (zuq::attr::Colour{200, 100, 50, 255}));
    EXPECT_EQ(colour.getOriginalColour(), (zuq::attr::Colour{10, 20, 30, 255}));
    EXPECT_EQ(mfcRow(colour)->FormatProperty(), L"");
    EXPECT_EQ(colour.getValueType(), ValueType::otherType);
    // A colour has no unit, so the quantity is dropped without a report.
    colour.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>());
    EXPECT_FALSE(colour.hasQuantity());
    EXPECT_TRUE(colour.getNewProperty()->getPropertyAsJson().is_null());
    // The exception is caught by hand because its text is checked as well. Without ADD_FAILURE a
    // call that doesn't throw would pass unnoticed.
    try
    {
        colour.onButtonClickedHandlers(nullptr);
        ADD_FAILURE() << "no button event on a colour row";
    }
    catch (std::exception const& error)
    {
        EXPECT_STREQ(error.what(), "Not supported at this level.");
    }
}

TEST_F(GridTest, TheBuiltInButtonFiresItsHandlerOnAClick)
{
    auto grid = makeGrid();
    auto plain = addRow(*grid, makeRow("Plain", std::string("a")));
    auto file = makeRow("File", std::string("b.txt"));
    file.enableBuiltInButton(true);
    auto row = addRow(*grid, std::move(file));
    std::vector<std::string> clicked;
    // The handler is registered through the row and its grid, and it notes the name of the row it
    // is given. This shows which row the click was credited to.
    row.onButtonClickedHandlers(grid.get())
        .add([&](auto&, zuq::ui::PropertyGridProperty& at) { clicked.push_back(at.getName()); });
    // The button's rectangle is read for the selected row, so the row is selected and the window
    // painted before any coordinates are taken.
    grid->propertyGridInterface()->selectProperty(row, true);
    UpdateWindow(hwndOf(*grid));
    CRect const button = mfcRow(row)->GetRect();
    zuq::ui::Rectangle const rect = row.getExistingProperty()->getButtonRectangle();
    ASSERT_GT(rect.right, rect.left) << "the selected row shows its button";
    // The horizontal centre comes from the button's rectangle and the vertical centre from the
    // row's, so the click hits the middle of the button within its row.
    click(hwndOf(*grid), {(rect.left + rect.right) / 2, (button.top + button.bottom) / 2});
    ASSERT_TRUE(waitFor([&] { return !clicked.empty(); }));
    EXPECT_EQ(clicked, std::vector<std::string>{"File"});
    EXPECT_FALSE(mfcRow(plain)->HasButton());
}

} // namespace zuq::test
