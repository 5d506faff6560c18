// Editing, vetoes and TAB in a real modal dialog.
#include "GridDialogFixture.h"

#include <vector>

namespace zuq::test
{

TEST_F(GridDialogTest, ClickTypeEnterGivesOneEventAndEscapeCancels)
{
    std::vector<int> changes;
    // The script runs on the second thread and only records what it sees; the checks follow once
    // runDialog() has returned.
    bool opened = false, closedByEnter = false, reopened = false, closedByEscape = false, notANumber = false;
    int afterEnter = 0, afterEscape = 0, afterText = 0;
    INT_PTR const result = runDialog(
        [&]
        {
            // Handlers are added on the dialog's own thread, the one that raises the events.
            onDialog(
                [&]
                {
                    m_grid->propertyChangedEvent.add(
                        [&](auto&, zuq::ui::PropertyGridProperty& row)
                        {
                            int value = 0;
                            row.getIntValue(value);
                            changes.push_back(value);
                        });
                });
            clickValue(1);
            opened = waitFor([&] { return editing(1); });
            replaceText(L"12");
            pressKey(VK_RETURN);
            closedByEnter = waitFor([&] { return noneEditing(); });
            afterEnter = intValue(1);
            // The row is still selected after Enter, so F2 opens the same editor without a click.
            pressKey(VK_F2);
            reopened = waitFor([&] { return editing(1); });
            replaceText(L"99");
            pressKey(VK_ESCAPE);
            closedByEscape = waitFor([&] { return noneEditing(); });
            afterEscape = intValue(1);
            pressKey(VK_F2);
            waitFor([&] { return editing(1); });
            // This editor closes like one with a valid number, so only the value read afterwards
            // shows that the input was dropped.
            replaceText(L"many");
            pressKey(VK_RETURN);
            notANumber = waitFor([&] { return noneEditing(); });
            afterText = intValue(1);
        });
    EXPECT_EQ(result, s_closedByTest);
    EXPECT_FALSE(m_closedByDialog) << "neither Enter nor Escape reached the dialog";
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(afterEnter, 12);
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(afterEscape, 12);
    EXPECT_TRUE(notANumber);
    EXPECT_EQ(afterText, 12) << "text that is no number keeps the value";
    // Of three edits only the first is reported: neither the cancelled 99 nor the unreadable text
    // raises an event.
    EXPECT_EQ(changes, std::vector<int>{12});
}

TEST_F(GridDialogTest, VetoesKeepTheEditorClosedOrOpen)
{
    bool refuseStart = true, refuseEnd = true;
    // Each flag starts with the opposite of the expected result, so a step that never ran fails
    // its check.
    bool openedWhileRefused = true, openedWhenAllowed = false, keptOpen = false, closedWhenAllowed = false;
    bool secondEditor = true, firstKept = false;
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    // Returning false is the veto. The handlers read the two flags at each event,
                    // so the script can lift a veto later without adding a new handler.
                    m_grid->editStartingEvent.add([&](auto&, auto&) { return !refuseStart; });
                    m_grid->editEndingEvent.add([&](auto&, bool) { return !refuseEnd; });
                    // Does nothing, but its presence counts: a change without any handler would be
                    // undone.
                    m_grid->propertyChangedEvent.add([](auto&, auto&) {});
                });
            clickValue(2);
            // Nothing is to happen: a short wait for it.
            openedWhileRefused = waitFor([&] { return editing(2); }, std::chrono::milliseconds(300));
            refuseStart = false;
            pressKey(VK_F2);
            openedWhenAllowed = waitFor([&] { return editing(2); });
            typeText(L"5");
            pressKey(VK_RETURN);
            // Waits for the editor to close and negates the answer, so the test passes only if the
            // full 300 milliseconds go by without that.
            keptOpen = !waitFor([&] { return noneEditing(); }, std::chrono::milliseconds(300));
            // A click on another row opens no second editor while the
            // first one may not end.
            clickValue(4);
            secondEditor = waitFor([&] { return editing(4); }, std::chrono::milliseconds(300));
            firstKept = editing(2);
            refuseEnd = false;
            // Back into the editor that stayed, as a person would.
            clickValue(2);
            pressKey(VK_RETURN);
            closedWhenAllowed = waitFor([&] { return noneEditing(); });
        });
    EXPECT_FALSE(secondEditor);
    EXPECT_TRUE(firstKept);
    EXPECT_FALSE(openedWhileRefused);
    EXPECT_TRUE(openedWhenAllowed);
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(closedWhenAllowed);
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridDialogTest, AChangeNobodyHandlesIsUndone)
{
    // Neither the old value 3 nor the typed 77, so a script that stopped early cannot pass. No
    // handler for the change event is added in this test, and the row goes back to 3.
    int after = -1;
    runDialog(
        [&]
        {
            clickValue(3);
            waitFor([&] { return editing(3); });
            replaceText(L"77");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            after = intValue(3);
        });
    EXPECT_EQ(after, 3);
}

TEST_F(GridDialogTest, TabAndShiftTabRunThroughRowsPastTheViewport)
{
    std::vector<bool> reached;
    bool back = false, leftGrid = false;
    runDialog(
        [&]
        {
            onDialog([&] { m_grid->propertyGridInterface()->editProperty(m_rows[0]); });
            reached.push_back(waitFor([&] { return editing(0); }));
            // The grid is too low for all twelve rows, so the later ones are reached only if TAB
            // also scrolls. Waiting for each editor keeps the next key from arriving before it is
            // open.
            for (int i = 1; i < s_rowCount; ++i)
            {
                pressKey(VK_TAB);
                reached.push_back(waitFor([&] { return editing(i); }));
            }
            // From row 11 back to row 10; the TAB after it returns to the last row, from where one
            // more has to leave the grid.
            pressKey(VK_TAB, VK_SHIFT);
            back = waitFor([&] { return editing(s_rowCount - 2); });
            pressKey(VK_TAB);
            waitFor([&] { return editing(s_rowCount - 1); });
            pressKey(VK_TAB);
            // The focused window is recognised by its caption, which is that of the dialog's
            // button.
            leftGrid = waitFor([&] { return focusText() == L"OK"; });
        });
    EXPECT_EQ(reached, std::vector<bool>(s_rowCount, true));
    EXPECT_TRUE(back);
    EXPECT_TRUE(leftGrid) << "TAB from the last row leaves the grid";
}

} // namespace zuq::test
