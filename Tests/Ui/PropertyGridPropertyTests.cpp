/*
 * Exercises handles that reach a property grid row either by owning a new one or by borrowing an
 * existing one. Calls on a handle are forwarded to its row, and ownership leaves it through
 * takeNewProperty or addChildProperty, after which the handle is empty. Counters raised on
 * destruction show who destroyed what and how often. Misuse is expected as reported messages,
 * which a test must announce with expectAssert before making the offending calls. The later tests
 * cover rows made through a factory and the handles for colours, buttons and check boxes.
 */
#include "Support/TestHost.h"
#include "Ui/FakeFactory.h"
#include "Ui/FakeRows.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Core/Utility/Exception.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

using zuq::test::FakeCheckBoxRow;
using zuq::test::FakeColourRow;
using zuq::test::FakeFactory;
using zuq::test::FakeRow;
using zuq::ui::PropertyGridProperty;
using ValueType = zuq::ui::PropertyGridPropertyInterface::ValueType;

namespace
{

// These texts are handed to expectAssert, so they have to follow the wording the handle reports.
constexpr char s_notInitialized[] = "Property not initialized.";
constexpr char s_bothSet[] = "Existing and new property objects can't both be set at the same time.";

class PropertyHandleTest : public zuq::test::HostTest
{
};

// A quantity record that reports its end.
struct CountedQuantity : zuq::ui::PropertyGridQuantity
{
    // Keeps a reference to the caller's counter, which must therefore outlive the record.
    explicit CountedQuantity(int& destroyed)
        : destroyed(destroyed)
    {
    }
    // A copy would raise the counter a second time on its own destruction, and the count would no
    // longer equal the number of records created by the test.
    CountedQuantity(CountedQuantity const&) = delete;
    CountedQuantity& operator=(CountedQuantity const&) = delete;
    ~CountedQuantity() override { ++destroyed; }
    int& destroyed;
};

} // namespace

TEST_F(PropertyHandleTest, ANewRowIsOwnedUntilItIsTakenOutAndThenTheHandleIsEmpty)
{
    // Declared outside both inner blocks so it survives the rows and adds up across them: 1 after
    // the first block, 2 after the second.
    int destroyed = 0;
    {
        PropertyGridProperty handle(std::make_unique<FakeRow>(ValueType::intType, &destroyed));
        EXPECT_TRUE(handle.hasNewProperty());
        handle.setName("Width");
        handle.setValue(7);
        int value = 0;
        EXPECT_TRUE(handle.getIntValue(value));
        EXPECT_EQ(value, 7);
        EXPECT_EQ(handle.getName(), "Width");

        // The taken row and the emptied handle both go out of scope at the end of this block. A
        // handle that kept its pointer would destroy the row again and spoil the count of 1
        // checked below.
        auto taken = handle.takeNewProperty();
        EXPECT_FALSE(handle.isInitialized());
        EXPECT_EQ(taken->getName(), "Width");
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1); // the taker's, once

    { // a handle that still owns its row destroys it
        PropertyGridProperty handle(std::make_unique<FakeRow>(ValueType::intType, &destroyed));
    }
    EXPECT_EQ(destroyed, 2);
}

TEST_F(PropertyHandleTest, AnExistingRowIsBorrowedNotOwned)
{
    int destroyed = 0;
    // The row is declared after its counter, so the counter is still alive when the row is
    // destroyed at the end of the test. Until then a count of 0 proves the handle left the row
    // alone.
    FakeRow row(ValueType::doubleType, &destroyed);
    row.doubleValue = 2.5;
    {
        auto handle = PropertyGridProperty::createGridPropertyFromInterface(&row);
        ASSERT_NE(handle, nullptr);
        double value = 0;
        EXPECT_TRUE(handle->getDoubleValue(value));
        EXPECT_EQ(value, 2.5);
        handle->setId("geometry");
        EXPECT_EQ(handle->getExistingProperty(), &row);
        EXPECT_FALSE(handle->hasNewProperty());
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(row.id, "geometry");
    // A null row gives no handle at all, rather than an empty one.
    EXPECT_EQ(PropertyGridProperty::createGridPropertyFromInterface(nullptr), nullptr);
}

TEST_F(PropertyHandleTest, AnEmptyHandleReportsEveryUseAndAnswersNeutralValues)
{
    PropertyGridProperty handle;
    int destroyed = 0;
    std::string text = "kept";
    int number = 3;
    // The count must equal the number of calls on the empty handle below: eleven getters, three
    // setters and onButtonClickedHandlers make 15. Adding or removing a call means changing it.
    expectAssert(s_notInitialized, 15);
    EXPECT_EQ(handle.getName(), "");
    EXPECT_FALSE(handle.isGroup());
    EXPECT_EQ(handle.getValueType(), ValueType::otherType);
    EXPECT_EQ(handle.getId(), "");
    EXPECT_FALSE(handle.getStringValue(text));
    EXPECT_FALSE(handle.getIntValue(number));
    EXPECT_EQ(handle.getMaxTextLength(), std::nullopt);
    EXPECT_EQ(handle.getUserDefinedData(), 0u);
    EXPECT_EQ(handle.getSelectedOptionIndex(), -1);
    EXPECT_EQ(handle.getOptionEditMode(), PropertyGridProperty::OptionEditMode::chooseOnly);
    EXPECT_EQ(handle.getQuantitySettings(), nullptr);
    handle.setName("ignored");
    handle.setValue(1.5);
    handle.setQuantity(std::make_unique<CountedQuantity>(destroyed));
    // Unlike the other calls here, this one throws instead of returning a neutral value, yet it
    // still counts as one of the 15 reports.
    EXPECT_THROW(handle.onButtonClickedHandlers(nullptr), zuq::exception);
    // Getters that return false must leave their output argument as it was, so callers can preset
    // a default.
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 3);
    EXPECT_EQ(destroyed, 1); // a record nobody takes is not leaked
}

TEST_F(PropertyHandleTest, AQuantityRecordGoesToTheRowWithItsUnitAndSettings)
{
    // Registration comes first because the inch is then looked up in the registry.
    zuq::unit::registerStandardQuantity<zuq::unit::Length>();
    auto const* inch = zuq::unit::Registry::findUnit(zuq::unit::s_lengthKind, zuq::unit::s_inch);
    zuq::unit::QppSettings settings;
    FakeRow row(ValueType::doubleType);
    PropertyGridProperty handle;
    handle.setExistingProperty(&row);
    // The value is given in metres and the unit affects only how it is written: 0.0254 m comes out
    // as "1.00 in". The settings are passed by address and the same address is read back, so they
    // must outlive their use by the row.
    handle.setQuantity(std::make_unique<zuq::ui::PropertyGridQuantity>(0.0254, inch, &settings));
    EXPECT_TRUE(handle.hasQuantity());
    EXPECT_EQ(handle.getQuantitySettings(), &settings);
    ASSERT_NE(row.quantity, nullptr);
    EXPECT_EQ(row.quantity->settings->writeToString(row.quantity->value, row.quantity->unit), "1.00 in");
    handle.removeQuantity();
    EXPECT_FALSE(handle.hasQuantity());
}

TEST_F(PropertyHandleTest, AHandleHoldingBothRowsReportsAndUsesTheNewOne)
{
    FakeRow existing;
    existing.name = "existing";
    auto fresh = std::make_unique<FakeRow>();
    fresh->name = "new";
    PropertyGridProperty handle(std::move(fresh));
    handle.setExistingProperty(&existing);
    // Two reports are expected, one from getName and one from setName. Setting the second row
    // happens before this line, and reading through getNewProperty afterwards adds no report.
    expectAssert(s_bothSet, 2);
    EXPECT_EQ(handle.getName(), "new");
    handle.setName("renamed");
    EXPECT_EQ(handle.getNewProperty()->getName(), "renamed");
    EXPECT_EQ(existing.name, "existing");
}

TEST_F(PropertyHandleTest, ChildRowsMoveIntoTheirParentAndComeBackBorrowed)
{
    PropertyGridProperty group(std::make_unique<FakeRow>());
    PropertyGridProperty child(std::make_unique<FakeRow>(ValueType::stringType));
    child.setName("Colour depth");
    // The child is passed as a named object, not moved explicitly, but its row still goes to the
    // group and the handle is left empty.
    group.addChildProperty(child);
    EXPECT_FALSE(child.isInitialized());
    EXPECT_EQ(group.getChildPropertyCount(), 1);

    PropertyGridProperty out;
    // The handle filled here only borrows the row; the group keeps ownership, so the handle should
    // not be used after the group is gone.
    EXPECT_TRUE(group.getChildProperty(0, out));
    EXPECT_EQ(out.getName(), "Colour depth");
    EXPECT_FALSE(out.hasNewProperty());
    PropertyGridProperty untouched;
    // With one child, index 1 is just past the end: the call returns false and does not touch the
    // output handle.
    EXPECT_FALSE(group.getChildProperty(1, untouched));
    EXPECT_FALSE(untouched.isInitialized());
}

TEST_F(PropertyHandleTest, WithoutAFactoryNoRowsAreMadeAndWithOneEachKindIsMade)
{
    // These two calls must stay above the factory's declaration, since they check the empty
    // handles returned while none exists.
    EXPECT_FALSE(PropertyGridProperty::createValueProperty(ValueType::doubleType).isInitialized());
    EXPECT_FALSE(zuq::ui::PropertyGridColourProperty::create("c", {}, "").isInitialized());

    // The factory is passed to nobody; constructing it is enough for the static create functions
    // below to find it.
    FakeFactory factory;
    auto value = PropertyGridProperty::createValueProperty(ValueType::doubleType);
    EXPECT_EQ(value.getValueType(), ValueType::doubleType);
    auto group = PropertyGridProperty::createGroup("Geometry");
    EXPECT_TRUE(group.isGroup());
    EXPECT_EQ(group.getName(), "Geometry");
    EXPECT_TRUE(PropertyGridProperty::createEmptyLine().hasNewProperty());

    auto colour = zuq::ui::PropertyGridColourProperty::create("Fill", {10, 20, 30, 0}, "The fill");
    EXPECT_EQ(colour.getName(), "Fill");
    // The colour went in with a fourth component of 0 and must compare equal to one with 255.
    EXPECT_EQ(colour.getColour(), zuq::attr::Colour(10, 20, 30, 255));
    EXPECT_TRUE(colour.getNewProperty()->getPropertyAsJson().is_null());

    using Params = zuq::ui::PropertyGridCustomButtonProperty::Params;
    auto buttons = zuq::ui::PropertyGridCustomButtonProperty::create(Params{ValueType::intType, true});
    ASSERT_TRUE(factory.lastButtonParams.has_value());
    EXPECT_TRUE(factory.lastButtonParams->groupStyle);
    EXPECT_EQ(factory.lastButtonParams->valueType, ValueType::intType);
    // Two buttons go in and one id comes back, so the query filters the list instead of echoing
    // it.
    buttons.setButtons({{"browse", 0, nullptr, 0, "Browse"}, {"hidden", 0, nullptr, 1, ""}});
    EXPECT_EQ(buttons.getVisibleButtonIds(), std::vector<std::string>{"browse"});

    // Creating the box without a state reads back as unchecked, and indeterminate can still be set
    // afterwards.
    auto box = zuq::ui::PropertyGridCheckBoxProperty::create(std::nullopt);
    EXPECT_EQ(box.getCheckState(), zuq::ui::CheckState::unchecked);
    box.setCheckState(zuq::ui::CheckState::indeterminate);
    EXPECT_EQ(box.getCheckState(), zuq::ui::CheckState::indeterminate);
    EXPECT_TRUE(box.getVisibleButtonIds().empty()); // a check box is a custom-button row too
}

TEST_F(PropertyHandleTest, KindHandlesOverExistingRowsReachBothInterfaces)
{
    FakeCheckBoxRow row(ValueType::stringType);
    row.name = "Enabled";
    zuq::ui::PropertyGridCheckBoxProperty box(row);
    // The cast converts to the interface's own address within the row, so that both sides of the
    // comparison have the same pointer type.
    EXPECT_EQ(box.getExistingProperty(), static_cast<zuq::ui::PropertyGridPropertyInterface*>(&row));
    EXPECT_EQ(box.getName(), "Enabled");
    int clicks = 0;
    box.getOnCheckBoxClickedHandlers(nullptr).add(
        [&](auto&, zuq::ui::PropertyGridCheckBoxProperty& clicked)
        {
            EXPECT_EQ(clicked.getName(), "Enabled");
            ++clicks;
        });
    // The handler was added through one handle and is fired from the row with another as sender.
    // That it still runs shows the subscription lives in the row, and the click count proves the
    // name check inside the handler was reached.
    zuq::ui::PropertyGridCheckBoxProperty sender(row);
    row.getOnCheckBoxClickedHandlers(nullptr).fire(sender);
    EXPECT_EQ(clicks, 1);

    FakeColourRow colourRow({1, 2, 3});
    zuq::ui::PropertyGridColourProperty colour(colourRow);
    colour.setColour({4, 5, 6, 0});
    EXPECT_EQ(colour.getColour(), zuq::attr::Colour(4, 5, 6));
}

TEST_F(PropertyHandleTest, AKindHandleOverARowOfAnotherKindReports)
{
    FakeColourRow colourRow({1, 2, 3});
    FakeRow plain;
    zuq::ui::PropertyGridColourProperty colour(colourRow);
    // Swapping in a plain row is accepted silently; the mismatch is reported only on use, once by
    // getColour and once by setColour.
    colour.setExistingProperty(&plain);
    expectAssert("Not a colour property.", 2);
    EXPECT_EQ(colour.getColour(), zuq::attr::Colour());
    colour.setColour({9, 9, 9});

    FakeCheckBoxRow boxRow;
    zuq::ui::PropertyGridCheckBoxProperty box(boxRow);
    box.setExistingProperty(&plain);
    // Each message belongs to a different call: getCheckState needs a check box row, while
    // getVisibleButtonIds needs a custom button row.
    expectAssert("Not a check box property.");
    expectAssert("Not a custom button property.");
    EXPECT_EQ(box.getCheckState(), zuq::ui::CheckState::unchecked);
    EXPECT_TRUE(box.getVisibleButtonIds().empty());
}

TEST_F(PropertyHandleTest, RowsDescribeThemselvesInInsertionOrderedJson)
{
    FakeRow row;
    // The literal is split because a hex escape takes in every hex digit that follows; without the
    // break, the "e" would become part of \x9F.
    row.name = "Gr\xC3\xB6\xC3\x9F"
               "e"; // Größe
    // The last argument turns off ASCII escaping, so the UTF-8 bytes of the name appear unchanged.
    // The expected keys are not in alphabetical order, so a JSON type that sorts its keys would
    // fail here. An id that was never assigned is written as "*not set*".
    EXPECT_EQ(row.getPropertyAsJson().dump(2, ' ', false),
              "{\n  \"localizedName\": \"Gr\xC3\xB6\xC3\x9F"
              "e\",\n  \"id\": \"*not set*\",\n  \"isExpandable\": 0\n}");
}
