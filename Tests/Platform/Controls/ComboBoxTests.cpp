// The combo box's items: its kinds, sorting and the index mappings, and
// the sort menu.
#include "ComboBoxFixture.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxItems.h"

#include <utility>

using zuq::platform::windows::ComboBoxImpl;
using zuq::platform::windows::ComboBoxItems;
using zuq::platform::windows::CompareStrings;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

// The comparison has to be a strict ordering for sorting to work: a text is not less than itself,
// and texts that differ in case alone are less in neither direction.
TEST(CompareStrings, EmptyFirstThenCaseIgnoredThenShorter)
{
    CompareStrings const less;
    EXPECT_TRUE(less(L"", L"a"));
    EXPECT_FALSE(less(L"", L""));
    EXPECT_FALSE(less(L"ab", L"Ab"));
    EXPECT_FALSE(less(L"Ab", L"ab"));
    EXPECT_TRUE(less(L"ab", L"abc"));
    // By character code "B" would come before "a"; ignoring case puts it after.
    EXPECT_TRUE(less(L"a", L"B"));
}

// Exercises the two-way mapping without any window. Insert answers the sorted position of the new
// text, erase the one that was freed, and update the old and the new one, which is what a caller
// needs to make the same change in a native box.
TEST(ComboBoxItems, MappingsFollowInsertsUpdatesAndDeletes)
{
    ComboBoxItems items;
    items.append({L"b", L"A", L"a", L""});
    EXPECT_EQ(items.textsInSortedOrder(), (std::vector<std::wstring>{L"", L"A", L"a", L"b"}));
    // "A" and "a" compare equal, so the order of insertion decides between them: positions 1 and 2
    // hold items 1 and 2.
    EXPECT_EQ(items.unsortedFromSorted(1), std::optional<std::size_t>(1)) << "A came before a";
    EXPECT_EQ(items.unsortedFromSorted(2), std::optional<std::size_t>(2));
    items.clear();
    items.insert(L"a", 0);
    items.insert(L"b", 1);
    // "c" becomes item 0 but sorts last of a, b, c, so the answer is 2.
    EXPECT_EQ(items.insert(L"c", 0), 2u);
    EXPECT_EQ(items.textsInUnsortedOrder(), (std::vector<std::wstring>{L"c", L"a", L"b"}));
    // Erasing item 0 frees the sorted position 2. That leaves a and b as items 0 and 1, in the
    // same order both ways.
    EXPECT_EQ(items.erase(0), std::optional<std::size_t>(2));
    EXPECT_EQ(items.sortedFromUnsorted(0), std::optional<std::size_t>(0));
    EXPECT_EQ(items.sortedFromUnsorted(1), std::optional<std::size_t>(1));
    // The items a, b become z, b, so item 0 moves from sorted position 0 to 1.
    EXPECT_EQ(items.update(0, L"z"), (std::optional<std::pair<std::size_t, std::size_t>>{{0, 1}}));
    // An index beyond the items is answered with an empty optional, for a lookup as for an erase.
    EXPECT_FALSE(items.sortedFromUnsorted(5).has_value());
    EXPECT_FALSE(items.erase(5).has_value());
}

// The style decides on the helper objects. A list of strings without an edit box is filtered by
// typing, a box with an edit field keeps the typing for that field, and an owner-drawn list
// without strings gets neither.
TEST_F(ComboBoxTest, ADropDownListGetsAFilterADropDownAnEditBox)
{
    struct Case
    {
        DWORD style;
        bool filter, edit;
        unsigned styleWord;
    } const cases[] = {
        {CBS_DROPDOWNLIST | CBS_HASSTRINGS, true, false, 1},
        {CBS_DROPDOWN | CBS_HASSTRINGS, false, true, 2},
        {CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, false, false, 5},
    };
    for (auto const& c : cases)
    {
        auto& box = make(c.style);
        // The filter is asked of the platform type and not of the interface, so the cast must
        // succeed before anything is read through it.
        auto* platform =
            dynamic_cast<zuq::platform::windows::ComboBox<zuq::platform::windows::Window,
                                                          zuq::platform::windows::DialogControl>*>(&box);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->filterer() != nullptr, c.filter) << c.style;
        EXPECT_EQ(box.editBox() != nullptr, c.edit) << c.style;
        EXPECT_EQ(box.getStyle(), c.styleWord);
    }
}

// Follows one sorted box through each kind of change. The indices passed in and answered are in
// the order of insertion, and the rows Windows shows are in sorted order.
TEST_F(ComboBoxTest, SortedItemsShowSortedAndAnswerUnsortedIndices)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"b", "A", "a", ""}, false);
    EXPECT_EQ(shown(), (Texts{"", "A", "a", "b"}));
    // Sorted, the items are "" (3), A (1), a (2) and b (0): row 1 is item 1, and item 0 is row 3.
    EXPECT_EQ(box.getUnsortedItemIndexFromSorted(1), 1u);
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(0), 3u);
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(7), 0u) << "an item the map does not know, silently";
    EXPECT_EQ(box.getItem(0), "b");
    ASSERT_TRUE(box.selectItemIndex(0));
    EXPECT_EQ(selection(), 3);
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(0));

    // The true drops the four earlier items, so c is item 0 and a is item 1.
    box.addItems({"c", "a"}, true);
    EXPECT_EQ(shown(), (Texts{"a", "c"}));
    EXPECT_EQ(box.findItem("c"), std::optional<std::size_t>(0));
    // The items become b, c, a. Inserting at 0 moves the index of each later item up by one, while
    // the row of the new text follows from sorting.
    ASSERT_TRUE(box.insertItem("b", 0));
    EXPECT_EQ(shown(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(box.getItem(1), "c");
    ASSERT_TRUE(box.deleteItem(0));
    EXPECT_EQ(box.getItem(0), "c");
    EXPECT_EQ(box.getItem(1), "a");
    // The new text "0" sorts before "c", so updating item 1 also moves it to the first row.
    ASSERT_TRUE(box.updateItem("0", 1));
    EXPECT_EQ(shown(), (Texts{"0", "c"}));

    box.activateSorting(false);
    EXPECT_EQ(shown(), (Texts{"c", "0"}));
    // Item 1 is "0", in row 1 while unsorted and in row 0 after sorting. The index stays 1
    // although the native selection has to move.
    box.selectItemIndex(1);
    box.activateSorting(true);
    EXPECT_EQ(shown(), (Texts{"0", "c"}));
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(1)) << "the same item stays selected";
}

// New items can land in front of the selected one, and a box with an edit field can hold text that
// belongs to no item. An addition must disturb neither.
TEST_F(ComboBoxTest, AddingToASortedBoxKeepsTheSelectionAndTheTypedText)
{
    auto& box = make(CBS_DROPDOWN | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"d", "b"}, false);
    ASSERT_TRUE(box.selectItemIndex(0));
    // The items are d, b, c, a, e. The selected d moves from row 1 to row 3 and remains item 0,
    // and the first row, a, is item 3.
    box.addItems({"c", "a", "e"}, false);
    EXPECT_EQ(shown(), (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(selection(), 3) << "d stays selected";
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(0));
    EXPECT_EQ(box.getUnsortedItemIndexFromSorted(0), 3u);
    EXPECT_EQ(box.getItem(4), "e");

    auto const windowText = [this]
    {
        wchar_t text[32]{};
        GetWindowTextW(m_hwnd, text, 32);
        return std::wstring(text);
    };
    // The selection is dropped first, so the text in the edit field is not that of a selected
    // item.
    box.resetSelection();
    SetWindowTextW(m_hwnd, L"typed");
    box.addItems({"f"}, false);
    EXPECT_EQ(windowText(), L"typed");
    box.addItems({"x"}, true);
    SetWindowTextW(m_hwnd, L"typed");
    box.deleteAllItems();
    // The text is set again after the deletion, so the check below covers the addition to an empty
    // box alone.
    SetWindowTextW(m_hwnd, L"again");
    box.addItems({"y", "g"}, false);
    EXPECT_EQ(windowText(), L"again") << "an empty box keeps its typed text too";
    EXPECT_EQ(shown(), (Texts{"g", "y"}));
}

TEST_F(ComboBoxTest, ADoubleClickReportsTheUnsortedRowOrNoRowUnmapped)
{
    // A simple combo box keeps its list open, and Windows sends the double-click notification for
    // this style.
    auto& box = make(CBS_SIMPLE | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"b", "a"}, false);
    std::vector<std::size_t> reported;
    m_combo->doubleClickedEvent.add([&](auto&, std::size_t index) { reported.push_back(index); });
    auto const doubleClick = [&]
    {
        // The notification goes to the parent just as the native box would send it, so no mouse is
        // needed and the selection is the one set beforehand.
        SendMessageW(GetParent(m_hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), CBN_DBLCLK),
                     reinterpret_cast<LPARAM>(m_hwnd));
    };
    SendMessageW(m_hwnd, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    doubleClick();
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0); // "a", the second item added
    doubleClick();
    m_combo->doubleClickedEvent.clear();
    // Without a selection, CB_ERR is passed on as it is, as a huge unsigned number, instead of
    // being looked up in the mapping. Row 0 is mapped to item 1.
    EXPECT_EQ(reported, (std::vector<std::size_t>{static_cast<std::size_t>(CB_ERR), 1}));
}

TEST_F(ComboBoxTest, WithoutItsInterfaceOnlyTheWindowsOwnNotificationsAreHandled)
{
    // A combo box whose platform object is a plain window: its double click
    // is reported unmapped with an assertion, its focus changes as for any
    // window, and what needs the combo-box interface does nothing.
    HWND const hwnd = createHiddenControl(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, {10, 10, 200, 200});
    auto const combo = std::make_shared<zuq::ui::ComboBox>();
    // A platform object set before the attach is kept, which is how the combo box ends up without
    // a combo-box interface.
    combo->setInterface(factory().pWindowInterface(zuq::ui::WindowClass::staticText));
    attach(hwnd, combo);
    ASSERT_EQ(combo->comboBoxInterface(), nullptr);
    SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"only"));
    SendMessageW(hwnd, CB_SETCURSEL, 0, 0);
    std::vector<std::size_t> clicks;
    std::vector<bool> focus;
    int selections = 0;
    combo->doubleClickedEvent.add([&](auto&, std::size_t index) { clicks.push_back(index); });
    combo->focusChangedEvent.add([&](auto&, bool gained) { focus.push_back(gained); });
    combo->selectionChangedEvent.add([&](auto&, std::size_t) { ++selections; });
    combo->selectionConfirmedEvent.add([&](auto&, std::size_t) { ++selections; });
    // One assertion is expected for the eight codes below, and it belongs to the double click.
    expectAssert("Combobox interface not set");
    for (WORD const code : {CBN_DBLCLK, CBN_SETFOCUS, CBN_KILLFOCUS, CBN_SELCHANGE, CBN_SELENDOK,
                            CBN_DROPDOWN, CBN_CLOSEUP, CBN_EDITCHANGE})
        SendMessageW(parentWindow(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                     reinterpret_cast<LPARAM>(hwnd));
    // The 0 is the selection as the native box gives it, since there is no mapping to apply.
    EXPECT_EQ(clicks, (std::vector<std::size_t>{0}));
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
    EXPECT_EQ(selections, 0);
}

TEST_F(ComboBoxTest, FocusChangesInADialogWithoutInterfaceAreIgnoredWithAnAssertion)
{
    make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"a"});
    std::vector<bool> focus;
    m_combo->focusChangedEvent.add([&](auto&, bool gained) { focus.push_back(gained); });
    auto const notify = [&](WORD code)
    {
        SendMessageW(parentWindow(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), code),
                     reinterpret_cast<LPARAM>(m_hwnd));
    };
    // The host answers a user-interface dialog that was never attached.
    auto const attached = std::exchange(factory().dialog.second, std::make_shared<zuq::ui::Dialog>());
    // One assertion for each of the two focus notifications; neither reaches the handler.
    expectAssert("Window interface not set", 2);
    notify(CBN_SETFOCUS);
    notify(CBN_KILLFOCUS);
    EXPECT_TRUE(focus.empty());
    // With the attached dialog back in place the same notification is reported, so its absence was
    // the cause of the silence above.
    factory().dialog.second = attached;
    notify(CBN_SETFOCUS);
    EXPECT_EQ(focus, (std::vector<bool>{true}));
    m_combo->focusChangedEvent.clear();
}

TEST_F(ComboBoxTest, OutOfRangeAndRefusedCallsChangeNothing)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"x", "y"});
    box.activateSorting(true);
    // There are two items, so 5 lies beyond even the place after the last. The insertion is
    // refused without an assertion, none being expected yet.
    EXPECT_FALSE(box.insertItem("z", 5));
    EXPECT_EQ(shown(), (Texts{"x", "y"}));
    expectAssert("Invalid index", 3);
    EXPECT_EQ(box.getItem(2), "");
    EXPECT_FALSE(box.deleteItem(2));
    EXPECT_FALSE(box.updateItem("q", 7));
    EXPECT_FALSE(box.selectItemIndex(9));
    EXPECT_EQ(selection(), CB_ERR);
    // After all the refused calls the count and the selection are what they were.
    EXPECT_EQ(box.getItemCount(), 2u);

    auto& drawn = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    // The value is item data and not a pointer, so asking for the item's text must not treat it as
    // one.
    SendMessageW(m_hwnd, CB_ADDSTRING, 0, 0x1234);
    EXPECT_EQ(drawn.getItem(0), "") << "an owner-drawn box without strings has no text";

    expectAssert("Not attached to a combo box control", 2);
    EXPECT_FALSE(ComboBoxImpl::resetSelection(WindowHandle()));
    WindowHandle const unattached;
    ComboBoxItems items;
    items.insert(L"kept", 0);
    // The handle belongs to no window, so the native part asserts, but the stored items are still
    // cleared.
    ComboBoxImpl::deleteAllItems({&unattached, true, &items, nullptr});
    EXPECT_TRUE(items.empty()) << "the items beside the box go all the same";
}

TEST_F(ComboBoxTest, SelectItemFindsTheExactTextFirst)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"abc", "ab", "abd"});
    // "abc" comes first in the list and begins with "ab", so a search by prefix would select row
    // 0; the exact text is row 1.
    ASSERT_TRUE(box.selectItem("ab"));
    EXPECT_EQ(selection(), 1);
    ASSERT_TRUE(box.selectItem("abc"));
    EXPECT_EQ(selection(), 0);
    EXPECT_FALSE(box.selectItem("zz"));
    EXPECT_TRUE(box.resetSelection());
    EXPECT_EQ(selection(), CB_ERR);
}

// Goes through a right click without a menu text, one that is dismissed, one that switches sorting
// on, one that switches it off and one on a box that cannot be sorted.
TEST_F(ComboBoxTest, TheSortMenuShowsTheStateAndOnlyAChoiceSwitchesIt)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"b", "a"});
    // Each somewhere else: two at one place would make a double click.
    int x = 10;
    // The first click falls at x = 30 and each further one 20 pixels to the right.
    auto const rightClick = [this, &x] { click(m_hwnd, {x += 20, 10}, MouseButton::right); };
    expectAssert("Function for obtaining sort menu string hasn't been set.");
    rightClick();
    ASSERT_TRUE(waitFor([&] { return !assertions().empty(); }));
    EXPECT_EQ(factory().menusShown, 0);

    ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sorted"); });
    // The keys are sent from a timer while the menu is open, since the menu runs its own message
    // loop and the test body cannot go on until it closes.
    factory().whileMenuShown = [] { sendKeys({VK_ESCAPE}); };
    rightClick();
    ASSERT_TRUE(waitFor([&] { return factory().menusShown == 1; }));
    // The entry's check mark is the sorting state at the time the menu opens, before a choice is
    // made.
    EXPECT_EQ(factory().lastMenu, (std::vector<std::pair<std::string, bool>>{{"Sorted", false}}));
    EXPECT_FALSE(box.isSorted()) << "dismissed: nothing changes";
    EXPECT_EQ(shown(), (Texts{"b", "a"}));

    factory().whileMenuShown = [] { sendKeys({VK_DOWN, VK_RETURN}); };
    rightClick();
    ASSERT_TRUE(waitFor([&] { return box.isSorted(); }));
    EXPECT_EQ(shown(), (Texts{"a", "b"}));
    // The same two keys choose the same single entry, which now switches sorting off again and
    // restores the order of insertion.
    rightClick();
    ASSERT_TRUE(waitFor([&] { return !box.isSorted(); }));
    EXPECT_EQ(factory().lastMenu, (std::vector<std::pair<std::string, bool>>{{"Sorted", true}}));
    EXPECT_EQ(shown(), (Texts{"b", "a"}));

    ShowWindow(m_hwnd, SW_HIDE); // the next box lies below this one
    auto& drawn = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    EXPECT_FALSE(drawn.isSortingPossible());
    rightClick();
    pumpMessages();
    // Three is the count of the dismissed menu and the two choices, so the last click has added
    // none.
    EXPECT_EQ(factory().menusShown, 3) << "an owner-drawn box without sort strings shows no menu";
    factory().whileMenuShown = nullptr;
    // The function outlives the box, so it is removed for the tests that follow.
    ComboBoxImpl::vFuncPopupMenuSortStringSet(nullptr);
}

} // namespace
} // namespace zuq::test
