// Owner-drawn combo boxes: the items their requests name, their sort
// strings and texts, and their heights at each DPI.
#include "ComboBoxFixture.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/OwnerDrawData.h"

using zuq::platform::windows::ComboBoxImpl;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

// A draw request carries the row in the native box, while the drawing code needs the index in the
// order of insertion. The request is filled in by hand, so nothing has to be painted.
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
    // The rows are "" (3), A (1), a (2) and b (0), so the last row names item 0. Once sorting is
    // off, the row and the index are the same number.
    EXPECT_EQ(indexDrawnAt(3), 0u);
    box.activateSorting(false);
    EXPECT_EQ(indexDrawnAt(3), 3u);
}

// An owner-drawn box without strings gives Windows nothing to sort by, so the caller supplies one
// sort string for each item. The test goes through the refusals, the mapping and the state after
// the strings are cleared.
TEST_F(ComboBoxTest, OwnerDrawSortStringsSortAnOwnerDrawnBoxOnly)
{
    auto& plain = make(CBS_DROPDOWNLIST | CBS_HASSTRINGS, {"x"});
    expectAssert("Function only applies for owner draw combo boxes");
    plain.setOwnerDrawSortStrings({"b"}, true);
    // The call above is refused as a whole: its true has not been taken over.
    EXPECT_FALSE(plain.isOwnerDrawStringFromHandler());
    expectAssert("CBS_SORT isn't supported, use sort functions on zuq::ui::ComboBox instead.");
    make(CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_SORT);
    ComboBoxImpl::checkSortingSupported(WindowHandle(m_hwnd));

    auto& box = make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    // Without CBS_HASSTRINGS the box stores the passed value itself as the item's data and not as
    // a pointer to text.
    for (LPARAM data : {10, 11, 12})
        SendMessageW(m_hwnd, CB_ADDSTRING, 0, data);
    box.setOwnerDrawSortStrings({"c", "a", "b"}, false);
    EXPECT_TRUE(box.isSortingPossible());
    EXPECT_FALSE(box.isOwnerDrawStringFromHandler());
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0); // "c"
    // The strings c, a, b sort to a (1), b (2), c (0). The selected item 0 therefore goes from row
    // 0 to row 2, while row 0 now stands for item 1.
    box.activateSorting(true);
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(0), "a");
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(2), "c");
    EXPECT_EQ(box.getUnsortedItemIndexFromSorted(0), 1u);
    EXPECT_EQ(selection(), 2) << "the same item, at its sorted position";
    EXPECT_EQ(SendMessageW(m_hwnd, CB_GETITEMDATA, 0, 0), 10) << "the box's own items are not moved";
    expectAssert("Invalid index for sorted owner draw combo box");
    // Three strings give the positions 0 to 2, so 3 is the first one out of range and is answered
    // with an empty text.
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(3), "");

    box.clearOwnerDrawSortStrings();
    EXPECT_FALSE(box.isSortingPossible());
    expectAssert("Sorted list hasn't been set for owner draw combo box");
    // The request to switch sorting asserts even for false, because there is no sorted list left
    // to act on.
    box.activateSorting(false);
    expectAssert("Combo box isn't sorted.");
    EXPECT_EQ(box.onSortedItemOwnerDrawStringGet(0), "");
    expectAssert("Combo box isn't sorted");
    EXPECT_EQ(box.getSortedItemIndexFromUnsorted(0), 0u);
}

// The two sources of an item's text are told apart by pixels: what is drawn in the selection field
// is either the sort string of the selected row or the answer of the text handler.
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
            // Wide letters in pure red give the pixel count something clear to find.
            return std::string(8, 'W');
        });
    m_combo->itemTextColourEvent.add([](auto&) { return zuq::attr::Colour(255, 0, 0); });
    for (LPARAM data : {10, 11, 12})
        SendMessageW(m_hwnd, CB_ADDSTRING, 0, data);
    box.setOwnerDrawSortStrings({"WWWWWWWW", "", "b"}, false); // shown "", "b", "WWWWWWWW"
    box.activateSorting(true);
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0);
    // The box is shown after its items, strings and handlers are in place, so its first painting
    // already uses them.
    ShowWindow(m_hwnd, SW_SHOW);
    RECT field{};
    GetClientRect(m_hwnd, &field);
    EXPECT_EQ(countRedPixels(m_hwnd, field), 0) << "the first sort string is empty";
    SendMessageW(m_hwnd, CB_SETCURSEL, 2, 0);
    EXPECT_GT(countRedPixels(m_hwnd, field), 10) << "the last sort string, in red";
    EXPECT_TRUE(asked.empty()) << "the sort strings are the box's own";

    // The true makes the handler the source of the texts. Row 0 painted no red before, so red
    // there now comes from the handler.
    box.setOwnerDrawSortStrings({"WWWWWWWW", "", "b"}, true);
    SendMessageW(m_hwnd, CB_SETCURSEL, 0, 0);
    EXPECT_GT(countRedPixels(m_hwnd, field), 10) << "the handler's text";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), 0u);
    // The text handler writes to a local vector and must not be called by a painting after the
    // test has returned.
    m_combo->itemTextEvent.clear();
    m_combo->itemTextColourEvent.clear();
}

// The heights of an owner-drawn box's selection field and items.
struct ItemHeights
{
    // Windows keeps the two apart: CB_GETITEMHEIGHT answers for the field when asked about item -1
    // and for the list's rows when asked about item 0.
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
        // A negative height asks for characters 16 pixels high, without the leading a positive one
        // would include.
        zuq::platform::windows::UniqueFont const font(
            CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Liberation Sans"));
        HWND const combo = createHiddenControl(
            L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, {10, 10, 200, 200});
        // The font has to be set before the attach, because the heights expected at 144 DPI are
        // worked out from it.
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
        // No user-interface object is attached to this box, so it is destroyed here.
        DestroyWindow(combo);
        return answer;
    }
};

TEST_F(ComboBoxItemHeightTest, At96DpiTheHeightsAreLeftAlone)
{
    // The process cannot choose the screen's DPI for itself, so each of the two height tests
    // requires its own setting and fails at once under another.
    ASSERT_EQ(screenDpi(), 96);
    auto const [before, after] = heightsAroundAttach();
    EXPECT_EQ(after, before);
}

TEST_F(ComboBoxItemHeightTest, At144DpiTheHeightsGrowWithTheFont)
{
    ASSERT_EQ(screenDpi(), 144);
    auto const after = heightsAroundAttach().second;
    // 144 DPI is 1.5 times 96, so 3 pixels become 4.5, and 16 + 4.5 = 20.5 rounds to 21.
    EXPECT_EQ(after.items, 21) << "16 and the scaled 3 pixels, rounded";
    EXPECT_EQ(after.field, fieldHeightAnsweredFor(21));
}

} // namespace
} // namespace zuq::test
