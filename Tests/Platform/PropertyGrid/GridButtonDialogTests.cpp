// Buttons and check boxes of grid rows in a real modal dialog, clicked and
// typed at as a person does, with handlers that rebuild every row.
#include "GridButtonFixture.h"
#include "GridDialogFixture.h"

namespace zuq::test
{
namespace
{

using ValueType = zuq::ui::PropertyGridProperty::ValueType;

constexpr COLORREF s_red = RGB(220, 20, 20);

// Four rows whose handlers record what was clicked. A test's steps run outside the dialog's
// thread, which owns the window and runs the handlers, so they reach rows and records through
// askDialog.
class GridButtonDialogTest : public GridDialogTest
{
protected:
    // Rows 0 to 3: image buttons (one that only shows), a text button beside
    // a value, a bare check box and one with a value.
    void addButtonRows(zuq::ui::PropertyGridControl& grid)
    {
        m_tools = &addButtonRow(grid, "Tools", {});
        m_tools->setButtons({{"open", ButtonInterface::clickable, solidImage(s_red, 16, 16)},
                             {"badge", ButtonInterface::imageOnly, solidImage(s_red, 16, 16)}});
        m_pick = &addButtonRow(grid, "Pick", {ValueType::stringType, false});
        m_pick->setButtons(
            {{"choose", ButtonInterface::clickable, nullptr, ButtonInterface::shown, "Choose"}});
        m_enabled = &addCheckRow(grid, "Enabled", std::nullopt);
        m_limit = &addCheckRow(grid, "Limit", ValueType::intType);
        // The handlers call virtual functions, so a derived fixture can do more on a click without
        // adding handlers of its own.
        for (ButtonRow* row : {m_tools, m_pick})
            row->getOnButtonClickedHandlers(&grid).add([this](auto&, auto&, std::string const& id)
                                                       { onButton(id); });
        for (CheckRow* row : {m_enabled, m_limit})
            row->getOnCheckBoxClickedHandlers(&grid).add(
                [this](auto&, zuq::ui::PropertyGridCheckBoxProperty& box)
                { onCheckBox(box.getName(), box.getCheckState()); });
        // The list needs one element type, hence the casts. The order gives each handle its row
        // number: editing(3) asks about Limit.
        for (ButtonRow* row :
             {m_tools, m_pick, static_cast<ButtonRow*>(m_enabled), static_cast<ButtonRow*>(m_limit)})
        {
            zuq::ui::PropertyGridProperty handle;
            handle.setExistingProperty(row);
            m_rows.push_back(std::move(handle));
        }
    }
    virtual void onButton(std::string const& id) { m_clicked.push_back(id); }
    virtual void onCheckBox(std::string const& name, CheckState state)
    {
        // Any state but checked counts as off, indeterminate included.
        m_checked.push_back(name + (state == CheckState::checked ? " on" : " off"));
    }

    // A person's click on a rectangle that the dialog's thread works out.
    void clickAt(std::function<CRect()> const& where) const
    {
        auto const at = askDialog<POINT>(
            [&]
            {
                // Rows just rebuilt may still wait to be drawn, so pending painting is finished
                // before the rectangle is read.
                UpdateWindow(m_gridWindow);
                return centreOf(where());
            });
        click(m_gridWindow, at);
    }
    // A click on a row's name selects it and changes nothing.
    void clickName(ButtonRow* const& row) const
    {
        clickAt(
            [&]
            {
                CRect name = row->GetRect();
                // Cutting the row at the column edge moves the click into the name: with a row
                // from 0 to 200 and a name column of 80, from 100 to 40.
                name.right = implOf(*m_grid).GetLeftColumnWidth();
                return name;
            });
    }
    // A click in the value, right of a check box.
    void clickBeside(CheckRow* const& row) const
    {
        clickAt(
            [&]
            {
                CRect beside = row->getCheckBoxRectangle();
                // A box from 10 to 26 becomes 46 to 62, so the click lands at 54, 28 pixels past
                // the box.
                beside.OffsetRect(beside.Width() + 20, 0);
                return beside;
            });
    }
    // The pointer comes by reference and is read only on the dialog's thread, so a rebuild
    // finished by then is taken into account.
    CheckState stateOf(CheckRow* const& row) const
    {
        return askDialog<CheckState>([&] { return row->getCheckState(); });
    }

    // These point to rows that the grid owns. addButtonRows sets them anew, and the old values are
    // unusable once their rows are removed.
    ButtonRow* m_tools = nullptr;
    ButtonRow* m_pick = nullptr;
    CheckRow* m_enabled = nullptr;
    CheckRow* m_limit = nullptr;
    // Written on the dialog's thread: read through askDialog while the dialog runs, and directly
    // only after runDialog returns.
    std::vector<std::string> m_clicked;
    std::vector<std::string> m_checked;
};

} // namespace

TEST_F(GridButtonDialogTest, ImageAndTextButtonsAnswerClicks)
{
    m_addRows = [this](zuq::ui::PropertyGridControl& grid) { addButtonRows(grid); };
    // Starts at the value that fails, so the check also catches a run that never reaches the
    // question.
    bool pickEdited = true;
    runDialog(
        [&]
        {
            clickAt([&] { return m_tools->buttons()[0].rectangle; });
            waitFor([&] { return askDialog<bool>([&] { return !m_clicked.empty(); }); });
            // Only shown: the click finds no button.
            clickAt([&] { return m_tools->buttons()[1].rectangle; });
            clickAt([&] { return m_pick->buttons()[0].rectangle; });
            // Clicks are handled in order, so once "choose" is recorded the badge click has been
            // handled too; had it found a button, its id would stand between the other two.
            waitFor([&] { return askDialog<std::size_t>([&] { return m_clicked.size(); }) == 2; });
            pickEdited = askDialog<bool>([&] { return m_pick->isBeingEdited(); });
        });
    EXPECT_EQ(m_clicked, (std::vector<std::string>{"open", "choose"}));
    EXPECT_FALSE(pickEdited) << "a text button leaves no room for an editor";
    EXPECT_FALSE(m_closedByDialog);
}

TEST_F(GridButtonDialogTest, CheckBoxesToggleByClickAndSpace)
{
    m_addRows = [this](zuq::ui::PropertyGridControl& grid) { addButtonRows(grid); };
    bool lockedEdit = true, checkedEdit = false;
    runDialog(
        [&]
        {
            clickAt([&] { return m_enabled->getCheckBoxRectangle(); });
            waitFor([&] { return stateOf(m_enabled) == CheckState::checked; });
            pressKey(VK_SPACE);
            waitFor([&] { return stateOf(m_enabled) == CheckState::unchecked; });
            // The value beside an unchecked box opens no editor.
            clickBeside(m_limit);
            // The editor must stay away, so a good run waits the full 300 milliseconds; true would
            // mean that it opened.
            lockedEdit = waitFor([&] { return editing(3); }, std::chrono::milliseconds(300));
            clickAt([&] { return m_limit->getCheckBoxRectangle(); });
            waitFor([&] { return stateOf(m_limit) == CheckState::checked; });
            clickBeside(m_limit);
            checkedEdit = waitFor([&] { return editing(3); });
            pressKey(VK_ESCAPE);
        });
    EXPECT_EQ(m_checked, (std::vector<std::string>{"Enabled on", "Enabled off", "Limit on"}));
    EXPECT_FALSE(lockedEdit);
    EXPECT_TRUE(checkedEdit) << "checking the box frees its value";
    EXPECT_FALSE(m_closedByDialog) << "Space and Escape stayed in the grid";
}

namespace
{

// Every button and check-box click rebuilds all rows, as hosts do.
class GridRebuildDialogTest : public GridButtonDialogTest
{
protected:
    void onButton(std::string const& id) override
    {
        // Recorded first, because the rebuild removes the row whose handler is still running.
        GridButtonDialogTest::onButton(id);
        rebuild();
    }
    void onCheckBox(std::string const& name, CheckState state) override
    {
        GridButtonDialogTest::onCheckBox(name, state);
        rebuild();
    }
    void rebuild()
    {
        m_grid->propertyGridInterface()->removeAllProperties();
        // Without this the old handles would keep places 0 to 3 and the new ones would land at 4
        // to 7.
        m_rows.clear();
        addButtonRows(*m_grid);
        // Counted last, so a test that sees the new count also finds the new row pointers.
        ++m_rebuilt;
    }
    int rebuilt() const
    {
        return askDialog<int>([&] { return m_rebuilt; });
    }

    int m_rebuilt = 0;
};

} // namespace

TEST_F(GridRebuildDialogTest, HandlersMayRebuildAllRowsThenTheDialogCloses)
{
    m_addRows = [this](zuq::ui::PropertyGridControl& grid) { addButtonRows(grid); };
    HWND gridWindow = nullptr;
    runDialog(
        [&]
        {
            // Kept for the check after the dialog has closed.
            gridWindow = m_gridWindow;
            clickAt([&] { return m_tools->buttons()[0].rectangle; });
            // The next click waits for this rebuild, since its rectangle must come from the new
            // rows.
            waitFor([&] { return rebuilt() == 1; });
            clickAt([&] { return m_pick->buttons()[0].rectangle; });
            waitFor([&] { return rebuilt() == 2; });
            clickAt([&] { return m_enabled->getCheckBoxRectangle(); });
            waitFor([&] { return rebuilt() == 3; });
            // The rebuilt grid has no selection: Space goes to a selected box.
            clickName(m_enabled);
            pressKey(VK_SPACE);
            waitFor([&] { return rebuilt() == 4; });
            clickAt([&] { return m_limit->getCheckBoxRectangle(); });
            waitFor([&] { return rebuilt() == 5; });
        });
    // Two button clicks, two box clicks and one Space; the click on the name adds nothing.
    EXPECT_EQ(m_rebuilt, 5);
    EXPECT_EQ(m_clicked, (std::vector<std::string>{"open", "choose"}));
    EXPECT_EQ(m_checked, (std::vector<std::string>{"Enabled on", "Enabled on", "Limit on"}))
        << "a rebuilt box starts unchecked, so Space checks the new one";
    EXPECT_FALSE(m_closedByDialog);
    EXPECT_FALSE(IsWindow(gridWindow)) << "the grid went with its dialog";
}

} // namespace zuq::test
