// The grid in a real modal dialog: Enter and Escape end an edit without
// closing the dialog, and TAB leaves the grid when it has nowhere to go.
#include "GridFixture.h"

#include "Support/ScriptedDialog.h"

namespace zuq::test
{
namespace
{

// Runs a script of key presses against a grid inside a modal dialog. The scripts touch the grid
// and its rows only inside askDialog or onDialog, and store what they learn in locals that the
// test checks after the dialog has closed.
class GridDialogTest : public HostTest, public ScriptedDialog
{
protected:
    bool editing(int row) const
    {
        return askDialog<bool>([&] { return m_rows[row]->IsInPlaceEditing() != FALSE; });
    }
    bool noneEditing() const
    {
        return askDialog<bool>(
            [&]
            {
                // Only the selected row is asked, and having no selection counts as not editing.
                CMFCPropertyGridProperty const* selected = m_grid->GetCurSel();
                return selected == nullptr || selected->IsInPlaceEditing() == FALSE;
            });
    }

    INT_PTR runDialog(std::function<void()> script)
    {
        return runScriptedDialog(hostWindow(), std::move(script));
    }

    void onDialogStart(HWND dialog) override
    {
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        m_grid->Create(WS_VISIBLE | WS_TABSTOP, CRect(8, 8, 300, 200), CWnd::FromHandle(dialog), s_gridId);
        // Z-order is also tab order in a dialog: at the top, the grid comes before the OK button,
        // which is then the next stop for TAB.
        SetWindowPos(m_grid->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        for (int i = 0; i < 3; ++i)
        {
            // Row i starts with the integer i, so a committed value can be told from the initial
            // one.
            m_rows[i] = makeRow((L"Row " + std::to_wstring(i)).c_str(), COleVariant(i));
            m_grid->AddProperty(m_rows[i]);
        }
        m_grid->SetCurSel(m_rows[0]);
        SetFocus(m_grid->m_hWnd);
    }
    // The grid goes while the dialog is ending, so row values have to be read from within the
    // script.
    void onDialogEnd() override { m_grid.reset(); }

    void SetUp() override
    {
        warmUpSharedFonts();
        // A dialog's first creation fills the system's caches.
        auto const words = okDialogTemplate();
        // The dialog is created without being run and destroyed at once; words must stay alive
        // through the call, as the template points into it.
        DestroyWindow(CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<DLGTEMPLATE const*>(words.data()), nullptr,
                                                 &warmUpProcedure, 0));
        pumpMessages();
        // Must follow the warm-up, so that the fonts and caches made above are there before the
        // base class starts its checks.
        HostTest::SetUp();
    }
    // FALSE leaves every message to the dialog's default handling.
    static INT_PTR CALLBACK warmUpProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
    void TearDown() override
    {
        // The script must have ended before the base class takes down what it works on.
        joinScript();
        HostTest::TearDown();
    }

    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
    CMFCPropertyGridProperty* m_rows[3] = {};
};

} // namespace

TEST_F(GridDialogTest, EnterCommitsAndEscapeCancelsWithoutClosingTheDialog)
{
    bool openedByEnter = false, closedByEnter = false, openedByF2 = false, closedByEscape = false;
    long afterEnter = 0, afterEscape = 0;
    INT_PTR const result = runDialog(
        [&]
        {
            // Return has two meanings here: on a selected row it opens the edit, and in an open
            // edit it commits.
            pressKey(VK_RETURN);
            openedByEnter = waitFor([&] { return editing(0); });
            typeText(L"12");
            pressKey(VK_RETURN);
            closedByEnter = waitFor([&] { return noneEditing(); });
            afterEnter = askDialog<long>([&] { return m_rows[0]->GetValue().lVal; });
            pressKey(VK_F2);
            openedByF2 = waitFor([&] { return editing(0); });
            typeText(L"99");
            pressKey(VK_ESCAPE);
            closedByEscape = waitFor([&] { return noneEditing(); });
            // Still 12: Escape drops the typed 99 and keeps the value that Return committed
            // before.
            afterEscape = askDialog<long>([&] { return m_rows[0]->GetValue().lVal; });
        });
    EXPECT_EQ(result, s_closedByTest);
    // The run can end through the test or through the dialog's own commands; a key that slipped
    // past the grid would have caused the latter.
    EXPECT_FALSE(m_closedByDialog) << "neither Enter nor Escape reached the dialog";
    EXPECT_TRUE(openedByEnter);
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(afterEnter, 12);
    EXPECT_TRUE(openedByF2);
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(afterEscape, 12);
}

TEST_F(GridDialogTest, TabRunsThroughTheRowsAndThenLeavesTheGrid)
{
    bool reached[3] = {};
    bool leftGrid = false;
    long committed = 0, committedOnLeaving = 0;
    runDialog(
        [&]
        {
            onDialog([&] { m_grid->EditItem(m_rows[0]); });
            reached[0] = waitFor([&] { return editing(0); });
            typeText(L"5");
            pressKey(VK_TAB);
            reached[1] = waitFor([&] { return editing(1); });
            pressKey(VK_TAB);
            reached[2] = waitFor([&] { return editing(2); });
            pressKey(VK_TAB, VK_SHIFT);
            // Row 1 must be reached twice, forwards from row 0 and backwards from row 2.
            reached[1] = reached[1] && waitFor([&] { return editing(1); });
            pressKey(VK_TAB);
            // Only waits for the editor, so that the 8 is typed into row 2 and not into row 1.
            waitFor([&] { return editing(2); });
            typeText(L"8");
            pressKey(VK_TAB);
            // Polls until the focus is on the OK button, the control after the grid.
            leftGrid = waitFor(
                [&] { return askDialog<bool>([&] { return GetFocus() == GetDlgItem(m_dialog, IDOK); }); });
            committed = askDialog<long>([&] { return m_rows[0]->GetValue().lVal; });
            committedOnLeaving = askDialog<long>([&] { return m_rows[2]->GetValue().lVal; });
        });
    EXPECT_TRUE(reached[0]);
    EXPECT_TRUE(reached[1]);
    EXPECT_TRUE(reached[2]);
    EXPECT_TRUE(leftGrid) << "TAB from the last row goes to the next control";
    EXPECT_EQ(committed, 5);
    EXPECT_EQ(committedOnLeaving, 8) << "focus leaving the editor commits it";
    EXPECT_FALSE(m_closedByDialog);
}

} // namespace zuq::test
