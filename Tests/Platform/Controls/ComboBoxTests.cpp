#include "ControlsFixture.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxControl.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxItems.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Ui/Controls/ComboBox.h"

#include <algorithm>

using zuq::platform::windows::ComboBoxImpl;
using zuq::platform::windows::ComboBoxItems;
using zuq::platform::windows::CompareStrings;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

class ComboBoxTest : public ControlsTest
{
protected:
    zuq::ui::ComboBoxInterface& make(DWORD style, std::vector<std::string> const& items = {})
    {
        m_combo = createAttached<zuq::ui::ComboBox>(L"ComboBox", style | WS_VSCROLL, {10, 10, 200, 200});
        m_hwnd =
            zuq::platform::windows::WindowHandle::hWndFromHandle(m_combo->getInterface().getWindowHandle());
        auto& box = *m_combo->comboBoxInterface();
        box.addItems(items, true);
        return box;
    }
    // What the native box shows, in order.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        auto const count = SendMessageW(m_hwnd, CB_GETCOUNT, 0, 0);
        for (LRESULT index = 0; index < count; ++index)
        {
            std::wstring text(static_cast<std::size_t>(SendMessageW(m_hwnd, CB_GETLBTEXTLEN, index, 0)) + 1,
                              L'\0');
            auto const copied =
                SendMessageW(m_hwnd, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
            texts.push_back(zuq::str::toUtf8(text));
        }
        return texts;
    }
    LRESULT selection() const { return SendMessageW(m_hwnd, CB_GETCURSEL, 0, 0); }
    void type(wchar_t character) { SendMessageW(m_hwnd, WM_CHAR, character, 0); }
    void drop()
    {
        SendMessageW(m_hwnd, CB_SHOWDROPDOWN, TRUE, 0);
        ASSERT_NE(SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0), 0);
    }
    void closeUp() { SendMessageW(m_hwnd, CB_SHOWDROPDOWN, FALSE, 0); }
    void TearDown() override
    {
        if (m_combo)
            m_combo->selectionConfirmedEvent.clear();
        ControlsTest::TearDown();
    }

    HWND m_hwnd = nullptr;
    std::shared_ptr<zuq::ui::ComboBox> m_combo;
};

using Texts = std::vector<std::string>;

TEST(CompareStrings, EmptyFirstThenCaseIgnoredThenShorter)
{
    CompareStrings const less;
    EXPECT_TRUE(less(L"", L"a"));
    EXPECT_FALSE(less(L"", L""));
    EXPECT_FALSE(less(L"ab", L"Ab"));
    EXPECT_FALSE(less(L"Ab", L"ab"));
    EXPECT_TRUE(less(L"ab", L"abc"));
    EXPECT_TRUE(less(L"a", L"B"));
}

TEST(ComboBoxItems, MappingsFollowInsertsUpdatesAndDeletes)
{
    ComboBoxItems items;
    items.append({L"b", L"A", L"a", L""});
    EXPECT_EQ(items.textsInSortedOrder(), (std::vector<std::wstring>{L"", L"A", L"a", L"b"}));
    EXPECT_EQ(items.unsortedFromSorted(1), std::optional<std::size_t>(1)) << "A came before a";
    EXPECT_EQ(items.unsortedFromSorted(2), std::optional<std::size_t>(2));
    items.clear();
    items.insert(L"a", 0);
    items.insert(L"b", 1);
    EXPECT_EQ(items.insert(L"c", 0), 2u);
    EXPECT_EQ(items.textsInUnsortedOrder(), (std::vector<std::wstring>{L"c", L"a", L"b"}));
    EXPECT_EQ(items.erase(0), std::optional<std::size_t>(2));
    EXPECT_EQ(items.sortedFromUnsorted(0), std::optional<std::size_t>(0));
    EXPECT_EQ(items.sortedFromUnsorted(1), std::optional<std::size_t>(1));
    EXPECT_EQ(items.update(0, L"z"), (std::optional<std::pair<std::size_t, std::size_t>>{{0, 1}}));
    EXPECT_FALSE(items.sortedFromUnsorted(5).has_value());
    EXPECT_FALSE(items.erase(5).has_value());
}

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
        auto* platform =
            dynamic_cast<zuq::platform::windows::ComboBox<zuq::platform::windows::Window,
                                                          zuq::platform::windows::DialogControl>*>(&box);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->filterer() != nullptr, c.filter) << c.style;
        EXPECT_EQ(box.editBox() != nullptr, c.edit) << c.style;
        EXPECT_EQ(box.getStyle(), c.styleWord);
    }
}

TEST_F(ComboBoxTest, SortedItemsShowSortedAndAnswerUnsortedIndices)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"b", "A", "a", ""}, false);
    EXPECT_EQ(shown(), (Texts{"", "A", "a", "b"}));
    EXPECT_EQ(box.getUnsortedItemIndexFromSorted(1), 1u);
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(0), 3u);
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(7), 0u) << "an item the map does not know, silently";
    EXPECT_EQ(box.getItem(0), "b");
    ASSERT_TRUE(box.selectItemIndex(0));
    EXPECT_EQ(selection(), 3);
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(0));

    box.addItems({"c", "a"}, true);
    EXPECT_EQ(shown(), (Texts{"a", "c"}));
    EXPECT_EQ(box.findItem("c"), std::optional<std::size_t>(0));
    ASSERT_TRUE(box.insertItem("b", 0));
    EXPECT_EQ(shown(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(box.getItem(1), "c");
    ASSERT_TRUE(box.deleteItem(0));
    EXPECT_EQ(box.getItem(0), "c");
    EXPECT_EQ(box.getItem(1), "a");
    ASSERT_TRUE(box.updateItem("0", 1));
    EXPECT_EQ(shown(), (Texts{"0", "c"}));

    box.activateSorting(false);
    EXPECT_EQ(shown(), (Texts{"c", "0"}));
    box.selectItemIndex(1);
    box.activateSorting(true);
    EXPECT_EQ(shown(), (Texts{"0", "c"}));
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(1)) << "the same item stays selected";
}

TEST_F(ComboBoxTest, AddingToASortedBoxKeepsTheSelectionAndTheTypedText)
{
    auto& box = make(CBS_DROPDOWN | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"d", "b"}, false);
    ASSERT_TRUE(box.selectItemIndex(0));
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
    box.resetSelection();
    SetWindowTextW(m_hwnd, L"typed");
    box.addItems({"f"}, false);
    EXPECT_EQ(windowText(), L"typed");
    box.addItems({"x"}, true);
    SetWindowTextW(m_hwnd, L"typed");
    box.deleteAllItems();
    SetWindowTextW(m_hwnd, L"again");
    box.addItems({"y", "g"}, false);
    EXPECT_EQ(windowText(), L"again") << "an empty box keeps its typed text too";
    EXPECT_EQ(shown(), (Texts{"g", "y"}));
}

TEST_F(ComboBoxTest, AnOwnerDrawRequestNamesTheUnsortedItem)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"b", "A", "a", ""}, false);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.hwndItem = m_hwnd;
    auto indexDrawnAt = [&item](UINT position)
    {
        item.itemID = position;
        return zuq::platform::windows::OwnerDrawData(&item).getItemIndex();
    };
    EXPECT_EQ(indexDrawnAt(0), 3u) << "the empty text is shown first";
    EXPECT_EQ(indexDrawnAt(3), 0u);
    box.activateSorting(false);
    EXPECT_EQ(indexDrawnAt(3), 3u);
}

TEST_F(ComboBoxTest, ADoubleClickReportsTheUnsortedRowOrNoRowUnmapped)
{
    auto& box = make(CBS_SIMPLE | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"b", "a"}, false);
    std::vector<std::size_t> reported;
    m_combo->doubleClickedEvent.add([&](auto&, std::size_t index) { reported.push_back(index); });
    auto const doubleClick = [&]
    {
        SendMessageW(GetParent(m_hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), CBN_DBLCLK),
                     reinterpret_cast<LPARAM>(m_hwnd));
    };
    SendMessageW(m_hwnd, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    doubleClick();
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0); // "a", the second item added
    doubleClick();
    m_combo->doubleClickedEvent.clear();
    EXPECT_EQ(reported, (std::vector<std::size_t>{static_cast<std::size_t>(CB_ERR), 1}));
}

TEST_F(ComboBoxTest, OutOfRangeAndRefusedCallsChangeNothing)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"x", "y"});
    box.activateSorting(true);
    EXPECT_FALSE(box.insertItem("z", 5));
    EXPECT_EQ(shown(), (Texts{"x", "y"}));
    expectAssert("Invalid index", 3);
    EXPECT_EQ(box.getItem(2), "");
    EXPECT_FALSE(box.deleteItem(2));
    EXPECT_FALSE(box.updateItem("q", 7));
    EXPECT_FALSE(box.selectItemIndex(9));
    EXPECT_EQ(selection(), CB_ERR);
    EXPECT_EQ(box.getItemCount(), 2u);

    auto& drawn = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    SendMessageW(m_hwnd, CB_ADDSTRING, 0, 0x1234);
    EXPECT_EQ(drawn.getItem(0), "") << "an owner-drawn box without strings has no text";

    expectAssert("Not attached to a combo box control", 2);
    EXPECT_FALSE(ComboBoxImpl::resetSelection(WindowHandle()));
    WindowHandle const unattached;
    ComboBoxItems items;
    items.insert(L"kept", 0);
    ComboBoxImpl::deleteAllItems({&unattached, true, &items, nullptr});
    EXPECT_TRUE(items.empty()) << "the items beside the box go all the same";
}

TEST_F(ComboBoxTest, TheFilterNarrowsAndWidensWithTheSelection)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"ab", "ac", "b"});
    box.selectItemIndex(1);
    drop();
    box.onShowListBox();
    type(L'a');
    EXPECT_EQ(shown(), (Texts{"ab", "ac"}));
    EXPECT_EQ(selection(), 1);
    type(L'b');
    EXPECT_EQ(shown(), (Texts{"ab"}));
    EXPECT_EQ(selection(), CB_ERR);
    type(L'\b');
    EXPECT_EQ(shown(), (Texts{"ab", "ac"}));
    EXPECT_EQ(selection(), CB_ERR);
    type(L'z');
    EXPECT_TRUE(shown().empty());
    type(L'\b');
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
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(2));
    box.onHideListBox();
}

TEST_F(ComboBoxTest, ItemsChangedWhileFilteringStayInStep)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"pa", "x", "pa", "pb"});
    box.activateSorting(true);
    drop();
    box.onShowListBox();
    type(L'p');
    EXPECT_EQ(shown(), (Texts{"pa", "pa", "pb"}));
    SendMessageW(m_hwnd, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(2)) << "the second of two equal texts";
    EXPECT_EQ(box.getItem(1), "x") << "read from the items, not from the filtered box";
    EXPECT_EQ(box.findItem("X"), std::optional<std::size_t>(1)) << "found though the filter hides it";
    EXPECT_EQ(box.findItem("pb"), std::optional<std::size_t>(3));
    EXPECT_EQ(box.findItem("pa"), std::optional<std::size_t>(2)) << "the box's search finds the second first";
    ASSERT_TRUE(box.deleteItem(0));
    EXPECT_EQ(shown(), (Texts{"pa", "pb"}));
    EXPECT_EQ(box.getSelectedItemIndex(), std::optional<std::size_t>(1)) << "the same item, renumbered";
    ASSERT_TRUE(box.insertItem("pc", 0));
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

TEST_F(ComboBoxTest, SelectItemFindsTheExactTextFirst)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"abc", "ab", "abd"});
    ASSERT_TRUE(box.selectItem("ab"));
    EXPECT_EQ(selection(), 1);
    ASSERT_TRUE(box.selectItem("abc"));
    EXPECT_EQ(selection(), 0);
    EXPECT_FALSE(box.selectItem("zz"));
    EXPECT_TRUE(box.resetSelection());
    EXPECT_EQ(selection(), CB_ERR);
}

TEST_F(ComboBoxTest, ASortedDropDownListIsFilteredByRealKeys)
{
    ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sort"); });
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    box.activateSorting(true);
    box.addItems({"pear", "apple", "plum", "apple", "peach"}, false);
    std::vector<std::size_t> confirmed;
    m_combo->selectionConfirmedEvent.add([&](auto&, std::size_t index) { confirmed.push_back(index); });
    ASSERT_TRUE(focusWindow(m_hwnd));

    // Drops the list, types, picks the first item shown and confirms.
    auto const pick = [&](std::wstring const& typed, int downs)
    {
        pressKey(VK_F4);
        waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0; });
        for (wchar_t character : typed)
        {
            if (character == L'\b')
                pressKey(VK_BACK);
            else
                typeText(std::wstring(1, character));
        }
        for (int down = 0; down < downs; ++down)
            pressKey(VK_DOWN);
        pressKey(VK_RETURN);
        waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    };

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
    EXPECT_EQ(confirmed.back(), 3u);
    EXPECT_EQ(shown(), (Texts{"apple", "apple", "peach", "plum"}));

    factory().whileMenuShown = []
    {
        INPUT keys[4]{};
        for (auto& key : keys)
            key.type = INPUT_KEYBOARD;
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
    box.resetSelection();
    ASSERT_TRUE(focusWindow(m_hwnd));
    pick(L"p", 1); // plum, peach: plum
    ASSERT_EQ(confirmed.size(), 4u);
    EXPECT_EQ(confirmed.back(), 1u);
    EXPECT_EQ(shown().size(), 4u);
    ComboBoxImpl::vFuncPopupMenuSortStringSet(nullptr);
}

TEST_F(ComboBoxTest, TheSortMenuShowsTheStateAndOnlyAChoiceSwitchesIt)
{
    auto& box = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"b", "a"});
    // Each somewhere else: two at one place would make a double click.
    int x = 10;
    auto const rightClick = [this, &x] { click(m_hwnd, {x += 20, 10}, MouseButton::right); };
    expectAssert("Function for obtaining sort menu string hasn't been set.");
    rightClick();
    ASSERT_TRUE(waitFor([&] { return !assertions().empty(); }));
    EXPECT_EQ(factory().menusShown, 0);

    ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sorted"); });
    factory().whileMenuShown = [] { sendKeys({VK_ESCAPE}); };
    rightClick();
    ASSERT_TRUE(waitFor([&] { return factory().menusShown == 1; }));
    EXPECT_EQ(factory().lastMenu, (std::vector<std::pair<std::string, bool>>{{"Sorted", false}}));
    EXPECT_FALSE(box.isSorted()) << "dismissed: nothing changes";
    EXPECT_EQ(shown(), (Texts{"b", "a"}));

    factory().whileMenuShown = [] { sendKeys({VK_DOWN, VK_RETURN}); };
    rightClick();
    ASSERT_TRUE(waitFor([&] { return box.isSorted(); }));
    EXPECT_EQ(shown(), (Texts{"a", "b"}));
    rightClick();
    ASSERT_TRUE(waitFor([&] { return !box.isSorted(); }));
    EXPECT_EQ(factory().lastMenu, (std::vector<std::pair<std::string, bool>>{{"Sorted", true}}));
    EXPECT_EQ(shown(), (Texts{"b", "a"}));

    ShowWindow(m_hwnd, SW_HIDE); // the next box lies below this one
    auto& drawn = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    EXPECT_FALSE(drawn.isSortingPossible());
    rightClick();
    pumpMessages();
    EXPECT_EQ(factory().menusShown, 3) << "an owner-drawn box without sort strings shows no menu";
    factory().whileMenuShown = nullptr;
    ComboBoxImpl::vFuncPopupMenuSortStringSet(nullptr);
}

TEST_F(ComboBoxTest, OwnerDrawSortStringsSortAnOwnerDrawnBoxOnly)
{
    auto& plain = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"x"});
    expectAssert("Function only applies for owner draw combo boxes");
    plain.setOwnerDrawSortStrings({"b"}, true);
    EXPECT_FALSE(plain.isOwnerDrawStringFromHandler());
    expectAssert("CBS_SORT isn't supported, use sort functions on zuq::ui::ComboBox instead.");
    make(CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_SORT);
    ComboBoxImpl::checkSortingSupported(WindowHandle(m_hwnd));

    auto& box = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    for (LPARAM data : {10, 11, 12})
        SendMessageW(m_hwnd, CB_ADDSTRING, 0, data);
    box.setOwnerDrawSortStrings({"c", "a", "b"}, false);
    EXPECT_TRUE(box.isSortingPossible());
    EXPECT_FALSE(box.isOwnerDrawStringFromHandler());
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0); // "c"
    box.activateSorting(true);
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(0), "a");
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(2), "c");
    EXPECT_EQ(box.getUnsortedItemIndexFromSorted(0), 1u);
    EXPECT_EQ(selection(), 2) << "the same item, at its sorted position";
    EXPECT_EQ(SendMessageW(m_hwnd, CB_GETITEMDATA, 0, 0), 10) << "the box's own items are not moved";
    expectAssert("Invalid index for sorted owner draw combo box");
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(3), "");

    box.clearOwnerDrawSortStrings();
    EXPECT_FALSE(box.isSortingPossible());
    expectAssert("Sorted list hasn't been set for owner draw combo box");
    box.activateSorting(false);
    expectAssert("Combo box isn't sorted.");
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(0), "");
    expectAssert("Combo box isn't sorted");
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(0), 0u);
}

TEST_F(ComboBoxTest, OwnerDrawnItemsShowTheirSortStringsOrTheTextsOfTheirHandler)
{
    m_hwnd = createHiddenControl(L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL,
                                 {10, 10, 200, 200});
    m_combo = attach(m_hwnd, std::make_shared<zuq::ui::ComboBox>());
    auto& box = *m_combo->comboBoxInterface();
    std::vector<std::size_t> asked;
    m_combo->itemTextEvent.add(
        [&asked](auto&, std::size_t position)
        {
            asked.push_back(position);
            return std::string(8, 'W');
        });
    m_combo->itemTextColourEvent.add([](auto&) { return zuq::attr::Colour(255, 0, 0); });
    for (LPARAM data : {10, 11, 12})
        SendMessageW(m_hwnd, CB_ADDSTRING, 0, data);
    box.setOwnerDrawSortStrings({"WWWWWWWW", "", "b"}, false); // shown "", "b", "WWWWWWWW"
    box.activateSorting(true);
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0);
    ShowWindow(m_hwnd, SW_SHOW);
    RECT field{};
    GetClientRect(m_hwnd, &field);
    EXPECT_EQ(countRedPixels(m_hwnd, field), 0) << "the first sort string is empty";
    SendMessageW(m_hwnd, CB_SETCURSEL, 2, 0);
    EXPECT_GT(countRedPixels(m_hwnd, field), 10) << "the last sort string, in red";
    EXPECT_TRUE(asked.empty()) << "the sort strings are the box's own";

    box.setOwnerDrawSortStrings({"WWWWWWWW", "", "b"}, true);
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0);
    EXPECT_GT(countRedPixels(m_hwnd, field), 10) << "the handler's text";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), 0u);
    m_combo->itemTextEvent.clear();
    m_combo->itemTextColourEvent.clear();
}

// The heights of an owner-drawn box's selection field and items.
struct ItemHeights
{
    LRESULT field, items;
    bool operator==(ItemHeights const&) const = default;
};

class ComboBoxItemHeightTest : public ComboBoxTest
{
protected:
    // Before and after the platform object of a box with a font 16 pixels
    // high is attached.
    std::pair<ItemHeights, ItemHeights> heightsAroundAttach()
    {
        zuq::platform::windows::UniqueFont const font(
            CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Liberation Sans"));
        HWND const combo = createHiddenControl(
            L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, {10, 10, 200, 200});
        SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        auto const heights = [combo]
        {
            return ItemHeights{SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0),
                               SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0)};
        };
        ItemHeights const before = heights();
        auto const ui = std::make_shared<zuq::ui::ComboBox>();
        ui->attach(WindowHandle(combo), true);
        ItemHeights const after = heights();
        ui->detach(true); // the box goes before its font
        return {before, after};
    }
    // What a box answers for its selection field once it has been given
    // `height` (some add their border).
    LRESULT fieldHeightAnsweredFor(LRESULT height)
    {
        HWND const combo = createHiddenControl(
            L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, {10, 10, 200, 200}, 101);
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
        LRESULT const answer = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
        DestroyWindow(combo);
        return answer;
    }
};

TEST_F(ComboBoxItemHeightTest, At96DpiTheHeightsAreLeftAlone)
{
    ASSERT_EQ(screenDpi(), 96);
    auto const [before, after] = heightsAroundAttach();
    EXPECT_EQ(after, before);
}

TEST_F(ComboBoxItemHeightTest, At144DpiTheHeightsGrowWithTheFont)
{
    ASSERT_EQ(screenDpi(), 144);
    auto const after = heightsAroundAttach().second;
    EXPECT_EQ(after.items, 21) << "16 and the scaled 3 pixels, rounded";
    EXPECT_EQ(after.field, fieldHeightAnsweredFor(21));
}

TEST_F(ComboBoxTest, CtrlHeldCharactersAreSwallowedWithoutFiltering)
{
    make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"ab", "b"});
    ASSERT_TRUE(focusWindow(m_hwnd));
    pressKey(VK_F4);
    ASSERT_TRUE(waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    pressKey('B', VK_CONTROL);
    pumpMessages();
    EXPECT_EQ(shown(), (Texts{"ab", "b"}));
    EXPECT_EQ(selection(), CB_ERR) << "the box saw no character either";
    typeText(L"b");
    EXPECT_EQ(shown(), (Texts{"b"}));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(shown(), (Texts{"ab", "b"}));
}

} // namespace
} // namespace zuq::test
