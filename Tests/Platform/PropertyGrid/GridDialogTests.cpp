// The grid in a real modal dialog, worked with real mouse and keys: the
// dialog's own loop runs on this thread; a second thread types, as a person
// would, and asks the dialog's thread for what it sees.
#include "GridFixture.h"

#include "Support/DialogTemplate.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Ui/Dialog/Dialog.h"

#include <thread>
#include <utility>

namespace zuq::test
{
namespace
{

constexpr UINT s_runOnDialogThread = WM_APP + 7;
constexpr INT_PTR s_closedByTest = 99;
constexpr int s_rowCount = 12;

class GridDialogTest : public GridTest
{
protected:
    void onDialog(std::function<void()> const& work) const
    {
        SendMessageW(m_dialog, s_runOnDialogThread, 0, reinterpret_cast<LPARAM>(&work));
    }
    template<typename Result> Result askDialog(std::function<Result()> const& question) const
    {
        Result answer{};
        onDialog([&] { answer = question(); });
        return answer;
    }
    bool editing(int row) const
    {
        return askDialog<bool>([&] { return m_rows[row].isBeingEdited(); });
    }
    bool noneEditing() const
    {
        return askDialog<bool>([&] { return !m_grid->propertyGridInterface()->isPropertyBeingEdited(); });
    }
    int intValue(int row) const
    {
        return askDialog<int>(
            [&]
            {
                int value = 0;
                m_rows[row].getIntValue(value);
                return value;
            });
    }
    std::wstring focusText() const
    {
        return askDialog<std::wstring>(
            [&]
            {
                wchar_t text[256] = {};
                GetWindowTextW(GetFocus(), text, 256);
                return std::wstring(text);
            });
    }
    // Selects all of the editor's text and types over it.
    static void replaceText(std::wstring const& text)
    {
        pressKey(VK_HOME);
        pressKey(VK_END, VK_SHIFT);
        typeText(text);
    }
    // A person's click on a row's value.
    void clickValue(int row) const
    {
        POINT const at = askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[row]); });
        click(m_gridWindow, at);
    }

    // Runs the dialog until `script` (on the second thread) is done.
    INT_PTR runDialog(std::function<void()> script, HWND owner = nullptr)
    {
        if (m_worker.joinable())
            m_worker.join();
        m_script = std::move(script);
        auto const words = okDialogTemplate();
        return DialogBoxIndirectParamW(
            GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE const*>(words.data()),
            owner != nullptr ? owner : hostWindow(), &procedure, reinterpret_cast<LPARAM>(this));
    }

    void SetUp() override
    {
        warmUpDialogs();
        GridTest::SetUp();
    }
    // The first grid that scrolls with an editor open in a dialog fills
    // the system's caches of window DCs: done once, before GDI objects are
    // counted.
    void warmUpDialogs()
    {
        static bool s_done = false;
        if (std::exchange(s_done, true))
            return;
        warmUpGrids();
        GridFactory warmUpFactory;
        zuq::ui::details::WindowInterfaceFactory::setCurrent(&warmUpFactory);
        warmUpFactory.vSystemStart();
        HWND const owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                           nullptr, nullptr, nullptr);
        runDialog(
            [this]
            {
                onDialog([this] { m_grid->propertyGridInterface()->editProperty(m_rows[0]); });
                waitFor([this] { return editing(0); });
                for (int i = 1; i < s_rowCount; ++i)
                {
                    pressKey(VK_TAB);
                    waitFor([this, i] { return editing(i); });
                }
                pressKey(VK_ESCAPE);
            },
            owner);
        m_worker.join();
        DestroyWindow(owner);
        m_closedByDialog = false;
        warmUpFactory.vSystemStop();
        zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
        pumpMessages();
    }
    void TearDown() override
    {
        if (m_worker.joinable())
            m_worker.join();
        GridTest::TearDown();
    }

    // Rows 0 to s_rowCount - 1 hold their index; the grid shows only some.
    std::function<void(zuq::ui::PropertyGridControl&)> m_addRows;
    std::shared_ptr<zuq::ui::PropertyGridControl> m_grid;
    HWND m_gridWindow = nullptr;
    std::vector<zuq::ui::PropertyGridProperty> m_rows;
    bool m_closedByDialog = false;

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* const self = reinterpret_cast<GridDialogTest*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (self == nullptr)
            return FALSE;
        switch (message)
        {
        case WM_INITDIALOG: self->start(dialog); return FALSE;
        case s_runOnDialogThread: (*reinterpret_cast<std::function<void()> const*>(lParam))(); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                self->m_closedByDialog = true;
            return TRUE;
        case WM_DESTROY: self->stop(); return FALSE;
        default: return FALSE;
        }
    }

    void start(HWND dialog)
    {
        m_dialog = dialog;
        m_grid = createGrid(dialog, {8, 8, 300, 150});
        m_gridWindow = hwndOf(*m_grid);
        SetWindowPos(m_gridWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (m_addRows)
            m_addRows(*m_grid);
        else
            for (int i = 0; i < s_rowCount; ++i)
                m_rows.push_back(addRow(*m_grid, makeRow("Row " + std::to_string(i), i)));
        if (!m_rows.empty())
            m_grid->propertyGridInterface()->selectProperty(m_rows[0], true);
        SetFocus(m_gridWindow);
        m_worker = std::thread(
            [this]
            {
                m_script();
                onDialog([this] { EndDialog(m_dialog, s_closedByTest); });
            });
    }
    void stop()
    {
        m_rows.clear();
        if (m_grid != nullptr)
            m_grid->detach(true);
        m_grid.reset();
    }

    HWND m_dialog = nullptr;
    std::function<void()> m_script;
    std::thread m_worker;
};

} // namespace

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
    bool dragged = false;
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
            onDialog([&] { m_grid->dialogControlInterface()->saveSettings(); });
        });
    ASSERT_TRUE(dragged) << before << " -> " << after;

    int restoredDivider = 0;
    bool sizeExpanded = false, colourExpanded = true;
    runDialog(
        [&]
        {
            restoredDivider = divider();
            sizeExpanded = expanded(0);
            colourExpanded = expanded(1);
        });
    EXPECT_EQ(restoredDivider, before - 60);
    EXPECT_TRUE(sizeExpanded);
    EXPECT_FALSE(colourExpanded) << "made expanded, restored collapsed";
}

} // namespace zuq::test
