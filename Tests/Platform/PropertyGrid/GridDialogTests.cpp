// Editing, vetoes, TAB and rebuilding in a real modal dialog.
#include "GridDialogFixture.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Mfc/PropertyGrid/ColourPalettePopup.h"
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"
#include "Ui/Dialog/Dialog.h"

#include <thread>
#include <utility>
#include <vector>

namespace zuq::test
{

TEST_F(GridDialogTest, ClickTypeEnterGivesOneEventAndEscapeCancels)
{
    std::vector<int> changes;
    bool opened = false, closedByEnter = false, reopened = false, closedByEscape = false, notANumber = false;
    int afterEnter = 0, afterEscape = 0, afterText = 0;
    INT_PTR const result = runDialog(
        [&]
        {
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
            pressKey(VK_F2);
            reopened = waitFor([&] { return editing(1); });
            replaceText(L"99");
            pressKey(VK_ESCAPE);
            closedByEscape = waitFor([&] { return noneEditing(); });
            afterEscape = intValue(1);
            pressKey(VK_F2);
            waitFor([&] { return editing(1); });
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
    EXPECT_EQ(changes, std::vector<int>{12});
}

TEST_F(GridDialogTest, VetoesKeepTheEditorClosedOrOpen)
{
    bool refuseStart = true, refuseEnd = true;
    bool openedWhileRefused = true, openedWhenAllowed = false, keptOpen = false, closedWhenAllowed = false;
    bool secondEditor = true, firstKept = false;
    runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    m_grid->editStartingEvent.add([&](auto&, auto&) { return !refuseStart; });
                    m_grid->editEndingEvent.add([&](auto&, bool) { return !refuseEnd; });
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
            for (int i = 1; i < s_rowCount; ++i)
            {
                pressKey(VK_TAB);
                reached.push_back(waitFor([&] { return editing(i); }));
            }
            pressKey(VK_TAB, VK_SHIFT);
            back = waitFor([&] { return editing(s_rowCount - 2); });
            pressKey(VK_TAB);
            waitFor([&] { return editing(s_rowCount - 1); });
            pressKey(VK_TAB);
            leftGrid = waitFor([&] { return focusText() == L"OK"; });
        });
    EXPECT_EQ(reached, std::vector<bool>(s_rowCount, true));
    EXPECT_TRUE(back);
    EXPECT_TRUE(leftGrid) << "TAB from the last row leaves the grid";
}

TEST_F(GridDialogTest, AnUntouchedQuantityKeepsAllItsDigits)
{
    zuq::unit::QppSettings const settings;
    int changes = 0;
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        auto length = makeRow("Length", 0.00123456);
        length.setQuantity(
            std::make_unique<zuq::ui::PropertyGridQuantity>(0.00123456, millimetres(), &settings));
        m_rows.push_back(addRow(grid, std::move(length)));
        m_rows.push_back(addRow(grid, makeRow("Count", 1)));
        // A handler that ends the edit again takes nothing over twice.
        grid.propertyChangedEvent.add(
            [&](auto&, auto&)
            {
                ++changes;
                m_grid->propertyGridInterface()->endPropertyEditing(true);
            });
    };
    double untouched = 0.0, typed = 0.0, afterText = 0.0;
    auto value = [&]
    {
        return askDialog<double>(
            [&]
            {
                double v = 0.0;
                m_rows[0].getDoubleValue(v);
                return v;
            });
    };
    runDialog(
        [&]
        {
            clickValue(0);
            waitFor([&] { return editing(0); });
            pressKey(VK_TAB);
            waitFor([&] { return editing(1); });
            untouched = value();
            pressKey(VK_TAB, VK_SHIFT);
            waitFor([&] { return editing(0); });
            replaceText(L"2 in");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            typed = value();
            pressKey(VK_F2);
            waitFor([&] { return editing(0); });
            replaceText(L"long");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            afterText = value();
        });
    EXPECT_EQ(untouched, 0.00123456);
    EXPECT_DOUBLE_EQ(typed, 0.0508) << "typed in inches, kept in metres";
    EXPECT_DOUBLE_EQ(afterText, 0.0508);
    EXPECT_EQ(changes, 1);
}

TEST_F(GridDialogTest, APaletteColourIsChosenByMouseAndReportedOnceAsAColourRow)
{
    constexpr COLORREF s_red = RGB(255, 0, 0);
    std::vector<zuq::attr::Colour> reported;
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        m_rows.push_back(addRow(grid, zuq::ui::PropertyGridColourProperty::create("Paint", {0, 0, 255}, "")));
        m_rows.push_back(addRow(grid, makeRow("Count", 1)));
        // The grid hands a colour row over as one.
        grid.propertyChangedEvent.add(
            [&](auto&, zuq::ui::PropertyGridProperty& row)
            {
                if (auto* colour = dynamic_cast<zuq::ui::PropertyGridColourProperty*>(&row))
                    reported.push_back(colour->getColour());
            });
    };
    bool dropped = false, closed = false, ended = false;
    auto palette = [&]
    {
        return askDialog<ColourPalettePopup*>(
            [&] { return static_cast<CMFCPropertyGridColorProperty*>(mfcRow(m_rows[0]))->getPalette(); });
    };
    INT_PTR const result = runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    m_grid->propertyGridInterface()->selectProperty(m_rows[0], true);
                    SetFocus(m_gridWindow);
                });
            pressKey(VK_F4);
            dropped = waitFor([&] { return palette() != nullptr; });
            if (!dropped)
                return;
            POINT centre = askDialog<POINT>([&] { return palette()->getCellRect(s_red).CenterPoint(); });
            ScreenToClient(m_gridWindow, &centre);
            click(m_gridWindow, centre);
            closed = waitFor([&] { return palette() == nullptr; });
            pressKey(VK_RETURN);
            ended = waitFor([&] { return noneEditing(); });
        });
    EXPECT_EQ(result, s_closedByTest);
    EXPECT_FALSE(m_closedByDialog) << "Enter after the choice stayed in the grid";
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ended);
    EXPECT_EQ(reported, std::vector<zuq::attr::Colour>{zuq::attr::Colour(255, 0, 0)});
}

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
                            m_rows.clear();
                            for (int i = 0; i < s_rowCount; ++i)
                                m_rows.push_back(addRow(*m_grid, makeRow("New " + std::to_string(i), i)));
                        });
                });
            clickValue(0);
            waitFor([&] { return editing(0); });
            replaceText(L"40");
            pressKey(VK_TAB);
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

TEST_F(GridDialogTest, AMaximumLengthLimitsTyping)
{
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        auto text = makeRow("Code", std::string());
        text.setMaxTextLength(5);
        m_rows.push_back(addRow(grid, std::move(text)));
        m_rows.push_back(addRow(grid, makeRow("Free", std::string())));
    };
    std::wstring limited, free;
    runDialog(
        [&]
        {
            clickValue(0);
            waitFor([&] { return editing(0); });
            typeText(L"1234567");
            waitFor([&] { return focusText() == L"12345"; });
            limited = focusText();
            pressKey(VK_ESCAPE);
            clickValue(1);
            waitFor([&] { return editing(1); });
            typeText(L"1234567");
            waitFor([&] { return focusText() == L"1234567"; });
            free = focusText();
            pressKey(VK_ESCAPE);
        });
    EXPECT_EQ(limited, L"12345");
    EXPECT_EQ(free, L"1234567");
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
                            if (++entered == 1)
                                rebuild();
                        });
                    m_grid->editStartingEvent.add(
                        [&](auto&, auto&)
                        {
                            if (++starting == 1)
                                rebuild();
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
    EXPECT_GE(entered, 1);
    EXPECT_GE(starting, 1);
    EXPECT_TRUE(editedAfterwards) << "the rebuilt grid works on";
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridDialogTest, TheDividerAndCollapsedGroupsAreRestoredOnReopening)
{
    // The host's dialog object outlives its native dialog and keeps the
    // settings its controls hand over.
    auto const store = std::make_shared<zuq::ui::Dialog>();
    int opened = 0;
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        grid.setOwner(store);
        auto& settingsSide = *grid.dialogControlInterface();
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
            int const y = (size.top + size.bottom) / 2 + (size.bottom - size.top);
            moveMouse(m_gridWindow, {before, y});
            pressButton(MouseButton::left);
            moveMouse(m_gridWindow, {before - 30, y});
            moveMouse(m_gridWindow, {before - 60, y});
            releaseButton(MouseButton::left);
            dragged = waitFor([&] { return divider() == before - 60; });
            after = divider();
            // A click on the expand box of "Size".
            click(m_gridWindow, {size.left + (size.bottom - size.top) / 2, (size.top + size.bottom) / 2});
            collapsed = waitFor([&] { return !expanded(0); });
            onDialog([&] { m_grid->dialogControlInterface()->saveSettings(); });
        });
    ASSERT_TRUE(dragged) << before << " -> " << after;
    ASSERT_TRUE(collapsed);

    int restoredDivider = 0;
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
