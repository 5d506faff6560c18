// Handlers that rebuild all rows while a person works in a real modal
// dialog: the grid goes on with the new rows.
#include "GridDialogFixture.h"

#include <string>

namespace zuq::test
{

// Two edits are committed one after the other, the first with Tab and the second with Return, and
// the handler replaces the row whose change it is being told about. Opening an editor on row 1 in
// between shows that input still reaches the new rows.
TEST_F(GridDialogTest, AChangeHandlerMayRebuildAllRows)
{
    int rebuilt = 0;
    bool editedAgain = false;
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    m_grid->propertyChangedEvent.add(
                        [&](auto&, auto&)
                        {
                            ++rebuilt;
                            auto& control = *m_grid->propertyGridInterface();
                            control.removeAllProperties();
                            // The old handles refer to rows that have just been removed, so they
                            // are dropped before the new ones are stored. Index i then means the
                            // same position as before the rebuild.
                            m_rows.clear();
                            for (int i = 0; i < s_rowCount; ++i)
                                m_rows.push_back(addRow(*m_grid, makeRow("New " + std::to_string(i), i)));
                        });
                });
            clickValue(0);
            waitFor([&] { return editing(0); });
            replaceText(L"40");
            pressKey(VK_TAB);
            // The next click has to wait for the rebuild, otherwise it could land on a row that is
            // about to vanish.
            waitFor([&] { return rebuilt == 1; });
            clickValue(1);
            editedAgain = waitFor([&] { return editing(1); });
            replaceText(L"41");
            pressKey(VK_RETURN);
            waitFor([&] { return rebuilt == 2; });
        });
    EXPECT_EQ(rebuilt, 2);
    EXPECT_TRUE(editedAgain);
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridDialogTest, SelectionAndEditHandlersMayRebuildAllRows)
{
    int entered = 0, starting = 0;
    bool editedAfterwards = false;
    auto rebuild = [this]
    {
        m_grid->propertyGridInterface()->removeAllProperties();
        m_rows.clear();
        for (int i = 0; i < s_rowCount; ++i)
            m_rows.push_back(addRow(*m_grid, makeRow("New " + std::to_string(i), i)));
    };
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    m_grid->selectionEnteredEvent.add(
                        [&](auto&, auto&)
                        {
                            // Rebuilding on the first event alone lets the later clicks meet
                            // stable rows. A rebuild on each event would also replace row 4 before
                            // its edit could be seen.
                            if (++entered == 1)
                                rebuild();
                        });
                    m_grid->editStartingEvent.add(
                        [&](auto&, auto&)
                        {
                            if (++starting == 1)
                                rebuild();
                            // The answer is true even when the row it concerns was deleted a
                            // moment ago by rebuild, so the grid itself has to notice that the row
                            // is gone.
                            return true;
                        });
                });
            // The first click's selection handler deletes the clicked row.
            clickValue(2);
            waitFor([&] { return entered >= 1; });
            // The first edit's handler deletes the row about to be edited.
            clickValue(3);
            waitFor([&] { return starting >= 1; });
            clickValue(4);
            editedAfterwards = waitFor([&] { return editing(4); });
        });
    // Later clicks may raise the same events again, so the counts have a lower bound and no exact
    // value.
    EXPECT_GE(entered, 1);
    EXPECT_GE(starting, 1);
    EXPECT_TRUE(editedAfterwards) << "the rebuilt grid works on";
    EXPECT_FALSE(m_closedByDialog);
}

} // namespace zuq::test
