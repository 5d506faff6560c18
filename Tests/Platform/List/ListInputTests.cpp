/*
 * Checks how a list control reacts to keys, clicks, pointer moves and scrolling. Most tests send
 * input to the list view and wait with waitFor until the control's state or an event shows the
 * effect; the context menu and scroll tests call the window interface's handlers directly. Rows
 * reported by events and queries are unsorted rows, while cellCentre and the ListView macros take
 * positions, so the two differ once a list is sorted. Handlers that capture a test's locals are
 * cleared before the test ends, because the list lives on until TearDown.
 */
#include "ListFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/LabelEditState.h"

#include <chrono>

namespace zuq::test
{

using ItemInfo = zuq::ui::ListControl::ItemInfo;

TEST_F(ListTest, CtrlASelectsEveryRowButTheEmptyRecord)
{
    makeList(1, 4, 0, true);
    // Keys go to the focused window, so without this the list would not see Ctrl+A.
    ASSERT_TRUE(focusWindow(listHwnd()));
    pressKey('A', VK_CONTROL);
    ASSERT_TRUE(waitFor([&] { return control().getSelectedItemCount() == 4; }));
    // Rows 0 to 3 are the records and position 4 is the empty record.
    EXPECT_FALSE(ListView_GetItemState(listHwnd(), 4, LVIS_SELECTED));
}

// One click calls an accepting handler twice: first with the flag true, when the click is about to
// select the row, then with it false, when the row is selected.
TEST_F(ListTest, ClickHandlerThatAcceptsSeesTheRowSelectedFirst)
{
    makeList(2, 3);
    std::vector<std::pair<std::size_t, bool>> calls;
    list().itemClickedEvent.add(
        [&](auto&, ItemInfo const& info, bool selects)
        {
            calls.emplace_back(info.row, selects);
            return true;
        });
    click(listHwnd(), cellCentre(listHwnd(), 1, 1));
    ASSERT_TRUE(waitFor([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], (std::pair<std::size_t, bool>{1, true}));
    EXPECT_EQ(calls[1], (std::pair<std::size_t, bool>{1, false}));
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 1, LVIS_SELECTED));
    // The handler refers to calls, a local of this test.
    list().itemClickedEvent.clear();
}

TEST_F(ListTest, DoubleClickNamesTheUnsortedCell)
{
    // Filled before makeList, which would otherwise supply its own texts. Sorted by column 0 the
    // list shows "a" then "b", so position 1 holds unsorted row 0.
    cells = {{"b", "1"}, {"a", "2"}};
    makeList(2, 2);
    control().performSort(0);
    std::optional<ItemInfo> clicked;
    list().itemDoubleClickedEvent.add([&](auto&, ItemInfo const& info) { clicked = info; });
    doubleClick(listHwnd(), cellCentre(listHwnd(), 1, 1));
    ASSERT_TRUE(waitFor([&] { return clicked.has_value(); }));
    EXPECT_EQ(clicked->row, 0u);
    EXPECT_EQ(clicked->column, 1u);
    list().itemDoubleClickedEvent.clear();
}

TEST_F(ListTest, TheCellUnderTheCursorIsNamedByItsUnsortedRow)
{
    cells = {{"b", "1"}, {"a", "2"}};
    makeList(2, 2);
    control().performSort(0);
    moveMouse(listHwnd(), cellCentre(listHwnd(), 1, 1));
    EXPECT_EQ(control().getItemUnderCursor(), (std::optional<std::pair<std::size_t, std::size_t>>{{0, 1}}));
    RECT below{};
    ListView_GetItemRect(listHwnd(), 1, &below, LVIR_BOUNDS);
    // Thirty pixels below the last row, still given in the list's client coordinates.
    moveMouse(listHwnd(), POINT{5, below.bottom + 30});
    EXPECT_FALSE(control().getItemUnderCursor()) << "no row there";
}

TEST_F(ListTest, ADetachedListHasNoHeaderHandleAndNoLabelEditStyle)
{
    // The interface comes from the factory but is never attached to a window.
    auto detached = std::make_shared<zuq::ui::ListControl>();
    detached->setInterface(zuq::ui::details::WindowInterfaceFactory::getCurrent()->pWindowInterface(
        zuq::ui::WindowClass::listControl));
    expectAssert("Not attached to a list control.", 2);
    EXPECT_EQ(detached->listInterface()->headerWindowHandle(), nullptr);
    EXPECT_FALSE(zuq::platform::windows::ListControlImpl::boLabelEditFlagSetOnWindow(
        zuq::platform::windows::WindowHandle()));
}

TEST_F(ListTest, ContextMenuPlacesAndNamesTheCell)
{
    makeList(2, 3);
    auto& window = list().getInterface();
    std::unique_ptr<zuq::ui::ContextMenuInfo> info;
    // Windows passes -1, -1 when the context menu is requested from the keyboard. With no row
    // selected the position is left as it is and the info names no item.
    zuq::ui::Position keyboard{-1, -1};
    EXPECT_EQ(window.onContextMenuPreProcess(keyboard, info), (std::pair{true, false}));
    auto const* item = dynamic_cast<zuq::ui::ListControlContextMenuInfo const*>(info.get());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->getItem());
    EXPECT_EQ(keyboard, (zuq::ui::Position{-1, -1}));

    control().selectItems({2}, true, true);
    EXPECT_EQ(window.onContextMenuPreProcess(keyboard, info), (std::pair{true, true}));
    // The call may have put a new object into info, so the pointer from the earlier cast must be
    // fetched again.
    item = dynamic_cast<zuq::ui::ListControlContextMenuInfo const*>(info.get());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->getItem());
    EXPECT_EQ(item->getItem()->row, 2u);
    RECT bounds{};
    ListView_GetItemRect(listHwnd(), 2, &bounds, LVIR_BOUNDS);
    // With a row selected, the menu opens 5 pixels right of and 13 below the row's top-left
    // corner, converted to screen coordinates.
    POINT expected{bounds.left + 5, bounds.top + 13};
    ClientToScreen(listHwnd(), &expected);
    EXPECT_EQ(keyboard, (zuq::ui::Position{expected.x, expected.y}));

    RECT headerItem{};
    Header_GetItemRect(headerHwnd(), 1, &headerItem);
    POINT onHeader{(headerItem.left + headerItem.right) / 2, (headerItem.top + headerItem.bottom) / 2};
    // Header items are measured in the header's own client area, so the header and not the list is
    // the window to convert from.
    ClientToScreen(headerHwnd(), &onHeader);
    zuq::ui::Position mouse{onHeader.x, onHeader.y};
    EXPECT_EQ(window.onContextMenuPreProcess(mouse, info), (std::pair{true, false}));
    auto const* header = dynamic_cast<zuq::ui::ListControlHeaderContextMenuInfo const*>(info.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getColumn(), 1u);
}

namespace
{
// An editer that only counts how its edits end.
class CountingEditer : public zuq::ui::WindowLabelEditer
{
public:
    CountingEditer(zuq::ui::LabelEditState& state, int& stops)
        : m_state(state)
        , m_stops(stops)
    {
    }
    bool onKeyDown(int) override { return true; }
    void stopEditing(bool) override
    {
        ++m_stops;
        // The state is told that the edit is over; otherwise it would still count the edit as
        // active.
        m_state.vOnStopped();
    }

private:
    zuq::ui::LabelEditState& m_state;
    int& m_stops;
};
} // namespace

TEST_F(ListTest, ScrollingEndsOnlyThisListsEdit)
{
    makeList(1, 2);
    int stops = 0;
    auto& state = factory().labelEditState();
    // Both editers share one counter, so a stop sent to either of them would show up.
    state.setLabelEditer(zuq::ui::WindowClass::treeControl, std::make_unique<CountingEditer>(state, stops));
    state.setLabelEditer(zuq::ui::WindowClass::listControl, std::make_unique<CountingEditer>(state, stops));
    HWND const tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD, 0, 0, 50, 50, parentHwnd(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // The edit is only announced to the state, with the window it belongs to; no label is opened.
    state.vOnStarted(zuq::platform::windows::WindowHandle(tree));
    list().getInterface().onScroll(true, zuq::ui::ScrollCode::endScroll);
    EXPECT_EQ(stops, 0) << "a tree's edit is not the list's";
    state.vOnStopped();
    state.vOnStarted(zuq::platform::windows::WindowHandle(listHwnd()));
    list().getInterface().onScroll(true, zuq::ui::ScrollCode::endScroll);
    EXPECT_EQ(stops, 1);
    // Leaves no edit active before the tree is destroyed and the fixture is taken down.
    if (state.isActive())
        state.vOnStopped();
    DestroyWindow(tree);
}

TEST_F(ListTest, ThePointedRowOfAPopupListIsItsHoverRowUnlessSelected)
{
    makeList(1, 4);
    moveMouse(listHwnd(), cellCentre(listHwnd(), 1, 0));
    // Nothing is expected to change here, so there is no condition to wait for; the pending mouse
    // messages are handled before the check.
    pumpMessages();
    EXPECT_FALSE(control().getHoverItem()) << "only popup lists mark the pointed row";
    control().setPopupControl(true);
    control().selectItems({2}, true, false);
    moveMouse(listHwnd(), cellCentre(listHwnd(), 3, 0));
    ASSERT_TRUE(waitFor([&] { return control().getHoverItem() == std::optional<std::size_t>{3}; }));
    moveMouse(listHwnd(), cellCentre(listHwnd(), 2, 0));
    ASSERT_TRUE(waitFor([&] { return !control().getHoverItem(); })) << "a selected row is not marked";
    RECT below{};
    ListView_GetItemRect(listHwnd(), 3, &below, LVIR_BOUNDS);
    moveMouse(listHwnd(), POINT{5, below.bottom + 30});
    // A row is marked again first, so that the last check sees the mark being removed and not one
    // that was missing anyway.
    moveMouse(listHwnd(), cellCentre(listHwnd(), 1, 0));
    ASSERT_TRUE(waitFor([&] { return control().getHoverItem() == std::optional<std::size_t>{1}; }));
    moveMouse(listHwnd(), POINT{5, below.bottom + 30});
    EXPECT_TRUE(waitFor([&] { return !control().getHoverItem(); })) << "no row under the mouse";
}

// The list view scrolls its columns back to the start when Shift or Ctrl is
// released; a jump to the start soon after the release is undone, once.
TEST_F(ListTest, AJumpToTheStartSoonAfterShiftIsReleasedIsUndoneOnce)
{
    using Clock = std::chrono::steady_clock;
    makeList(3, 3);
    // Three columns of 300 pixels make the content wide enough to scroll sideways.
    for (int column = 0; column < 3; ++column)
        ListView_SetColumnWidth(listHwnd(), column, 300);
    ListView_Scroll(listHwnd(), 150, 0);
    // Read back instead of assuming 150, since the list view decides where the scroll ends.
    int const scrolled = GetScrollPos(listHwnd(), SB_HORZ);
    ASSERT_GT(scrolled, 0);
    ASSERT_TRUE(focusWindow(listHwnd()));
    // Taken before the key is sent, so the time measured below is never shorter than the time
    // since the release.
    auto const released = Clock::now();
    pressKey(VK_SHIFT);
    pumpMessages();
    // Imitates the list view's own jump by scrolling back by the current offset. The repair
    // becomes visible only when a further message arrives, hence the WM_NULL.
    auto const jumpBack = [&]
    {
        ListView_Scroll(listHwnd(), -GetScrollPos(listHwnd(), SB_HORZ), 0);
        SendMessageW(listHwnd(), WM_NULL, 0, 0); // the next message the list sees
    };
    jumpBack();
    bool const repaired = GetScrollPos(listHwnd(), SB_HORZ) == scrolled;
    // A missing repair is excused only when at least 701 ms have gone by; on a faster run it is a
    // failure.
    if (!repaired && Clock::now() - released >= std::chrono::milliseconds(701))
        GTEST_SKIP() << "the machine took longer than the repair waits for";
    EXPECT_TRUE(repaired);
    jumpBack();
    EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), 0) << "undone once only";

    ListView_Scroll(listHwnd(), scrolled, 0);
    pressKey(VK_SHIFT);
    auto const late = Clock::now();
    // A new release starts a new chance to repair, and this wait lets it run out before the jump.
    ASSERT_TRUE(waitFor([&] { return Clock::now() - late > std::chrono::milliseconds(760); }));
    jumpBack();
    EXPECT_EQ(GetScrollPos(listHwnd(), SB_HORZ), 0) << "too late to be the release's doing";
}

} // namespace zuq::test
