// A drop-down list's filter: typed keys narrow its items, and it stays in
// step with the items and the selection.
#include "ComboBoxFixture.h"

using zuq::platform::windows::ComboBoxImpl;

namespace zuq::test
{
namespace
{

// Each letter adds to the filter text and each backspace takes one off, and the native selection
// is checked at every step because narrowing the list can remove the selected row. A second round
// with another selected item shows that the filter starts empty after the first one ended.
TEST_F(ComboBoxTest, TheFilterNarrowsAndWidensWithTheSelection)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"ab", "ac", "b"});
    box.selectItemIndex(1);
    drop();
    box.onShowListBox();
    type(L'a');
    EXPECT_EQ(shown(), (Texts{"ab", "ac"}));
    // "ac" is item 1 and still row 1 while "a" is the filter, so the selection holds.
    EXPECT_EQ(selection(), 1);
    type(L'b');
    EXPECT_EQ(shown(), (Texts{"ab"}));
    // The filter "ab" hides the selected "ac", so no row is selected, and the backspace that
    // brings "ac" back does not select it again.
    EXPECT_EQ(selection(), CB_ERR);
    type(L'\b');
    EXPECT_EQ(shown(), (Texts{"ab", "ac"}));
    EXPECT_EQ(selection(), CB_ERR);
    type(L'z');
    // No item begins with "az", which leaves a list without rows rather than the last matching
    // one. The backspace returns to the filter "a".
    EXPECT_TRUE(shown().empty());
    type(L'\b');
    // Return is not taken as filter text: with "a" still typed, the same two rows stay.
    type(L'\r');
    EXPECT_EQ(shown(), (Texts{"ab", "ac"}));
    closeUp();
    box.onHideListBox();
    EXPECT_EQ(shown(), (Texts{"ab", "ac", "b"}));

    box.selectItemIndex(2);
    drop();
    box.onShowListBox();
    type(L'\b'); // nothing typed yet: nothing happens
    type(L'b');
    EXPECT_EQ(shown(), (Texts{"b"}));
    // "b" is now row 0 of the filtered box, yet the answer is 2, its index among all the items.
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(2));
    box.onHideListBox();
}

// Three numberings are in play here: the index in the order of insertion, the place in the sorted
// order and the row left by the filter. The interface speaks in the first, the native box in the
// last.
TEST_F(ComboBoxTest, ItemsChangedWhileFilteringStayInStep)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"pa", "x", "pa", "pb"});
    box.activateSorting(true);
    drop();
    box.onShowListBox();
    type(L'p');
    EXPECT_EQ(shown(), (Texts{"pa", "pa", "pb"}));
    // Sorted, the items are pa (0), pa (2), pb (3), x (1), and the filter hides the x. Row 1 is
    // therefore item 2.
    SendMessageW(m_hwnd, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(2)) << "the second of two equal texts";
    EXPECT_EQ(box.getItem(1), "x") << "read from the items, not from the filtered box";
    EXPECT_EQ(box.findItem("X"), std::optional<std::size_t>(1)) << "found though the filter hides it";
    EXPECT_EQ(box.findItem("pb"), std::optional<std::size_t>(3));
    EXPECT_EQ(box.findItem("pa"), std::optional<std::size_t>(2)) << "the box's search finds the second first";
    // Without the first "pa" the items are x, pa, pb, so the selected item moves from index 2 to
    // 1.
    ASSERT_TRUE(box.deleteItem(0));
    EXPECT_EQ(shown(), (Texts{"pa", "pb"}));
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(1)) << "the same item, renumbered";
    ASSERT_TRUE(box.insertItem("pc", 0));
    // The items are now q, pc, x, pa, pb. "q" is stored although the filter keeps it out of the
    // box until the list is hidden.
    ASSERT_TRUE(box.insertItem("q", 0));
    EXPECT_EQ(shown(), (Texts{"pa", "pb", "pc"}));
    box.onHideListBox();
    EXPECT_EQ(shown(), (Texts{"pa", "pb", "pc", "q", "x"}));
    box.activateSorting(false);
    EXPECT_EQ(shown(), (Texts{"q", "pc", "x", "pa", "pb"})) << "no deleted item comes back";
    box.deleteItem(0);
    box.activateSorting(true);
    EXPECT_EQ(shown(), (Texts{"pa", "pb", "pc", "x"}));
}

TEST_F(ComboBoxTest, ASortedDropDownListIsFilteredByRealKeys)
{
    // The function is set for the whole class and not for one box, so the test takes it back at
    // its end; the sort menu's own test expects an assertion while none is set.
    ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sort"); });
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    box.activateSorting(true);
    // By index these are pear 0, apple 1, plum 2, apple 3 and peach 4; sorted, they show as 1, 3,
    // 4, 0, 2. The confirmed indices below are of the first kind.
    box.addItems({"pear", "apple", "plum", "apple", "peach"}, false);
    std::vector<std::size_t> confirmed;
    m_combo->selectionConfirmedEvent.add([&](auto&, std::size_t index) { confirmed.push_back(index); });
    ASSERT_TRUE(focusWindow(m_hwnd));

    // Drops the list, types, picks the first item shown and confirms.
    auto const pick = [&](std::wstring const& typed, int downs)
    {
        pressKey(VK_F4);
        // The keys must not be sent before the list is open, since the typed characters are meant
        // for its filter.
        waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0; });
        for (wchar_t character : typed)
        {
            if (character == L'\b')
                pressKey(VK_BACK);
            else
                typeText(std::wstring(1, character));
        }
        // With no selected row left in the filtered list, the first Down lands on its top row, so
        // `downs` counts rows from 1.
        for (int down = 0; down < downs; ++down)
            pressKey(VK_DOWN);
        pressKey(VK_RETURN);
        waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    };

    // The filter text runs through pe, pex, pe, pel, pe, p and pl. Neither "pex" nor "pel" matches
    // an item, so the list is emptied twice on the way and has to recover.
    pick(L"pex\bl\b\bl", 1); // "pe", then "pl": plum
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.back(), 2u);
    EXPECT_EQ(shown().size(), 5u) << "every item returns";
    pick(L"a", 2); // the second apple
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_EQ(confirmed.back(), 3u);

    ASSERT_TRUE(box.deleteItem(0)); // pear
    pick(L"p", 1);                  // peach, plum: peach
    ASSERT_EQ(confirmed.size(), 3u);
    // With pear gone the items are apple, plum, apple, peach, which makes peach index 3.
    EXPECT_EQ(confirmed.back(), 3u);
    EXPECT_EQ(shown(), (Texts{"apple", "apple", "peach", "plum"}));

    factory().whileMenuShown = []
    {
        INPUT keys[4]{};
        for (auto& key : keys)
            key.type = INPUT_KEYBOARD;
        // Even places hold the press and odd ones the release: first Down, which moves to the
        // menu's entry, then Return, which chooses it.
        keys[0].ki.wVk = keys[1].ki.wVk = VK_DOWN;
        keys[2].ki.wVk = keys[3].ki.wVk = VK_RETURN;
        keys[1].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(4, keys, sizeof(INPUT));
    };
    click(m_hwnd, {20, 10}, MouseButton::right);
    ASSERT_TRUE(waitFor([&] { return !box.isSorted(); }));
    factory().whileMenuShown = nullptr;
    EXPECT_EQ(shown(), (Texts{"apple", "plum", "apple", "peach"}));
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(3)) << "peach stays selected";
    // Peach would stay selected under the filter "p", and Down would then start from its row
    // instead of reaching plum at the top.
    box.resetSelection();
    ASSERT_TRUE(focusWindow(m_hwnd));
    pick(L"p", 1); // plum, peach: plum
    ASSERT_EQ(confirmed.size(), 4u);
    EXPECT_EQ(confirmed.back(), 1u);
    EXPECT_EQ(shown().size(), 4u);
    ComboBoxImpl::vFuncPopupMenuSortStringSet(nullptr);
}

TEST_F(ComboBoxTest, CtrlHeldCharactersAreSwallowedWithoutFiltering)
{
    make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"ab", "b"});
    ASSERT_TRUE(focusWindow(m_hwnd));
    pressKey(VK_F4);
    ASSERT_TRUE(waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    // Ctrl+B arrives as a control character rather than as "b". It must neither filter nor reach
    // the native box, whose own search would select a row.
    pressKey('B', VK_CONTROL);
    pumpMessages();
    EXPECT_EQ(shown(), (Texts{"ab", "b"}));
    EXPECT_EQ(selection(), CB_ERR) << "the box saw no character either";
    // The plain letter does filter, which proves that the list was ready for the earlier key. "ab"
    // goes although it contains a "b", because the match is made from the start of the text.
    typeText(L"b");
    EXPECT_EQ(shown(), (Texts{"b"}));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(shown(), (Texts{"ab", "b"}));
}

} // namespace
} // namespace zuq::test
