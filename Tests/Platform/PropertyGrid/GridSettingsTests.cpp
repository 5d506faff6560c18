// What a grid keeps for its dialog: the name column's width and the
// collapsed groups by id, handed over, taken back and kept up to date, and
// restored when a real dialog opens again.
#include "GridDialogFixture.h"

#include "Ui/Dialog/Dialog.h"

#include <map>

namespace zuq::test
{
namespace
{

using Settings = zuq::ui::PropertyGridControlStoredSettings;
using States = std::map<std::string, bool>;

// Another control's settings, stored under the grid's kind by mistake.
class ForeignSettings : public zuq::ui::DialogControlStoredSettingsInterface
{
public:
    // Kind and id both match the grid's own settings, so a lookup by these two finds this object.
    // Nothing but its dynamic type tells it apart.
    std::string getKind() const override { return "PropertyGridControl"; }
    int getId() const override { return s_gridId; }
    std::unique_ptr<DialogControlStoredSettingsInterface> clone() const override
    {
        return std::make_unique<ForeignSettings>(*this);
    }
};

// Copies the settings out of the temporary object that getSettings returns. If that is null or of
// a foreign type, the result is a Settings with id -1, so no null pointer is dereferenced.
Settings settingsOf(zuq::ui::PropertyGridControl& grid)
{
    auto const settings = grid.dialogControlInterface()->getSettings();
    auto const* ours = dynamic_cast<Settings const*>(settings.get());
    return ours != nullptr ? *ours : Settings(-1);
}

// The success flag is dropped: an index out of range yields an uninitialised handle.
zuq::ui::PropertyGridProperty childOf(zuq::ui::PropertyGridProperty const& row, int index)
{
    zuq::ui::PropertyGridProperty child;
    row.getChildProperty(index, child);
    return child;
}

// The user's toggle of a group, as the grid's input handling records it.
void toggle(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty& group)
{
    // Expanding through the handle changes the row but not the stored states. The second call
    // records the new state under the row's id, so both are needed and in this order.
    group.expand(!group.isExpanded());
    implOf(grid).updateGroupPropertyState(mfcRow(group));
}

} // namespace

// In groupStates true means collapsed, the opposite of isExpanded. Stored settings have to arrive
// before the rows, because a group looks up its state at the moment it is added or inserted.
TEST_F(GridTest, SettingsTakenOverBeforeTheRowsGiveTheWidthAndCollapseStoredGroups)
{
    auto grid = makeGrid();
    Settings stored(s_gridId);
    stored.leftColumnWidth = 120;
    // "geometry" meets two groups below, while "unused" meets none and has to survive all the
    // same.
    stored.groupStates = {{"geometry", true}, {"unused", false}};
    grid->dialogControlInterface()->updateFromSettings(stored);
    EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), 120);

    auto geometry = addRow(*grid, makeGroup("Geometry", "geometry"));
    auto colour = addRow(*grid, makeGroup("Colour", "colour"));
    auto inserted = makeGroup("Inserted", "geometry");
    // The handle no longer holds the new property after the insertion, so the row is remembered by
    // its pointer.
    auto* const insertedRow = inserted.getNewProperty();
    ASSERT_TRUE(grid->propertyGridInterface()->insertProperty(inserted, 0, true, true));
    EXPECT_EQ(grid->propertyGridInterface()->getPropertyCount(), 3u);
    auto noId = addRow(*grid, makeGroup("No id", ""));

    EXPECT_FALSE(geometry.isExpanded()) << "created expanded, stored collapsed";
    EXPECT_FALSE(insertedRow->isExpanded()) << "an inserted group takes its state too";
    EXPECT_TRUE(colour.isExpanded());
    EXPECT_TRUE(noId.isExpanded());
    Settings const now = settingsOf(*grid);
    EXPECT_EQ(now.getKind(), "PropertyGridControl");
    EXPECT_EQ(now.getId(), s_gridId);
    EXPECT_EQ(now.leftColumnWidth, 120u);
    // "colour" was not stored, so it enters with its current state, expanded, as false. The group
    // without an id leaves no entry, since an empty key would be shared by all such groups.
    EXPECT_EQ(now.groupStates, (States{{"colour", false}, {"geometry", true}, {"unused", false}}))
        << "new ids are recorded as they are, old ones stay, empty ids never";
}

// The states are keyed by id and not by row, so two groups with one id share one entry and each
// toggle overwrites it.
TEST_F(GridTest, TogglesAreRecordedByIdAndTheLaterOfTwoSharingAnIdWins)
{
    auto grid = makeGrid();
    auto first = addRow(*grid, makeGroup("First", "shared", makeRow("A", 1)));
    auto second = addRow(*grid, makeGroup("Second", "shared", makeRow("B", 2)));
    auto anonymous = addRow(*grid, makeGroup("Anonymous", "", makeRow("C", 3)));
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"shared", false}}));

    toggle(*grid, second);
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"shared", true}}));
    // The first group collapses and writes true, then the second expands again and writes false.
    // The entry now follows the second group while the first stays collapsed.
    toggle(*grid, first);
    toggle(*grid, second);
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"shared", false}})) << "second expanded last";
    EXPECT_FALSE(first.isExpanded());
    toggle(*grid, anonymous);
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"shared", false}})) << "no id, no entry, no report";

    // An id given after the group was added was never recorded.
    anonymous.setId("late");
    // Recording updates entries that exist and creates none. "late" got no entry when the group
    // was added, so the toggle is reported and the states stay as they were.
    expectAssert("Property not found.");
    toggle(*grid, anonymous);
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"shared", false}}));
}

// Three levels are nested so that each shows something different: "outer" takes its state when
// added, "inner" waits for the explicit call, and "innermost" has no stored state at all.
TEST_F(GridTest, TheTreeOfAGroupTakesTheStoredStatesDepthFirst)
{
    auto grid = makeGrid();
    Settings stored(s_gridId);
    stored.groupStates = {{"inner", true}, {"outer", true}};
    grid->dialogControlInterface()->updateFromSettings(stored);
    auto innermost = makeGroup("Innermost", "innermost", makeRow("Depth", 3));
    // It is collapsed before it joins the grid. As nothing is stored for it, this state is kept
    // and later recorded as true.
    innermost.expand(false);
    auto inner = makeGroup("Inner", "inner", makeRow("Width", 1));
    inner.addChildProperty(innermost);
    auto outer = addRow(*grid, makeGroup("Outer", "outer", makeRow("Height", 2)));
    outer.addChildProperty(inner);
    EXPECT_FALSE(outer.isExpanded());
    // Index 0 is the "Height" row the group was made with, so the group added afterwards is child
    // 1. The same holds one level down, where "Width" comes first.
    auto innerRow = childOf(outer, 1);
    EXPECT_TRUE(innerRow.isExpanded()) << "adding applies the state of the added group only";

    // The call walks the whole tree: it applies a stored state where there is one and records the
    // current state where there is none.
    grid->propertyGridInterface()->initGroupPropertyTreeExpandedStates(outer);
    EXPECT_FALSE(innerRow.isExpanded());
    EXPECT_FALSE(childOf(innerRow, 1).isExpanded());
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"inner", true}, {"innermost", true}, {"outer", true}}));

    auto value = addRow(*grid, makeRow("Plain", 4));
    expectAssert("Should only be called for group properties.");
    grid->propertyGridInterface()->initGroupPropertyTreeExpandedStates(value);
    expectAssert("Property object doesn't hold an existing grid property.");
    grid->propertyGridInterface()->initGroupPropertyTreeExpandedStates(zuq::ui::PropertyGridProperty());
}

// Applying a state can raise a selection event in the middle of the walk. The handler then deletes
// the whole tree, including "Second", which has not been visited yet, so the walk must not go on
// with the old rows.
TEST_F(GridTest, ASelectionHandlerMayRebuildTheRowsWhileStoredStatesAreApplied)
{
    auto grid = makeGrid();
    Settings stored(s_gridId);
    stored.groupStates = {{"first", true}, {"second", true}};
    grid->dialogControlInterface()->updateFromSettings(stored);
    auto outer = addRow(*grid, makeGroup("Outer", "outer", makeGroup("First", "first", makeRow("A", 1)),
                                         makeGroup("Second", "second", makeRow("B", 2))));
    // Collapsing the first inner group takes the selection from its row.
    zuq::ui::PropertyGridProperty first = childOf(outer, 0);
    // The selection is placed before the handler is attached, so it doesn't count as a rebuild.
    grid->propertyGridInterface()->selectProperty(childOf(first, 0), false);
    int rebuilt = 0;
    grid->selectionEnteredEvent.add(
        [&](auto&, auto&)
        {
            ++rebuilt;
            grid->propertyGridInterface()->removeAllProperties();
            addRow(*grid, makeRow("New", 3));
        });
    grid->propertyGridInterface()->initGroupPropertyTreeExpandedStates(outer);
    grid->selectionEnteredEvent.clear();
    // The collapse of "First" triggers the one rebuild. A second would mean that the walk, or the
    // rebuild itself, had raised the event again.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(grid->propertyGridInterface()->getPropertyCount(), 1u);
    // Removing the rows leaves the recorded states alone. "outer" was recorded as expanded when it
    // was added, and the plain new row adds no entry.
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"first", true}, {"outer", false}, {"second", true}}));
}

TEST_F(GridTest, SettingsAreSavedToAndLoadedFromTheGridsDialog)
{
    auto grid = makeGrid();
    auto& side = *grid->dialogControlInterface();
    EXPECT_EQ(side.loadSettings(), nullptr) << "a grid outside a dialog";
    // Without a dialog there is nowhere to save to, and the call passes without a report.
    side.saveSettings();

    auto const dialog = std::make_shared<zuq::ui::Dialog>();
    // The owner is where settings are stored and looked up, so from here on the same calls have a
    // place to work with.
    grid->setOwner(dialog);
    EXPECT_EQ(side.loadSettings(), nullptr) << "nothing stored yet";
    implOf(*grid).SetLeftColumnWidth(97);
    // The group is collapsed after it was added and without the recording step that toggle
    // performs. The stored state therefore remains false, that is expanded.
    addRow(*grid, makeGroup("Group", "group", makeRow("A", 1))).expand(false);
    side.saveSettings();
    // The width is changed after saving, so 97 in the loaded object can come only from the store
    // and 40 in the grid shows that loading didn't touch it.
    implOf(*grid).SetLeftColumnWidth(40);
    auto const loaded = side.loadSettings();
    auto const* ours = dynamic_cast<Settings const*>(loaded.get());
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(ours->getId(), s_gridId);
    EXPECT_EQ(ours->leftColumnWidth, 97u);
    EXPECT_EQ(ours->groupStates, (States{{"group", false}})) << "recorded when added, expanded";
    EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), 40) << "loading applies nothing";

    dialog->storeSettings(std::make_unique<ForeignSettings>());
    expectAssert("Settings object not compatible with requested class.");
    EXPECT_EQ(side.loadSettings(), nullptr);
    expectAssert("Not a grid control settings object.");
    // Settings of the wrong type are reported and ignored as a whole: width and states keep their
    // values.
    side.updateFromSettings(ForeignSettings());
    EXPECT_EQ(settingsOf(*grid).leftColumnWidth, 40u);
    EXPECT_EQ(settingsOf(*grid).groupStates, (States{{"group", false}}));
}

TEST_F(GridTest, WithoutAGridWindowTheSettingsOperationsReport)
{
    zuq::platform::windows::PropertyGridControl control;
    // Each of the four calls below reports once. The two that return settings answer null.
    expectAssert("Not attached to window.", 4);
    EXPECT_EQ(control.getSettings(), nullptr);
    EXPECT_EQ(control.loadSettings(), nullptr);
    control.saveSettings();
    control.updateFromSettings(Settings());
}

// The dialog is opened twice with one shared store. The first run drags the divider, collapses
// "Size" and saves; the second run reads what was restored and changes nothing.
TEST_F(GridDialogTest, TheDividerAndCollapsedGroupsAreRestoredOnReopening)
{
    // The host's dialog object outlives its native dialog and keeps the
    // settings its controls hand over.
    auto const store = std::make_shared<zuq::ui::Dialog>();
    int opened = 0;
    // This runs for each opening. The order matters: the owner gives access to the store, the
    // settings are applied next, and the groups added after that pick up their states.
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        grid.setOwner(store);
        auto& settingsSide = *grid.dialogControlInterface();
        // On the first opening nothing has been stored, so the load gives null and the grid keeps
        // its defaults.
        if (auto const settings = settingsSide.loadSettings())
            settingsSide.updateFromSettings(*settings);
        m_rows.clear();
        m_rows.push_back(addRow(grid, makeGroup("Size", "size", makeRow("Width", 1), makeRow("Height", 2))));
        auto colour = makeGroup("Colour", "colour", makeRow("Red", 3), makeRow("Green", 4));
        // The host shows this group collapsed the first time only.
        colour.expand(++opened > 1);
        m_rows.push_back(addRow(grid, std::move(colour)));
    };
    auto divider = [&] { return askDialog<int>([&] { return implOf(*m_grid).GetLeftColumnWidth(); }); };
    auto expanded = [&](int row) { return askDialog<bool>([&, row] { return m_rows[row].isExpanded(); }); };
    int before = 0, after = 0;
    bool dragged = false, collapsed = false;
    runDialog(
        [&]
        {
            before = divider();
            RECT const size = askDialog<RECT>(
                [&]
                {
                    // Rows are laid out by a paint.
                    UpdateWindow(m_gridWindow);
                    return RECT(mfcRow(m_rows[0])->GetRect());
                });
            // The drag takes place one row below the group row. With a top of 0 and a bottom of 20
            // this gives 10 + 20 = 30, the middle of the next row if it is equally high.
            int const y = (size.top + size.bottom) / 2 + (size.bottom - size.top);
            moveMouse(m_gridWindow, {before, y});
            pressButton(MouseButton::left);
            // The pointer travels in two steps of 30, which gives the grid a move during the drag
            // before it reaches its final position.
            moveMouse(m_gridWindow, {before - 30, y});
            moveMouse(m_gridWindow, {before - 60, y});
            releaseButton(MouseButton::left);
            dragged = waitFor([&] { return divider() == before - 60; });
            // The box is taken to be as wide as the row is high, so its centre lies half a row
            // height from the left edge: 10 for a row of 20.
            after = divider();
            // A click on the expand box of "Size".
            click(m_gridWindow, {size.left + (size.bottom - size.top) / 2, (size.top + size.bottom) / 2});
            collapsed = waitFor([&] { return !expanded(0); });
            // Saving comes after both waits, so the store receives the new divider position and
            // the collapsed state, and it happens while the dialog is still open.
            onDialog([&] { m_grid->dialogControlInterface()->saveSettings(); });
        });
    // The second opening can show nothing useful if the drag or the click failed, so the test
    // stops here and prints both positions.
    ASSERT_TRUE(dragged) << before << " -> " << after;
    ASSERT_TRUE(collapsed);

    int restoredDivider = 0;
    // Both flags start as true, the opposite of what is expected, so the checks fail if the values
    // are never read.
    bool sizeExpanded = true, colourExpanded = true;
    runDialog(
        [&]
        {
            restoredDivider = divider();
            sizeExpanded = expanded(0);
            colourExpanded = expanded(1);
        });
    EXPECT_EQ(restoredDivider, before - 60);
    EXPECT_FALSE(sizeExpanded) << "collapsed by the user's click";
    EXPECT_FALSE(colourExpanded) << "made expanded, restored collapsed";
}

} // namespace zuq::test
