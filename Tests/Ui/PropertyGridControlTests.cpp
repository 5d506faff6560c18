/*
 * Checks the property grid control from three sides: creation by a dialog for a window class,
 * delivery of edit and selection notifications to subscribed handlers, and the cloning, storing
 * and reloading of its settings. The notification test calls the control's methods directly and
 * hands them a handle that borrows a fake row, so no grid window is involved.
 */
#include "Support/TestHost.h"
#include "Ui/FakeRows.h"

#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Dialog/Dialog.h"

using zuq::ui::PropertyGridControl;
using zuq::ui::PropertyGridProperty;

namespace
{

class PropertyGridUiTest : public zuq::test::HostTest
{
};

} // namespace

TEST_F(PropertyGridUiTest, ADialogGivesAPropertyGridWindowAUiGrid)
{
    zuq::ui::Dialog dialog;
    // The cast yields null both when the dialog returns nothing and when it returns another kind
    // of control. The fatal assertion covers both cases before the pointer is used.
    auto control = std::dynamic_pointer_cast<PropertyGridControl>(
        dialog.createControlFor(zuq::ui::WindowClass::propertyGrid));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isCompatibleWith(zuq::ui::WindowClass::propertyGrid));
    EXPECT_FALSE(control->isCompatibleWith(zuq::ui::WindowClass::listControl));
    EXPECT_EQ(control->propertyGridInterface(), nullptr); // not attached
}

TEST_F(PropertyGridUiTest, EditsGoAheadUnlessTheNewestHandlerRefuses)
{
    auto grid = std::make_shared<PropertyGridControl>();
    zuq::test::FakeRow row;
    row.name = "Depth";
    PropertyGridProperty handle;
    handle.setExistingProperty(&row);

    // With no handlers, starting and ending both answer true. Even onEditEnding(false) does, so
    // its argument is not simply passed back as the result.
    EXPECT_TRUE(grid->onEditStarting(handle));
    EXPECT_TRUE(grid->onEditEnding(false));
    EXPECT_FALSE(grid->isPropertyChangeHandled());

    std::vector<std::string> seen;
    grid->editStartingEvent.add(
        [&](auto&, PropertyGridProperty& property)
        {
            seen.push_back("start " + property.getName());
            return false;
        });
    grid->editEndingEvent.add(
        [&](auto&, bool accept)
        {
            seen.emplace_back(accept ? "end accept" : "end cancel");
            return accept;
        });
    grid->propertyChangedEvent.add([&](auto&, PropertyGridProperty& property)
                                   { seen.push_back("changed " + property.getName()); });
    grid->selectionEnteredEvent.add([&](auto&, PropertyGridProperty& property)
                                    { seen.push_back("entered " + property.getName()); });

    // The start handler refuses outright, while the end handler returns its argument, so the two
    // onEditEnding calls give false and then true.
    EXPECT_FALSE(grid->onEditStarting(handle));
    EXPECT_FALSE(grid->onEditEnding(false));
    EXPECT_TRUE(grid->onEditEnding(true));
    EXPECT_TRUE(grid->isPropertyChangeHandled());
    grid->onPropertyChanged(handle);
    grid->onSelectionEntered(handle);
    grid->onSelectionLeft(handle); // no handler: nothing happens
    // Comparing the whole list checks order as well as content; a stray entry from any call above
    // would fail it.
    EXPECT_EQ(seen, (std::vector<std::string>{"start Depth", "end cancel", "end accept", "changed Depth",
                                              "entered Depth"}));
}

TEST_F(PropertyGridUiTest, StoredSettingsAreKeyedByKindAndIdAndCopiedWhole)
{
    zuq::ui::PropertyGridControlStoredSettings settings(42);
    settings.leftColumnWidth = 120;
    settings.groupStates = {{"geometry", true}, {"colours", false}};
    EXPECT_EQ(settings.getKind(), "PropertyGridControl");
    auto copy = settings.clone();
    auto const* grid = dynamic_cast<zuq::ui::PropertyGridControlStoredSettings const*>(copy.get());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getId(), 42);
    EXPECT_EQ(grid->leftColumnWidth, 120u);
    EXPECT_EQ(grid->groupStates, settings.groupStates);

    zuq::ui::Dialog dialog;
    // The dialog takes over the clone here, so the raw pointer obtained from it above should not
    // be used from this point on.
    dialog.storeSettings(std::move(copy));
    // The kind text and the id together form the lookup key, so both must match what the stored
    // object reports: "PropertyGridControl" and 42.
    auto loaded =
        dialog.loadControlSettings<zuq::ui::PropertyGridControlStoredSettings>("PropertyGridControl", 42);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->groupStates.at("geometry"));
}
