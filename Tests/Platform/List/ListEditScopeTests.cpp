// The in-place cell editor against the rest of the list and the dialog: an
// edit ends with its own list only, a dialog's keys end the edit and leave
// the dialog open, and the scroll repair after a jump back.
#include "ListEditFixture.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include <chrono>
#include <functional>

namespace zuq::test
{

namespace
{
using zuq::platform::windows::WindowHandle;

// A key pressed and released as one input, for a loop of the test's own.
void sendKey(WORD key)
{
    // Both events go in with one SendInput call, so no other input can slip in between the press
    // and the release. The zeroed flags make the first event a press. Nothing reacts until the
    // caller pumps messages.
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Pumps as a dialog's own loop does, through IsDialogMessage, until the
// condition holds (false after five seconds).
bool waitInDialog(HWND dialog, std::function<bool()> const& condition)
{
    // The deadline is compared after the queue has been emptied and the condition looked at, so
    // the condition is tested at least once, and one that comes true in the last round still
    // counts.
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;)
    {
        MSG msg;
        // The queue is emptied before the condition is looked at. When IsDialogMessageW returns
        // true it has already dispatched the message, so dispatching it here as well would deliver
        // it twice.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessageW(dialog, &msg))
            {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Sleeps until input arrives or 10 ms have passed, so the loop does not spin and still
        // reaches its deadline when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}
} // namespace

// Takes the list away under a running edit in two ways, by detaching the control and by destroying
// its window, and expects the editor window, the active state and every extra owner of the control
// to be gone.
TEST_F(ListEditTest, AListDestroyedInMidEditIsFreed)
{
    for (bool const byWindow : {false, true})
    {
        SCOPED_TRACE(byWindow ? "window destroyed" : "detached");
        // fillCells leaves cells that are not empty as they are, and ends[0] below has to belong
        // to this round, so both are cleared before the next list is made.
        cells.clear();
        ends.clear();
        makeEditableList(1, 2);
        editByKey(0, 0);
        // The handle is kept because editor() is expected to give null once the edit is over, and
        // the window itself still has to be checked.
        HWND const window = editor();
        // A weak pointer counts the owners without being one. A count of 2 further down would mean
        // that something besides the fixture still keeps the control alive.
        std::weak_ptr<zuq::ui::ListControl> const watched = listPointer();
        if (byWindow)
            DestroyWindow(listHwnd());
        else
            list().detach(true);
        pumpMessages();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(editor(), nullptr);
        EXPECT_FALSE(factory().labelEditState().isActive());
        // Only the test holds the control now.
        EXPECT_EQ(watched.use_count(), 1);
        // The reported end is checked for the detached list; for the destroyed window the test
        // leaves open whether one is reported.
        if (!byWindow)
        {
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_FALSE(ends[0].accepted);
        }
    }
}

// Sends the start of a column drag and the start of a scroll, each once during a tree's edit and
// once during the list's own edit, and expects the second edit to end and the first to go on.
TEST_F(ListEditTest, TrackingAColumnEndsOnlyThisListsEdit)
{
    makeEditableList(2, 2);
    // The tree needs no items: its window is enough for the edit state to report treeControl as
    // the class being edited.
    HWND const tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parentHwnd(),
                                      nullptr, nullptr, nullptr);
    NMHEADERW track{};
    // This notification names the header as its sender, the other one the list view itself, with
    // the id 200 that makeList gives it.
    track.hdr = {headerHwnd(), 0, static_cast<UINT>(HDN_BEGINTRACKW)};
    track.iItem = 0;
    NMHDR scroll{listHwnd(), 200, static_cast<UINT>(LVN_BEGINSCROLL)};
    auto& state = factory().labelEditState();
    for (NMHDR* const notification : {&track.hdr, &scroll})
    {
        // A tree's edit goes on.
        state.vOnStarted(WindowHandle(tree));
        // SendMessageW returns after the parent has handled the notification, so the state can be
        // checked at once without pumping.
        SendMessageW(parentHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(notification));
        EXPECT_TRUE(state.isActive());
        EXPECT_EQ(state.getWindowClass(), zuq::ui::WindowClass::treeControl);
        state.vOnStopped();
        // The list's own edit ends without its text.
        ends.clear();
        editByKey(0, 0);
        SendMessageW(parentHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(notification));
        ASSERT_TRUE(waitForEnds(1));
        EXPECT_FALSE(ends[0].accepted);
    }
    DestroyWindow(tree);
}

// Calls the repair directly with made-up draw notifications, so the result does not depend on when
// a list happens to be painted.
TEST_F(ListEditTest, TheScrollRepairActsOnTheEditedListOnly)
{
    makeEditableList(2, 2);
    // The columns are 300 + 600 = 900 pixels wide and makeList makes the list 380 wide, which
    // leaves room to scroll by 120.
    control().setColumnWidthInPixels(0, 300);
    control().setColumnWidthInPixels(1, 600);
    // Another list that could scroll, as far as the repair goes.
    HWND const other = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 200,
                                       100, parentHwnd(), nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 900;
    ListView_InsertColumn(other, 0, &column);
    ListView_Scroll(listHwnd(), 120, 0);
    // The position is read back rather than taken to be 120, so scrolling by -saved later lands
    // exactly at 0.
    int const saved = GetScrollPos(listHwnd(), SB_HORZ);
    ASSERT_GT(saved, 0);
    // The edit is begun and ended while the list is scrolled to the right, so the repair has a
    // position to go back to. Escape leaves the cell's text alone.
    editByKey(0, 1);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
    // Another list at the left edge is left alone.
    NMHDR fromOther{other, 0, static_cast<UINT>(NM_CUSTOMDRAW)};
    auto& processor =
        zuq::platform::windows::ListControlNotificationProcessor::labelEditHorizontalScrollCheck;
    // A repair that took any list for the edited one would scroll this one to the saved position,
    // which its 900 pixel column in a 200 pixel window allows.
    processor(fromOther);
    EXPECT_EQ(GetScrollPos(other, SB_HORZ), 0);
    // The edited list jumps back to the left; the repair undoes it.
    ListView_Scroll(listHwnd(), -saved, 0);
    NMHDR fromList{listHwnd(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
    processor(fromList);
    EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), saved);
    DestroyWindow(other);
}

// Runs the list inside a real dialog whose loop would turn Enter into OK and Escape into Cancel,
// and counts both events to show that neither key gets through during an edit.
TEST_F(ListEditTest, InADialogEnterAndEscapeEndTheEditAndLeaveTheDialogOpen)
{
    constexpr WORD listId = 300;
    auto const words = listDialogTemplate(listId, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS);
    HWND const dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE const*>(words.data()), parentHwnd(),
        &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    ASSERT_NE(dialog, nullptr);
    auto uiDialog = std::make_shared<zuq::ui::Dialog>();
    // The dialog is entered in the factory's map by hand here, and the map is emptied by hand at
    // the end.
    factory().dialogs[dialog] = uiDialog;
    uiDialog->attach(WindowHandle(dialog), false);
    int oks = 0;
    int cancels = 0;
    uiDialog->okEvent.add([&](auto&, bool) { ++oks; });
    uiDialog->cancelEvent.add([&](auto&, bool) { ++cancels; });
    auto const dialogList = uiDialog->findControl<zuq::ui::ListControl>(listId);
    ASSERT_NE(dialogList, nullptr);
    HWND const listView = GetDlgItem(dialog, listId);
    dialogList->itemTextEvent.add([](auto&, zuq::ui::ListControl::ItemInfo const& info)
                                  { return "cell" + std::to_string(info.row); });
    addEditHandlers(*dialogList);
    dialogList->listInterface()->setColumnCount(1, false, nullptr);
    dialogList->listInterface()->setItemCount(2, 0);
    // Row 1 is selected, so F2 edits that row and both ends report rows {1}.
    dialogList->listInterface()->selectItems({1}, true, true);
    ASSERT_TRUE(focusWindow(listView));
    struct Case
    {
        WORD key;
        bool accepted;
    };
    for (auto const c : {Case{VK_RETURN, true}, Case{VK_ESCAPE, false}})
    {
        SCOPED_TRACE(c.key);
        ends.clear();
        sendKey(VK_F2);
        // The wait goes through IsDialogMessageW because that call is what could take Enter and
        // Escape away from the editor. The next two keys are sent once the editor exists, or they
        // would go to the list.
        ASSERT_TRUE(waitInDialog(dialog, [&] { return editor() != nullptr; }));
        // This is the key, not the character: without Shift it types "n", which replaces the text
        // "cell1".
        sendKey('N');
        sendKey(c.key);
        ASSERT_TRUE(waitInDialog(dialog, [&] { return ends.size() == 1; }));
        EXPECT_EQ(ends[0].accepted, c.accepted);
        // The typed text is handed back after Escape too; the accepted flag alone tells the two
        // ends apart.
        EXPECT_EQ(ends[0].text, "n");
        EXPECT_EQ(ends[0].rows, std::vector<std::size_t>{1});
    }
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(cancels, 0);
    // Without an edit the same key reaches the dialog.
    EXPECT_FALSE(factory().labelEditState().isActive());
    // The focus has to be back on the list view, or the Enter sent next would not test the way
    // from the list to the dialog.
    ASSERT_EQ(GetFocus(), listView);
    sendKey(VK_RETURN);
    ASSERT_TRUE(waitInDialog(dialog, [&] { return oks == 1; }));
    // The event handlers capture the counters by reference, so they are removed before the window
    // is destroyed and before the counters go out of scope.
    dialogList->itemTextEvent.clear();
    uiDialog->okEvent.clear();
    uiDialog->cancelEvent.clear();
    DestroyWindow(dialog);
    factory().dialogs.clear();
}

// Hands draw records to the editor directly and tells from one pixel whether it drew and with
// which fill: twice for its own combo box, once for a foreign window.
TEST_F(ListEditTest, TheComboEditorsEntriesAreDrawnByTheEditorAndNothingElseIs)
{
    using namespace zuq::platform::windows;
    entries = {"red", "green"};
    type = LabelEditType::dropList;
    makeEditableList(1, 1);
    editByKey(0, 0);
    UniqueMemoryDc const dc(CreateCompatibleDC(nullptr));
    UniqueBitmap const bitmap(CreateBitmap(40, 10, 1, 32, nullptr));
    // A new memory DC holds a bitmap of one pixel, so a 40 by 10 one is selected to draw on.
    // Locals are destroyed in reverse order, which ends the selection before the bitmap and the DC
    // go.
    DcSelection const selected(dc.get(), bitmap.get());
    struct Case
    {
        HWND window;
        UINT state;
        bool drawn;
        int fill;
    };
    for (auto const c : {Case{editor(), ODS_SELECTED, true, COLOR_HIGHLIGHT},
                         Case{editor(), 0, true, COLOR_WINDOW}, Case{listHwnd(), 0, false, COLOR_WINDOW}})
    {
        // Pixel (39, 9) is the last one inside the rectangle {0, 0, 40, 10}. It is marked first,
        // so a mark that is still there proves that nothing was drawn.
        SetPixel(dc.get(), 39, 9, RGB(1, 2, 3));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.itemID = 1;
        item.itemState = c.state;
        item.hwndItem = c.window;
        item.hDC = dc.get();
        item.rcItem = RECT{0, 0, 40, 10};
        OwnerDrawData const record(&item);
        EXPECT_EQ(editer().onOwnerDraw(record), c.drawn);
        EXPECT_EQ(GetPixel(dc.get(), 39, 9), c.drawn ? GetSysColor(c.fill) : RGB(1, 2, 3));
    }
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
}

// Counterpart of the repair test: the same scrolled list after the same edit, but the way back to
// 0 is a click on the scroll bar, and the repair has to accept it.
TEST_F(ListEditTest, TheUsersOwnScrollToTheLeftIsNotUndone)
{
    makeEditableList(2, 2);
    control().setColumnWidthInPixels(0, 300);
    control().setColumnWidthInPixels(1, 600);
    ListView_Scroll(listHwnd(), 120, 0);
    ASSERT_GT(GetScrollPos(listHwnd(), SB_HORZ), 0);
    editByKey(0, 1);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
    // The list's own jump back would be repaired now; the user pages left.
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetScrollBarInfo(listHwnd(), OBJID_HSCROLL, &bar));
    // Between the left arrow and the thumb.
    int const arrow = GetSystemMetrics(SM_CXHSCROLL);
    // Makes sure that there is a track to click between the arrow and the thumb.
    ASSERT_GT(bar.xyThumbTop, arrow + 2);
    // The thumb's place is relative to the bar, the bar's rectangle is in screen coordinates. With
    // an arrow of 17 and the thumb at 60 the click lands 38 pixels into the bar, past the arrow
    // and before the thumb.
    POINT track{bar.rcScrollBar.left + (arrow + bar.xyThumbTop) / 2,
                (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
    ScreenToClient(listHwnd(), &track);
    clickAtOnce(listHwnd(), track);
    // One page to the left is more than the 120 pixels scrolled, so a single click reaches 0.
    ASSERT_TRUE(waitFor([&] { return GetScrollPos(listHwnd(), SB_HORZ) == 0; }));
    NMHDR fromList{listHwnd(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
    zuq::platform::windows::ListControlNotificationProcessor::labelEditHorizontalScrollCheck(fromList);
    EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), 0);
}

// An edit that is refused at its beginning leaves no editor and no end to wait for, so the repair
// goes by time here.
TEST_F(ListEditTest, AFailedBeginRepairsEveryJumpBackForASecondThenNoMore)
{
    makeEditableList(2, 2);
    control().setColumnWidthInPixels(0, 300);
    control().setColumnWidthInPixels(1, 600);
    ListView_Scroll(listHwnd(), 120, 0);
    int const saved = GetScrollPos(listHwnd(), SB_HORZ);
    ASSERT_GT(saved, 0);
    NMHDR fromList{listHwnd(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
    auto& processor =
        zuq::platform::windows::ListControlNotificationProcessor::labelEditHorizontalScrollCheck;
    type = LabelEditType::cancel;
    control().selectItems({1}, true, true);
    ASSERT_TRUE(focusWindow(listHwnd()));
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] { return begins.size() == 1; }));
    // Taken after the begin was seen, so 1100 ms counted from here are surely more than a second
    // after the begin itself.
    auto const failed = std::chrono::steady_clock::now();
    EXPECT_EQ(editor(), nullptr);
    // Two jumps show that the first repair does not use up the right to the next one.
    for (int jump = 0; jump < 2; ++jump)
    {
        ListView_Scroll(listHwnd(), -saved, 0);
        processor(fromList);
        EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), saved);
    }
    ASSERT_TRUE(
        waitFor([&] { return std::chrono::steady_clock::now() - failed > std::chrono::milliseconds(1100); }));
    // The same jump as before, now past the second, stays at 0.
    ListView_Scroll(listHwnd(), -saved, 0);
    processor(fromList);
    EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), 0);
}

} // namespace zuq::test
