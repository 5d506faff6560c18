// Moving the in-place cell editor with real keys and the wheel: Tab over
// the shown cells, arrows and the wheel between rows, F2 on the active cell.
#include "ListEditFixture.h"

namespace zuq::test
{

namespace
{

void turnWheel(int delta)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(delta);
    SendInput(1, &input, sizeof(input));
}
} // namespace

TEST_F(ListEditTest, TabWalksTheCellsOfASortedListNamingUnsortedRows)
{
    cells = {{"b", "x0"}, {"c", "x1"}, {"a", "x2"}};
    makeEditableList(2, 3);
    ASSERT_TRUE(control().performSort(0));
    ASSERT_EQ(shownRows(), (std::vector<std::size_t>{2, 0, 1}));
    editByKey(2, 0);
    EXPECT_EQ(tabThreeTimesBackOnceAndEscape(), (Cells{{2, 0}, {2, 1}, {0, 0}, {0, 1}, {0, 0}}));
    ASSERT_EQ(ends.size(), 5u);
    EXPECT_TRUE(ends[3].accepted);
    EXPECT_FALSE(ends[4].accepted);
}

// A column moved by the user and a hidden one: Tab follows what is shown,
// and every end names the unsorted row.
TEST_F(ListEditTest, TabWalksTheShownColumnsOfASortedListAfterAColumnIsMovedAndAnotherHidden)
{
    cells = {{"b", "x0", "y0", "z0"}, {"c", "x1", "y1", "z1"}, {"a", "x2", "y2", "z2"}};
    makeEditableList(4, 3);
    dragFirstColumnBehind(3);
    ASSERT_TRUE(waitFor(
        [&] { return list().getHeader()->getColumnOrder() == std::vector<std::size_t>{1, 2, 3, 0}; }));
    list().hideColumn(2);
    ASSERT_TRUE(control().performSort(0));
    ASSERT_EQ(shownRows(), (std::vector<std::size_t>{2, 0, 1}));
    editByKey(2, 1);
    EXPECT_EQ(tabThreeTimesBackOnceAndEscape(), (Cells{{2, 1}, {2, 3}, {2, 0}, {0, 1}, {2, 0}}));
    ASSERT_EQ(ends.size(), 5u);
    EXPECT_FALSE(ends[4].accepted);
}

TEST_F(ListEditTest, ArrowsAndTheWheelMoveTheEditBetweenRows)
{
    makeEditableList(1, 3);
    editByKey(1, 0);
    pressKey(VK_DOWN);
    ASSERT_TRUE(waitFor([&] { return ends.size() == 1 && editor() != nullptr; }));
    EXPECT_EQ(begins.back(), std::vector<std::size_t>{2});
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 2, LVIS_SELECTED));
    // At the last row an edit box keeps the key for itself.
    pressKey(VK_DOWN);
    pumpMessages();
    EXPECT_EQ(ends.size(), 1u);
    // The smallest upward step of a fine wheel is still upward.
    moveMouse(listHwnd(), centreOf(windowRectIn(listHwnd(), editor())));
    turnWheel(WHEEL_DELTA / 2);
    ASSERT_TRUE(waitFor([&] { return ends.size() == 2 && editor() != nullptr; }));
    EXPECT_EQ(begins.back(), std::vector<std::size_t>{1});
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(3));
}

TEST_F(ListEditTest, ADropListAtTheLastRowKeepsDownAndAFailedMoveFromTheFirstRowSelectsNoMore)
{
    entries = {"e0", "e1"};
    makeEditableList(1, 3);
    type = LabelEditType::dropList;
    editByKey(2, 0);
    pressKey(VK_DOWN);
    pumpMessages();
    EXPECT_TRUE(ends.empty());
    EXPECT_NE(editor(), nullptr);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
    typeFor = [](std::size_t row) { return row == 1 ? LabelEditType::cancel : LabelEditType::editBox; };
    editByKey(0, 0);
    pressKey(VK_DOWN);
    ASSERT_TRUE(waitForEnds(2));
    pumpMessages();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(ListView_GetSelectedCount(listHwnd()), 1u);
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 1, LVIS_SELECTED));
}

TEST_F(ListEditTest, F2EditsTheActiveCellOnlyWithOneRowSelected)
{
    makeEditableList(3, 3);
    control().selectItems({0, 1}, true, false);
    control().setActiveColumn(2);
    ASSERT_TRUE(focusWindow(listHwnd()));
    pressKey(VK_F2);
    pumpMessages();
    EXPECT_EQ(editor(), nullptr) << "two rows selected";
    EXPECT_TRUE(begins.empty());
    editByKey(1, 2);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0], std::vector<std::size_t>{1});
    EXPECT_EQ(editer().getEditedColumn(), 2);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
}

} // namespace zuq::test
