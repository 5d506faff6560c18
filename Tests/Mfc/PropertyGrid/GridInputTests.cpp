// A person's mouse and keys on the grid: editing, options, navigation, and
// a change handler that rebuilds every row.
#include "GridFixture.h"

#include "Mfc/Controls/ComboBox.h"

namespace zuq::test
{

TEST_F(GridTest, ClickTypeEnterChangesTheValueWithOneNotification)
{
    addSampleRows();
    click(gridWindow(), cellPoint(*m_grid, *m_number, true));
    ASSERT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() != FALSE; }));
    pressKey(VK_END);
    pressKey(VK_BACK);
    typeText(L"42");
    pressKey(VK_RETURN);
    EXPECT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_number->GetValue().lVal, 42);
    EXPECT_EQ(m_listener->count, 1);
    EXPECT_EQ(GetFocus(), gridWindow()) << "focus goes back to the grid";
}

TEST_F(GridTest, TextThatDoesNotParseKeepsTheOldValue)
{
    addSampleRows();
    struct Case
    {
        CMFCPropertyGridProperty* row;
        wchar_t const* typed;
    };
    for (Case const& c : {Case{m_number, L"abc"}, Case{m_number, L"99999999999"}, Case{m_real, L"1e999"},
                          Case{m_real, L"2x"}, Case{m_number, L"7"}, Case{m_real, L" 1.5 "}})
    {
        COleVariant const before = c.row->GetValue();
        m_grid->SetCurSel(c.row);
        focusWindow(gridWindow());
        pressKey(VK_F2);
        ASSERT_TRUE(waitFor([&] { return c.row->IsInPlaceEditing() != FALSE; }));
        typeText(c.typed);
        pressKey(VK_RETURN);
        ASSERT_TRUE(waitFor([&] { return c.row->IsInPlaceEditing() == FALSE; }));
        EXPECT_TRUE(c.row->GetValue() == before)
            << "typed " << std::string(c.typed, c.typed + wcslen(c.typed));
    }
    EXPECT_EQ(m_listener->count, 0);
}

TEST_F(GridTest, EscapeCancelsAndTypingStartsAnEdit)
{
    addSampleRows();
    m_grid->SetCurSel(m_text);
    focusWindow(gridWindow());
    typeText(L"w");
    ASSERT_TRUE(waitFor([&] { return m_text->IsInPlaceEditing() != FALSE; }));
    EXPECT_EQ(focusText(), L"w") << "the typed character starts the new text";
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return m_text->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_text->GetValue().getText(), L"hello");
    EXPECT_EQ(m_listener->count, 0);
}

TEST_F(GridTest, ArrowsHomeEndAndCollapsingMoveTheSelection)
{
    addSampleRows();
    click(gridWindow(), cellPoint(*m_grid, *m_group, false));
    ASSERT_EQ(m_grid->GetCurSel(), m_group);
    pressKey(VK_DOWN);
    EXPECT_EQ(m_grid->GetCurSel(), m_text);
    pressKey(VK_END);
    EXPECT_EQ(m_grid->GetCurSel(), m_choice);
    pressKey(VK_UP);
    EXPECT_EQ(m_grid->GetCurSel(), m_real);
    pressKey(VK_LEFT);
    EXPECT_EQ(m_grid->GetCurSel(), m_group) << "Left on a row goes to its group";
    pressKey(VK_LEFT);
    EXPECT_FALSE(m_group->IsExpanded());
    pressKey(VK_DOWN);
    EXPECT_EQ(m_grid->GetCurSel(), m_group) << "a collapsed group hides its rows";
    pressKey(VK_RIGHT);
    EXPECT_TRUE(m_group->IsExpanded());
    pressKey(VK_HOME);
    EXPECT_EQ(m_grid->GetCurSel(), m_group);
}

TEST_F(GridTest, TheHiddenOptionComboDropsItsListAndChoosesAnOption)
{
    addSampleRows();
    m_grid->SetCurSel(m_choice);
    focusWindow(gridWindow());
    pressKey(VK_F4);
    ASSERT_TRUE(waitFor([&] { return m_choice->IsInPlaceEditing() != FALSE; }));
    auto* const combo = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(GetFocus()));
    ASSERT_NE(combo, nullptr) << "F4 opens the option list";
    ASSERT_TRUE(waitFor([&] { return combo->GetDroppedState() != FALSE; }));
    EXPECT_FALSE(combo->IsWindowVisible()) << "the combo box itself stays hidden";
    pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    EXPECT_TRUE(waitFor([&] { return m_choice->GetValue().getText() == L"green"; }));
    EXPECT_EQ(m_listener->count, 1);

    m_grid->EndEditItem(TRUE);
    click(gridWindow(), cellPoint(*m_grid, *m_choice, true));
    EXPECT_TRUE(waitFor(
        [&]
        {
            auto* const opened = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(GetFocus()));
            return opened != nullptr && opened->GetDroppedState();
        }))
        << "a click on a choice-only value opens its list";
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(m_choice->IsInPlaceEditing()) << "Escape closes only the list";
    EXPECT_EQ(m_choice->GetValue().getText(), L"green");
}

TEST_F(GridTest, AChangeHandlerMayRebuildEveryRow)
{
    // Each way of leaving an edit that then selects another row.
    enum class Leave
    {
        tab,
        clickOtherRow,
        selectOtherRow
    };
    for (Leave const leave : {Leave::tab, Leave::clickOtherRow, Leave::selectOtherRow})
    {
        m_grid->RemoveAll();
        addSampleRows();
        int const gdiBefore = countGdiObjects();
        m_listener->handler = [&](CMFCPropertyGridProperty&)
        {
            m_grid->RemoveAll();
            m_grid->AddProperty(makeRow(L"Fresh", COleVariant(1)));
        };
        click(gridWindow(), cellPoint(*m_grid, *m_number, true));
        ASSERT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() != FALSE; }));
        typeText(L"5");
        switch (leave)
        {
        case Leave::tab: pressKey(VK_TAB); break;
        case Leave::clickOtherRow: click(gridWindow(), cellPoint(*m_grid, *m_real, true)); break;
        case Leave::selectOtherRow: m_grid->SetCurSel(m_text); break;
        }
        ASSERT_TRUE(waitFor([&] { return m_grid->GetPropertyCount() == 1; })) << static_cast<int>(leave);
        m_listener->handler = nullptr;
        EXPECT_EQ(m_grid->GetProperty(0)->GetName(), L"Fresh");
        EXPECT_TRUE(m_grid->GetCurSel() == nullptr || m_grid->GetCurSel() == m_grid->GetProperty(0));
        pumpMessages();
        EXPECT_EQ(countGdiObjects(), gdiBefore);
    }
}

TEST_F(GridTest, SelectedNameIsPaintedInTheHighlightColour)
{
    addSampleRows();
    click(gridWindow(), cellPoint(*m_grid, *m_text, false));
    ASSERT_EQ(m_grid->GetCurSel(), m_text);
    POINT const name{m_text->GetRect().left + 2, m_text->GetRect().top + 3};
    EXPECT_EQ(pixelAt(gridWindow(), name), GetSysColor(COLOR_HIGHLIGHT));
    POINT const other{m_number->GetRect().left + 2, m_number->GetRect().top + 3};
    EXPECT_EQ(pixelAt(gridWindow(), other), GetSysColor(COLOR_WINDOW));
}

TEST_F(GridTest, DraggingTheDividerMovesTheColumn)
{
    addSampleRows();
    int const before = m_grid->GetLeftColumnWidth();
    POINT const divider{before, m_text->GetRect().top + 5};
    moveMouse(gridWindow(), divider);
    pressButton(MouseButton::left);
    moveMouse(gridWindow(), {before + 40, divider.y});
    releaseButton(MouseButton::left);
    EXPECT_EQ(m_grid->GetLeftColumnWidth(), before + 40);
}

TEST_F(GridTest, AltDownOpensTheListAndEndingEditInsideTheComboNotificationIsSafe)
{
    addSampleRows();
    m_listener->handler = [&](CMFCPropertyGridProperty&)
    {
        m_grid->EndEditItem(TRUE);
        m_grid->RemoveAll();
        m_grid->AddProperty(makeRow(L"Fresh", COleVariant(1)));
    };
    m_grid->SetCurSel(m_choice);
    focusWindow(gridWindow());
    pressKey(VK_DOWN, VK_MENU);
    ASSERT_TRUE(waitFor(
        [&]
        {
            auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(GetFocus()));
            return combo != nullptr && combo->GetDroppedState();
        }));
    pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_grid->GetPropertyCount() == 1; }));
    m_listener->handler = nullptr;
    EXPECT_EQ(m_listener->count, 1);
    EXPECT_EQ(m_grid->GetCurSel(), nullptr);
    EXPECT_TRUE(waitFor([&] { return countThreadWindows() > 0 && GetFocus() != nullptr; }));
}

TEST_F(GridTest, TheSpinControlStepsTheNumberAndKeepsTheEdit)
{
    addSampleRows();
    m_number->EnableSpinControl(TRUE, 0, 100);
    click(gridWindow(), cellPoint(*m_grid, *m_number, true));
    ASSERT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() != FALSE; }));
    HWND const spin = FindWindowExW(gridWindow(), nullptr, UPDOWN_CLASSW, nullptr);
    ASSERT_NE(spin, nullptr);
    RECT area{};
    GetClientRect(spin, &area);
    click(spin, {area.right / 2, area.bottom / 4});
    EXPECT_TRUE(waitFor([&] { return focusText() == L"8"; })) << "the up arrow adds one";
    EXPECT_TRUE(m_number->IsInPlaceEditing()) << "clicking the arrows keeps the edit";
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_number->GetValue().lVal, 8);
    EXPECT_EQ(m_listener->count, 1);
}

} // namespace zuq::test

namespace zuq::test
{
namespace
{

// A grid whose owner refuses to let an edit end while `veto` is set.
class VetoingGrid : public CMFCPropertyGridCtrl
{
public:
    BOOL EndEditItem(BOOL takeValue) override
    {
        return veto ? FALSE : CMFCPropertyGridCtrl::EndEditItem(takeValue);
    }
    bool veto = false;
};

int countEditors(HWND grid)
{
    int count = 0;
    for (HWND child = FindWindowExW(grid, nullptr, WC_EDITW, nullptr); child != nullptr;
         child = FindWindowExW(grid, child, WC_EDITW, nullptr))
        count += IsWindowVisible(child) ? 1 : 0;
    return count;
}

} // namespace

TEST_F(GridTest, ARefusedEndKeepsTheOneEditorThereIs)
{
    m_grid->ShowWindow(SW_HIDE);
    auto grid = std::make_unique<VetoingGrid>();
    ASSERT_TRUE(
        grid->Create(WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(hostWindow()), s_gridId + 1));
    CMFCPropertyGridProperty* const first = makeRow(L"First", COleVariant(1));
    CMFCPropertyGridProperty* const second = makeRow(L"Second", COleVariant(2));
    grid->AddProperty(first);
    grid->AddProperty(second);
    UpdateWindow(grid->m_hWnd);
    click(grid->m_hWnd, cellPoint(*grid, *first, true));
    ASSERT_TRUE(waitFor([&] { return first->IsInPlaceEditing() != FALSE; }));
    grid->veto = true;
    pressKey(VK_RETURN);
    click(grid->m_hWnd, cellPoint(*grid, *second, true));
    EXPECT_TRUE(first->IsInPlaceEditing());
    EXPECT_FALSE(second->IsInPlaceEditing());
    EXPECT_EQ(grid->GetCurSel(), first);
    EXPECT_EQ(countEditors(grid->m_hWnd), 1);
    grid->veto = false;
    EXPECT_TRUE(grid->EndEditItem(FALSE));
    EXPECT_EQ(first->GetValue().lVal, 1);
}

} // namespace zuq::test

namespace zuq::test
{

TEST_F(GridTest, AChangeHandlerMayDeleteTheGridItself)
{
    addSampleRows();
    m_listener->handler = [&](CMFCPropertyGridProperty&) { m_grid.reset(); };
    click(gridWindow(), cellPoint(*m_grid, *m_number, true));
    ASSERT_TRUE(waitFor([&] { return m_number->IsInPlaceEditing() != FALSE; }));
    typeText(L"3");
    pressKey(VK_RETURN);
    EXPECT_TRUE(waitFor([&] { return m_grid == nullptr; }));
    m_listener->handler = nullptr;
    pumpMessages();
}

} // namespace zuq::test
