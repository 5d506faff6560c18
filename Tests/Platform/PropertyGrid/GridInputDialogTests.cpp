// The grid's own mouse and key handling in a real modal dialog, worked with
// real mouse and keys from a second thread: the sort popup of option lists,
// typed characters for the type-ahead list under the mouse, and clicks while
// an edit may not end.
#include "GridDialogFixture.h"

#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include <utility>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::PropertyGridControlImpl;
using Mode = zuq::ui::PropertyGridProperty::OptionEditMode;

// The tests fill m_addRows if they need rows of their own, then pass runDialog a script of mouse
// and key input. The script runs on a second thread, so it reads windows and rows through
// askDialog and changes them through onDialog. What it finds goes into local variables that are
// checked once runDialog has returned.
class GridInputDialogTest : public GridDialogTest
{
protected:
    void SetUp() override
    {
        // Has to precede the base class's SetUp, so that the menu's system objects are not taken
        // for objects of the test.
        warmUpMenus();
        GridDialogTest::SetUp();
    }
    // The first popup menu of a process makes the system's menu bitmaps
    // and fonts: one is shown and closed before GDI objects are counted.
    static void warmUpMenus()
    {
        static bool s_done = false;
        if (std::exchange(s_done, true))
            return;
        HWND const owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                           nullptr, nullptr, nullptr);
        HMENU const popup = CreatePopupMenu();
        // The entry is checked, so that the bitmap of the check mark is made as well.
        AppendMenuW(popup, MF_STRING | MF_CHECKED, 1, L"Sort");
        // TrackPopupMenu returns only when the menu has closed, so the timer must be set before
        // it. The menu's own message loop delivers the timer after 50 ms, and EndMenu closes the
        // menu without any input.
        UINT_PTR const timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, owner, nullptr);
        // A timer without a window gets its id from the system, so the id returned by SetTimer is
        // the one to stop, not the 0 passed to it.
        KillTimer(nullptr, timer);
        DestroyMenu(popup);
        DestroyWindow(owner);
        pumpMessages();
    }
    void TearDown() override
    {
        // The getter is static and would outlast the test.
        // WithoutASortTextTheRightClickOnlyReports depends on none being set.
        PropertyGridControlImpl::setPopupMenuSortStringGetter(nullptr);
        GridDialogTest::TearDown();
    }

    // Rows 0 and 1: lists of fruit to choose from in `mode`.
    void addFruitRows(Mode mode)
    {
        // Nothing is added yet: the function is stored and called with the dialog's grid later, so
        // this must come before runDialog. `mode` is captured by value because addFruitRows has
        // returned by then.
        m_addRows = [this, mode](zuq::ui::PropertyGridControl& grid)
        {
            for (std::string const name : {"First", "Second"})
            {
                auto row = makeRow(name, std::string("apple"));
                for (std::string const option : {"apple", "banana", "blueberry", "cherry"})
                    row.addOption(option);
                row.setOptionEditMode(mode);
                m_rows.push_back(addRow(grid, std::move(row)));
            }
        };
    }
    // The shown popup menu of this process; null when none is shown.
    static HWND shownMenu()
    {
        HWND const menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
    }
    // Answers -1 when the grid has no combo box, which keeps "no editor" apart from an empty list
    // with 0 items.
    int itemsInList() const
    {
        return askDialog<int>(
            [&]
            {
                HWND const combo = FindWindowExW(m_gridWindow, nullptr, L"ComboBox", nullptr);
                return combo == nullptr ? -1 : static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
            });
    }
    // The index counts from 0. Here -1 has two meanings: there is no combo box, or nothing in its
    // list is selected.
    int selectedInList() const
    {
        return askDialog<int>(
            [&]
            {
                HWND const combo = FindWindowExW(m_gridWindow, nullptr, L"ComboBox", nullptr);
                return combo == nullptr ? -1 : static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
            });
    }
    // Escape closes the list, and the editor when closing the list left it
    // open; one Escape more would close the dialog.
    void closeListAndEditor() const
    {
        pressKey(VK_ESCAPE);
        // The editor is asked about only after the list has closed. Asked too early, it could
        // still be about to close with the list, and the second Escape would reach the dialog.
        waitFor([&] { return !listDropped(); });
        if (!noneEditing())
            pressKey(VK_ESCAPE);
        waitFor([&] { return noneEditing(); });
    }
    bool listDropped() const
    {
        return askDialog<bool>(
            [&]
            {
                HWND const combo = FindWindowExW(m_gridWindow, nullptr, L"ComboBox", nullptr);
                // A combo box that is closed and one that does not exist both answer false, so
                // waiting for false also ends when the editor is gone.
                return combo != nullptr && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
            });
    }
};

} // namespace

TEST_F(GridInputDialogTest, TheRightClickPopupFlipsTheSortingOfAnOptionList)
{
    PropertyGridControlImpl::setPopupMenuSortStringGetter([] { return std::string("Sort"); });
    addFruitRows(Mode::chooseOnly);
    std::vector<bool> reported;
    bool sorted = false, menuShown = false;
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    // The handler writes to a local of the test, so `reported` is declared outside
                    // the script and outlives the dialog.
                    m_rows[0]
                        .onSortStateChangedHandlers(m_grid.get())
                        .add([&](auto&, zuq::ui::PropertyGridProperty const&, bool now)
                             { reported.push_back(now); });
                });
            click(m_gridWindow, askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[0]); }),
                  MouseButton::right);
            menuShown = waitFor([] { return shownMenu() != nullptr; });
            // A menu opened by the mouse has no entry selected: Down selects the first and Return
            // chooses it.
            pressKey(VK_DOWN);
            pressKey(VK_RETURN);
            // The sort state is read only after the menu has gone, when the choice has been made.
            waitFor([] { return shownMenu() == nullptr; });
            sorted = askDialog<bool>([&] { return m_rows[0].isOptionListSorted(); });
        });
    ASSERT_TRUE(menuShown) << "the popup shows";
    EXPECT_TRUE(sorted);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridInputDialogTest, WithoutASortTextTheRightClickOnlyReports)
{
    expectAssert("Popup menu string getter function not set.");
    addFruitRows(Mode::chooseOnly);
    // Both start as the opposite of what is expected, so a script that ends early makes the test
    // fail. The other tests here choose their starting values in the same way.
    bool sorted = true, menuShown = true;
    runDialog(
        [&]
        {
            click(m_gridWindow, askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[1]); }),
                  MouseButton::right);
            // The missing menu means something only once the right click has been handled, and the
            // reported assertion is the sign of that.
            waitFor([&] { return askDialog<bool>([&] { return !assertions().empty(); }); });
            menuShown = shownMenu() != nullptr;
            sorted = askDialog<bool>([&] { return m_rows[1].isOptionListSorted(); });
        });
    EXPECT_FALSE(menuShown);
    EXPECT_FALSE(sorted);
}

TEST_F(GridInputDialogTest, TypedCharactersNarrowTheDroppedListUnderTheMouse)
{
    addFruitRows(Mode::typeAhead);
    int all = 0, narrowed = 0, elsewhere = 0;
    bool dropped = false;
    runDialog(
        [&]
        {
            clickValue(0);
            dropped = waitFor([&] { return listDropped(); });
            all = itemsInList();
            // The list lies over the row below: the mouse goes back over the
            // edited row.
            moveMouse(m_gridWindow, askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[0]); }));
            typeText(L"b");
            // Of the four options only banana and blueberry begin with b, so the count falls from
            // 4 to 2. Should the editor close instead, the count of -1 would end this wait too,
            // but the check for 2 would fail.
            waitFor([&] { return itemsInList() < all; });
            narrowed = itemsInList();
            closeListAndEditor();

            // Over the other row, whose list is not dropped, the key is the
            // grid's as usual: it opens the editor of the selected row.
            clickValue(0);
            waitFor([&] { return listDropped(); });
            moveMouse(m_gridWindow, askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[1]); }));
            typeText(L"c");
            // The drop-down list itself picks the first item with that letter.
            waitFor([&] { return selectedInList() == 3; });
            // Read after the selection has reached index 3, cherry, so the key is known to have
            // been handled when the count of 4 shows that nothing was filtered.
            elsewhere = itemsInList();
            closeListAndEditor();
        });
    ASSERT_TRUE(dropped) << "a type-ahead list opens at once";
    EXPECT_EQ(all, 4);
    EXPECT_EQ(narrowed, 2) << "banana and blueberry";
    EXPECT_EQ(elsewhere, 4) << "the row under the mouse has no dropped list";
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridInputDialogTest, AClickElsewhereOpensNoSecondEditorWhileTheFirstMayNotEnd)
{
    bool refuse = true;
    int asked = 0;
    bool firstEditing = false, secondEditing = true;
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    // With `refuse` set the handler answers false, which keeps the open editor
                    // from ending; `asked` counts the attempts.
                    m_grid->editEndingEvent.add(
                        [&](auto&, bool)
                        {
                            ++asked;
                            return !refuse;
                        });
                });
            clickValue(0);
            waitFor([&] { return editing(0); });
            clickValue(1);
            // The first attempt to end the editor shows that the click on the second row has
            // arrived. Looking at the two rows before that would prove nothing.
            waitFor([&] { return askDialog<int>([&] { return asked; }) > 0; });
            firstEditing = editing(0);
            secondEditing = editing(1);
            // Ending is allowed again before Escape is pressed, as the first editor would
            // otherwise stay open and the wait below would not be met.
            onDialog([&] { refuse = false; });
            pressKey(VK_ESCAPE);
            waitFor([&] { return noneEditing(); });
            // The handler refers to locals of this test, so it is removed while they still exist.
            onDialog([&] { m_grid->editEndingEvent.clear(); });
        });
    EXPECT_TRUE(firstEditing);
    EXPECT_FALSE(secondEditing);
}

TEST_F(GridInputDialogTest, AGroupToggledByKeyHasItsStateRecorded)
{
    m_addRows = [this](zuq::ui::PropertyGridControl& grid)
    { m_rows.push_back(addRow(grid, makeGroup("Size", "size", makeRow("Width", 1), makeRow("Height", 2)))); };
    // Answers true only when the stored settings are those of a grid and hold an entry for the
    // group's id that says collapsed. A missing entry gives false, just like an expanded group.
    auto collapsedIsStored = [this]
    {
        return askDialog<bool>(
            [this]
            {
                auto const settings = m_grid->dialogControlInterface()->getSettings();
                auto const* grid =
                    dynamic_cast<zuq::ui::PropertyGridControlStoredSettings const*>(settings.get());
                return grid != nullptr && grid->groupStates.contains("size") && grid->groupStates.at("size");
            });
    };
    bool storedBefore = true, storedAfter = false, expandedAgain = false;
    runDialog(
        [&]
        {
            storedBefore = collapsedIsStored();
            pressKey(VK_LEFT);
            // The state is polled after each key, since the key is handled on the dialog's thread
            // some time after pressKey.
            storedAfter = waitFor(collapsedIsStored);
            pressKey(VK_RIGHT);
            expandedAgain = waitFor([&] { return !collapsedIsStored(); });
        });
    EXPECT_FALSE(storedBefore) << "recorded as added: expanded";
    EXPECT_TRUE(storedAfter);
    EXPECT_TRUE(expandedAgain);
}

} // namespace zuq::test
