// The colour row: its swatch, its palette, its own change report, reset and
// refusal.
#include "GridFixture.h"

#include "Mfc/PropertyGrid/ColourPalettePopup.h"
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"

#include <commdlg.h>

#include <thread>
#include <utility>

namespace zuq::test
{
namespace
{

constexpr COLORREF s_start = RGB(0, 0, 255);
constexpr COLORREF s_red = RGB(255, 0, 0);

// Gives each test a single blue colour row, selected and with the grid focused, so that keys
// pressed next go to that row. The tests open its palette with F4 or its text edit with F2.
class GridColourTest : public GridTest
{
protected:
    void addColourRow()
    {
        // The row is passed to the grid as a raw pointer, and the fixture only keeps m_colour to
        // ask it questions.
        m_colour = new CMFCPropertyGridColorProperty(L"Colour", s_start);
        m_colour->EnableOtherButton(L"Other...");
        m_grid->AddProperty(m_colour);
        m_grid->SetCurSel(m_colour);
        focusWindow(gridWindow());
    }
    POINT swatchPoint() const
    {
        // Eight pixels into the value column and halfway down the row, in the grid's client
        // coordinates.
        CRect const rect = m_colour->GetRect();
        return {m_grid->GetLeftColumnWidth() + 8, rect.top + rect.Height() / 2};
    }

    CMFCPropertyGridColorProperty* m_colour = nullptr;
};

} // namespace

TEST_F(GridColourTest, APaletteColourIsShownAndReportedOnce)
{
    addColourRow();
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_start);
    pressKey(VK_F4);
    // The palette pointer is non-null only while the palette is open, so it serves as the sign of
    // both opening and closing.
    ASSERT_TRUE(waitFor([&] { return m_colour->getPalette() != nullptr; }));
    CRect cell = m_colour->getPalette()->getCellRect(s_red);
    // An empty rectangle would mean there is no cell for red, and nothing to click.
    ASSERT_FALSE(cell.IsRectEmpty());
    POINT centre = cell.CenterPoint();
    // The cell is in screen coordinates, but click() is given the grid's window and wants a point
    // relative to it.
    ScreenToClient(gridWindow(), &centre);
    click(gridWindow(), centre);
    EXPECT_TRUE(waitFor([&] { return m_colour->getPalette() == nullptr; }));
    EXPECT_EQ(m_colour->GetColor(), s_red);
    EXPECT_EQ(m_listener->count, 1);
    EXPECT_TRUE(m_colour->IsModified());
    // Picking a cell closes the palette but leaves the row in its edit; Return ends that edit.
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_listener->count, 1) << "ending the edit reports nothing more";
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_red);

    m_grid->ResetOriginalValues();
    EXPECT_EQ(m_colour->GetColor(), s_start);
    EXPECT_FALSE(m_colour->IsModified());
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_start);
}

TEST_F(GridColourTest, TypedHexTextIsAColourChoice)
{
    addColourRow();
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() != FALSE; }));
    // The text is red, green, blue in hex, so RGB(0, 0, 255) reads 0000FF, although the COLORREF
    // itself is 0xFF0000.
    EXPECT_EQ(focusText(), L"0000FF");
    typeText(L"FF0000");
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_colour->GetColor(), s_red);
    EXPECT_EQ(m_listener->count, 1);
}

TEST_F(GridColourTest, AReadOnlyOrDisabledRowOpensNoPalette)
{
    addColourRow();
    // The first pass has AllowEdit(false) and Enable(true), a read-only row; the second has
    // AllowEdit(true) and Enable(false), a disabled one. Each pass thus tests one obstacle alone.
    for (bool const disable : {false, true})
    {
        m_colour->AllowEdit(disable);
        m_colour->Enable(!disable);
        m_grid->SetCurSel(m_colour);
        focusWindow(gridWindow());
        pressKey(VK_F4);
        // There is no event to wait for when nothing should open, so the pending messages are
        // handled before the palette is checked.
        pumpMessages();
        EXPECT_EQ(m_colour->getPalette(), nullptr) << (disable ? "disabled" : "read-only");
        // Ends an edit that the key may have begun, without committing it, so the next pass starts
        // afresh.
        m_grid->EndEditItem(FALSE);
    }
    EXPECT_EQ(m_colour->GetColor(), s_start);
    EXPECT_EQ(m_listener->count, 0);
}

} // namespace zuq::test

namespace zuq::test
{
namespace
{

// The system colour dialog's edit of the red component.
constexpr int s_redEditId = 706;

// Searches the top-level windows of one thread and stops at the first visible one of the standard
// dialog class #32770. Any visible dialog of that thread would match, and null means that none is
// showing yet, so callers can poll it.
HWND findColourDialog(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND hwnd, LPARAM data)
        {
            wchar_t name[16] = {};
            GetClassNameW(hwnd, name, 16);
            if (std::wstring(name) == L"#32770" && IsWindowVisible(hwnd))
            {
                *reinterpret_cast<HWND*>(data) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

constexpr UINT_PTR s_closeTimer = 1;

// Closes the dialog once it has painted (timers come after painting).
UINT_PTR CALLBACK closeAtOnce(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        SetTimer(dialog, s_closeTimer, 1, nullptr);
    if (message == WM_TIMER && wParam == s_closeTimer)
    {
        // Without this the timer would go on firing and post more than one cancel.
        KillTimer(dialog, s_closeTimer);
        // Posted, not sent, so the hook returns before the dialog starts to close.
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

void showColourDialogBriefly()
{
    // ChooseColorW needs room for 16 custom colours, even when the dialog is cancelled.
    COLORREF custom[16] = {};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpCustColors = custom;
    dialog.Flags = CC_FULLOPEN | CC_ENABLEHOOK;
    dialog.lpfnHook = &closeAtOnce;
    ChooseColorW(&dialog);
    pumpMessages();
}

// The system colour dialog fills the system's caches the first time it
// shows: it is shown once before the test counts GDI objects. A dialog that
// keeps GDI objects each time it shows cannot pass the leak check at all.
class GridColourDialogTest : public GridColourTest
{
protected:
    void SetUp() override
    {
        // Runs once per process, at the first test of this fixture. The first show fills the
        // caches and the second is measured: 100 objects before and 103 after would give 3.
        static int const s_keptPerShow = []
        {
            showColourDialogBriefly();
            int const before = countGdiObjects();
            showColourDialogBriefly();
            return countGdiObjects() - before;
        }();
        m_dialogKeepsObjects = s_keptPerShow;
        // Comes last, so that whatever the trial dialogs leave behind exists before the base
        // fixture starts.
        GridColourTest::SetUp();
    }

    int m_dialogKeepsObjects = 0;
};

} // namespace

TEST_F(GridColourDialogTest, TheOtherButtonTakesAColourFromTheSystemDialog)
{
    if (m_dialogKeepsObjects > 0)
        GTEST_SKIP() << "the system colour dialog keeps " << m_dialogKeepsObjects
                     << " GDI objects each time it shows, so no test around it can pass the leak check";
    addColourRow();
    pressKey(VK_F4);
    ASSERT_TRUE(waitFor([&] { return m_colour->getPalette() != nullptr; }));
    RECT palette{};
    GetClientRect(m_colour->getPalette()->m_hWnd, &palette);
    // The button is taken to lie at the middle of the palette's bottom edge, 8 pixels up.
    POINT other{palette.right / 2, palette.bottom - 8};
    MapWindowPoints(m_colour->getPalette()->m_hWnd, gridWindow(), &other, 1);
    // The dialog's own loop runs on this thread until it closes: a second
    // thread types into it.
    DWORD const thread = GetCurrentThreadId();
    bool sawDialog = false, hasRedEdit = false;
    std::thread person(
        [&]
        {
            HWND dialog = nullptr;
            // The predicate also stores the window it finds, so dialog is set once the wait
            // succeeds.
            sawDialog = waitFor([&] { return (dialog = findColourDialog(thread)) != nullptr; });
            if (!sawDialog)
                return;
            HWND const red = GetDlgItem(dialog, s_redEditId);
            hasRedEdit = red != nullptr;
            if (hasRedEdit)
                SendMessageW(red, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"255"));
            // The dialog is closed in either case; left open, its loop would keep the test's
            // thread from going on.
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(hasRedEdit ? IDOK : IDCANCEL, BN_CLICKED), 0);
        });
    click(gridWindow(), other);
    // The flags are written by the other thread and may be read only after the join.
    person.join();
    ASSERT_TRUE(sawDialog) << "the palette's button opens the system colour dialog";
    if (!hasRedEdit)
        GTEST_SKIP() << "this colour dialog has no red component edit to type into";
    // Only red was typed over: the starting colour (0, 0, 255) becomes (255, 0, 255).
    EXPECT_EQ(m_colour->GetColor(), RGB(255, 0, 255));
    EXPECT_EQ(m_listener->count, 1);
}

} // namespace zuq::test
