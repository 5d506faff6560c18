// The grid in a real modal dialog: Enter and Escape end an edit without
// closing the dialog, and TAB leaves the grid when it has nowhere to go.
// The dialog's own loop runs on this thread; a second thread types, as a
// person would, and asks the dialog's thread for what it sees.
#include "GridFixture.h"

#include "Support/DialogTemplate.h"

#include <thread>

namespace zuq::test
{
namespace
{

constexpr UINT s_runOnDialogThread = WM_APP + 7;
constexpr INT_PTR s_closedByTest = 99;

class GridDialogTest : public HostTest
{
protected:
    // Runs `work` on the dialog's thread and waits for it.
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
        return askDialog<bool>([&] { return m_rows[row]->IsInPlaceEditing() != FALSE; });
    }
    bool noneEditing() const
    {
        return askDialog<bool>(
            [&]
            {
                CMFCPropertyGridProperty const* selected = m_grid->GetCurSel();
                return selected == nullptr || selected->IsInPlaceEditing() == FALSE;
            });
    }

    INT_PTR runDialog(std::function<void()> script)
    {
        m_script = std::move(script);
        auto const words = okDialogTemplate();
        return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                       reinterpret_cast<DLGTEMPLATE const*>(words.data()), hostWindow(),
                                       &procedure, reinterpret_cast<LPARAM>(this));
    }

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
        case WM_DESTROY: self->m_grid.reset(); return FALSE;
        default: return FALSE;
        }
    }

    void start(HWND dialog)
    {
        m_dialog = dialog;
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        m_grid->Create(WS_VISIBLE | WS_TABSTOP, CRect(8, 8, 300, 200), CWnd::FromHandle(dialog), s_gridId);
        SetWindowPos(m_grid->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        for (int i = 0; i < 3; ++i)
        {
            m_rows[i] = makeRow((L"Row " + std::to_wstring(i)).c_str(), COleVariant(i));
            m_grid->AddProperty(m_rows[i]);
        }
        m_grid->SetCurSel(m_rows[0]);
        SetFocus(m_grid->m_hWnd);
        m_worker = std::thread(
            [this]
            {
                m_script();
                PostMessageW(m_dialog, WM_NULL, 0, 0);
                onDialog([this] { EndDialog(m_dialog, s_closedByTest); });
            });
    }

    void SetUp() override
    {
        warmUpSharedFonts();
        // A dialog's first creation fills the system's caches.
        auto const words = okDialogTemplate();
        DestroyWindow(CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<DLGTEMPLATE const*>(words.data()), nullptr,
                                                 &warmUpProcedure, 0));
        pumpMessages();
        HostTest::SetUp();
    }
    static INT_PTR CALLBACK warmUpProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
    void TearDown() override
    {
        if (m_worker.joinable())
            m_worker.join();
        HostTest::TearDown();
    }

    HWND m_dialog = nullptr;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
    CMFCPropertyGridProperty* m_rows[3] = {};
    std::function<void()> m_script;
    std::thread m_worker;
    bool m_closedByDialog = false;
};

} // namespace

TEST_F(GridDialogTest, EnterCommitsAndEscapeCancelsWithoutClosingTheDialog)
{
    bool openedByEnter = false, closedByEnter = false, openedByF2 = false, closedByEscape = false;
    long afterEnter = 0, afterEscape = 0;
    INT_PTR const result = runDialog(
        [&]
        {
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
            afterEscape = askDialog<long>([&] { return m_rows[0]->GetValue().lVal; });
        });
    EXPECT_EQ(result, s_closedByTest);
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
            reached[1] = reached[1] && waitFor([&] { return editing(1); });
            pressKey(VK_TAB);
            waitFor([&] { return editing(2); });
            typeText(L"8");
            pressKey(VK_TAB);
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
