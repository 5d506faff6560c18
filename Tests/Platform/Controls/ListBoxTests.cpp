/*
 * Checks the list box interface against real list box windows, comparing its answers with what the
 * box itself reports through messages, cursor positions and pixels. A test normally calls make,
 * which creates the window, attaches a control and fills it; the window stays in m_hwnd, where
 * itemRect and the direct messages find it. A second make in the same test points m_hwnd at the
 * new box. Misuse of the interface raises an assertion, announced beforehand with expectAssert,
 * and then yields an empty or false answer.
 */
#include "ControlsFixture.h"

#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"
#include "Ui/Controls/ListBox.h"

using zuq::platform::windows::ListBoxImpl;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

class ListBoxTest : public ControlsTest
{
protected:
    // The shared pointer from attach is dropped here, so the returned reference depends on the
    // attachment keeping the control alive. LBS_NOINTEGRALHEIGHT stops Windows from trimming the
    // box to whole rows, which the tests with fixed points near its bottom edge count on.
    zuq::ui::ListBoxInterface& make(DWORD style, std::vector<std::string> const& items = {})
    {
        m_hwnd = createControl(L"ListBox", style | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, {10, 10, 160, 150});
        auto& box = *attach(m_hwnd, std::make_shared<zuq::ui::ListBox>())->listBoxInterface();
        box.addItems(items, true);
        return box;
    }
    // Answers in client coordinates of the current m_hwnd, so the result can be used directly for
    // mouse positions and pixels.
    RECT itemRect(int row) const
    {
        RECT rect{};
        SendMessageW(m_hwnd, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    HWND m_hwnd = nullptr;
};

TEST_F(ListBoxTest, ItemsAreAddedInsertedReadAndDeleted)
{
    auto& box = make(LBS_HASSTRINGS, {"one", "zwei", ""});
    // Inserting at 0 moves the others down, and addItem appends: the rows are now "first", "one",
    // "zwei", "" and "Grüße", with indexes 0 to 4.
    box.insertItem("first", 0);
    box.addItem("Grüße");
    EXPECT_EQ(box.getItemCount(), 5u);
    EXPECT_EQ(box.getItemString(0), "first");
    EXPECT_EQ(box.getItemString(3), "") << "an empty item";
    EXPECT_EQ(box.getItemString(4), "Grüße");
    EXPECT_TRUE(box.deleteItem(0));
    // Deleting past the end just answers false, whereas reading past the end, below, also asserts.
    EXPECT_FALSE(box.deleteItem(10));
    EXPECT_EQ(box.getItemString(0), "one");
    expectAssert("Index out of range");
    // One item was deleted, so four are left with indexes 0 to 3, and 4 is the first one out of
    // range.
    EXPECT_EQ(box.getItemString(4), "");
    box.deleteAllItems();
    EXPECT_EQ(box.getItemCount(), 0u);
}

// The box's own procedure, kept at namespace scope because a window procedure is given no context
// of the test's.
WNDPROC s_listBoxProcedure = nullptr;

// A list box out of memory for its third item and after.
LRESULT CALLBACK refuseThirdItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The count is taken before the new item goes in: with two items there, the third is refused.
    // LB_GETCOUNT passes through this same procedure and on to the box.
    if (message == LB_ADDSTRING && SendMessageW(hwnd, LB_GETCOUNT, 0, 0) >= 2)
        return LB_ERRSPACE;
    return CallWindowProcW(s_listBoxProcedure, hwnd, message, wParam, lParam);
}

TEST_F(ListBoxTest, ItemsTheBoxRefusesMakeAddingAnswerFalse)
{
    // Built without make, so that the refusing procedure is in place before the control is
    // attached and the first item added.
    m_hwnd = createControl(L"ListBox", LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, {10, 10, 160, 150});
    s_listBoxProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&refuseThirdItem)));
    auto& box = *attach(m_hwnd, std::make_shared<zuq::ui::ListBox>())->listBoxInterface();
    EXPECT_TRUE(box.addItems({"a", "b"}, false));
    EXPECT_FALSE(box.addItems({"c"}, false));
    EXPECT_EQ(box.getItemCount(), 2u);
    // Replacing empties the box first, so the count is 0 again and "d" is accepted. Appended to
    // "a" and "b" it would have been refused.
    EXPECT_TRUE(box.addItems({"d"}, true)) << "replaced: room again";
}

TEST_F(ListBoxTest, SingleSelectionRefusesTheMultipleOperations)
{
    // LBS_MULTIPLESEL alone is not the extended kind: single selection here,
    // though the box itself refuses a single selection.
    auto& toggling = make(LBS_MULTIPLESEL, {"a", "b"});
    EXPECT_FALSE(toggling.isMultipleSelectionAllowed());
    expectAssert("Use getSelectedItem() for single-selection list boxes.");
    EXPECT_TRUE(toggling.getSelectedItems().empty());
    EXPECT_FALSE(toggling.selectItem(1));

    auto& box = make(0, {"a", "b", "c"});
    EXPECT_EQ(box.getSelectedItemCount(), 0u);
    EXPECT_TRUE(box.selectItem(2));
    EXPECT_EQ(box.getSelectedItem(), std::optional<std::size_t>(2));
    // Windows answers LB_GETSELCOUNT with an error for a single-selection box, so the count of 0
    // or 1 cannot simply be that message's answer.
    EXPECT_EQ(box.getSelectedItemCount(), 1u);
    expectAssert("Use selectItem() for single-selection list boxes.");
    EXPECT_FALSE(box.setItemSelectionState(true, 1));
    expectAssert("Index out of range");
    EXPECT_FALSE(box.selectItem(3));
}

TEST_F(ListBoxTest, MultipleSelectionSelectsItemsAndRanges)
{
    auto& box = make(LBS_EXTENDEDSEL, {"a", "b", "c", "d", "e"});
    EXPECT_TRUE(box.setItemSelectionState(true, 0));
    // Both ends belong to the range: 2 to 4 selects three rows.
    EXPECT_TRUE(box.selectItemRange(true, 2, 4));
    EXPECT_EQ(box.getSelectedItems(), (std::set<std::size_t>{0, 2, 3, 4}));
    // The ends may come in either order, and equal ends mean one row. From 0, 2, 3, 4 this takes
    // away 3 and 4 and the next call takes away 0, which leaves 2.
    EXPECT_TRUE(box.selectItemRange(false, 4, 3));
    EXPECT_TRUE(box.selectItemRange(false, 0, 0));
    EXPECT_EQ(box.getSelectedItems(), (std::set<std::size_t>{2}));
    EXPECT_EQ(box.getSelectedItemCount(), 1u);
    expectAssert("Use getSelectedItems() for multiple-selection list boxes.");
    EXPECT_FALSE(box.getSelectedItem().has_value());
    expectAssert("Use addItemToSelect() for multiple-selection list boxes.");
    EXPECT_FALSE(box.selectItem(1));
}

TEST_F(ListBoxTest, RangesAboveTheSixteenBitRowsDoNotWrap)
{
    // More rows than 16 bits can number. LB_SELITEMRANGE packs both ends into 16-bit words, where
    // 65,540 would turn into 65,540 - 65,536 = 4.
    constexpr int rows = 70'000;
    // LBS_NODATA lets the box have a row count without storing anything per row; Windows wants it
    // together with fixed-height owner drawing and without strings.
    make(LBS_EXTENDEDSEL | LBS_NODATA | LBS_OWNERDRAWFIXED);
    if (SendMessageW(m_hwnd, LB_SETCOUNT, rows, 0) == LB_ERR)
        GTEST_SKIP() << "the list box cannot hold rows without data";
    // Finds the control again from its window, which works because make left it attached.
    auto& box = *std::dynamic_pointer_cast<zuq::ui::ListBox>(
                     zuq::ui::details::WindowInterfaceFactory::pWindowFromHandle_(WindowHandle(m_hwnd)))
                     ->listBoxInterface();
    ASSERT_TRUE(box.selectItemRange(true, 65'530, 65'540));
    EXPECT_GT(SendMessageW(m_hwnd, LB_GETSEL, 65'540, 0), 0);
    EXPECT_EQ(SendMessageW(m_hwnd, LB_GETSEL, 4, 0), 0) << "65,540 must not wrap to 4";
    // 65,530 to 65,540 with both ends counted makes 11 rows.
    EXPECT_EQ(box.getSelectedItemCount(), 11u);
}

TEST_F(ListBoxTest, OwnerDrawnBoxesCountTheirItems)
{
    auto& drawn = make(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {"x"});
    // Sets the total and does not add to it: the box held one item and now has 4. A count of 0
    // empties it.
    drawn.setOwnerDrawItemCount(4);
    EXPECT_EQ(drawn.getItemCount(), 4u);
    EXPECT_TRUE(ListBoxImpl::boOwnerDraw(WindowHandle(m_hwnd)));
    drawn.setOwnerDrawItemCount(0);
    EXPECT_EQ(drawn.getItemCount(), 0u);
    auto& plain = make(LBS_HASSTRINGS, {"x"});
    expectAssert("Not an owner draw list box");
    plain.setOwnerDrawItemCount(3);
    EXPECT_EQ(plain.getItemCount(), 1u);
}

TEST_F(ListBoxTest, OwnerDrawnRowsShowTheTextsOfTheirControlInItsColour)
{
    // Hidden until the handlers and the row count are set, so that no row is painted without them.
    // The style has no LBS_HASSTRINGS, so the box holds no texts of its own and the drawn text
    // must come from the event.
    m_hwnd = createHiddenControl(L"ListBox", LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, {10, 10, 160, 150});
    auto const list = attach(m_hwnd, std::make_shared<zuq::ui::ListBox>());
    list->itemTextEvent.add([](auto&, std::size_t row)
                            { return row == 1 ? std::string(8, 'W') : std::string(); });
    list->itemTextColourEvent.add([](auto&) { return zuq::attr::Colour(255, 0, 0); });
    list->listBoxInterface()->setOwnerDrawItemCount(3);
    ShowWindow(m_hwnd, SW_SHOW);
    EXPECT_GT(countRedPixels(m_hwnd, itemRect(1)), 10) << "row 1's text, in red";
    EXPECT_EQ(countRedPixels(m_hwnd, itemRect(0)), 0) << "row 0 has no text";

    list->itemTextColourEvent.clear();
    // Removing the handler does not repaint the box, so the rows are invalidated to be drawn again
    // without the colour.
    InvalidateRect(m_hwnd, nullptr, TRUE);
    EXPECT_EQ(countRedPixels(m_hwnd, itemRect(1)), 0) << "without a colour the system's";
}

TEST_F(ListBoxTest, PointsNameTheirRows)
{
    auto& box = make(LBS_HASSTRINGS, {"a", "b", "c"});
    RECT const row1 = itemRect(1);
    // A value no row here has, so an item left unwritten would show.
    std::size_t item = 99;
    EXPECT_TRUE(box.getItemFromPoint({5, row1.top + 1}, item));
    EXPECT_EQ(item, 1u);
    // The box is 140 pixels high, so y = 500 lies outside it. The answer is false, but the item is
    // still set to the last of the three rows.
    EXPECT_FALSE(box.getItemFromPoint({5, 500}, item));
    EXPECT_EQ(item, 2u) << "outside: the nearest row";
    box.setScrollableWidthInPixels(900);
    EXPECT_EQ(SendMessageW(m_hwnd, LB_GETHORIZONTALEXTENT, 0, 0), 900);
    box.addItem(std::string(200, 'W'));
    box.setScrollableWidthFromContent();
    EXPECT_GT(SendMessageW(m_hwnd, LB_GETHORIZONTALEXTENT, 0, 0), 500);
}

TEST_F(ListBoxTest, APointBelowTheLastRowNamesTheLastRow)
{
    auto& box = make(LBS_HASSTRINGS, {"a", "b", "c"});
    // Windows counts every point of the client area as inside; some list
    // boxes count only the rows.
    if (HIWORD(SendMessageW(m_hwnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 130))) != 0)
        GTEST_SKIP() << "this list box reports points below its last row as outside the client area";
    std::size_t item = 99;
    // Below the rows but inside the client area: the answer is true although no row lies under the
    // point, so true alone does not mean that a row was hit.
    EXPECT_TRUE(box.getItemFromPoint({5, 130}, item));
    EXPECT_EQ(item, 2u);
}

TEST_F(ListBoxTest, TheDropLineFollowsTheCursorByHalfRows)
{
    make(LBS_HASSTRINGS, {"a", "b", "c", "d", "e"});
    RECT const row3 = itemRect(3);
    // The border between inserting before and after the row. A row from 48 to 64 would have its
    // middle at 48 + 16 / 2 = 56.
    int const middle = row3.top + (row3.bottom - row3.top) / 2;
    moveMouse(m_hwnd, {20, row3.top + 1});
    // The call takes no point and goes by the cursor, so the mouse has to be moved first. The flag
    // is false in the upper half of the row and true in the lower half.
    EXPECT_EQ(ListBoxImpl::getDropInsertRow(m_hwnd),
              (std::optional<std::pair<std::size_t, bool>>{{3, false}}));
    moveMouse(m_hwnd, {20, middle + 2});
    EXPECT_EQ(ListBoxImpl::getDropInsertRow(m_hwnd),
              (std::optional<std::pair<std::size_t, bool>>{{3, true}}));

    // Finishes any pending painting first, since a later repaint would wipe out the line before it
    // is read.
    UpdateWindow(m_hwnd);
    ListBoxImpl::drawDropIndicatorLine(m_hwnd);
    auto const lineAt = [this](int y)
    {
        HDC const dc = GetDC(m_hwnd);
        COLORREF const colour = GetPixel(dc, 30, y);
        ReleaseDC(m_hwnd, dc);
        return colour;
    };
    EXPECT_EQ(lineAt(row3.bottom), RGB(0, 0, 0)) << "the line under row 3";
    moveMouse(m_hwnd, {20, row3.top + 1});
    // Drawing again at a new position also removes the earlier line, so a caller need not erase it
    // between two mouse moves.
    ListBoxImpl::drawDropIndicatorLine(m_hwnd);
    EXPECT_EQ(lineAt(row3.top), RGB(0, 0, 0));
    EXPECT_NE(lineAt(row3.bottom), RGB(0, 0, 0)) << "the old line is cleared";

    moveMouse(m_hwnd, {20, 135}); // below the last row
    EXPECT_FALSE(ListBoxImpl::getDropInsertRow(m_hwnd).has_value());
    // With no row under the cursor the call draws no new line but still removes the old one.
    ListBoxImpl::drawDropIndicatorLine(m_hwnd);
    EXPECT_NE(lineAt(row3.top), RGB(0, 0, 0));
}

} // namespace
} // namespace zuq::test
