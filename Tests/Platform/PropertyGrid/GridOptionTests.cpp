// Option rows in their four edit modes: the combo box each mode makes, the
// sorted owner-drawn list and its selection, the type-ahead list, and how a
// list is opened and widened.
#include "GridOptionFixture.h"

#include <algorithm>
#include <map>

namespace zuq::test
{
namespace
{

using Mode = zuq::ui::PropertyGridProperty::OptionEditMode;
using ValueType = zuq::ui::PropertyGridProperty::ValueType;
using ControlType = zuq::ui::OwnerDrawData::ControlType;
using zuq::platform::windows::DcSelection;
using zuq::platform::windows::WindowDc;

} // namespace

// The five cases share one grid: each adds a row, opens it, looks at the combo box and ends the
// edit, so that comboOf finds the new box and not the last one.
TEST_F(GridOptionTest, EachModeMakesItsComboBox)
{
    // One mode and sort setting with the combo box it has to give: the style bits and whether the
    // value can be typed.
    struct Case
    {
        Mode mode;
        bool sorted;
        LONG_PTR style; // of CBS_SORT and CBS_OWNERDRAWFIXED
        bool typing;
    };
    // Masks off the other style bits. The sorted owner-drawn case expects no CBS_SORT, because
    // that list is put in order by the row's own index table and not by the control.
    constexpr LONG_PTR s_kinds = CBS_SORT | CBS_OWNERDRAWFIXED;
    auto grid = makeGrid();
    for (Case const c :
         {Case{Mode::chooseOrType, false, 0, true}, Case{Mode::chooseOnly, true, CBS_SORT, false},
          Case{Mode::ownerDrawn, true, CBS_OWNERDRAWFIXED, false},
          Case{Mode::typeAhead, true, CBS_SORT, true}, Case{Mode::typeAhead, false, 0, true}})
    {
        auto row = addOptionRow(*grid, "Pick", {"b", "a"}, "a", c.mode);
        // Set before the edit opens, since the sort style is fixed when the combo box is created.
        row.sortOptionList(c.sorted);
        edit(*grid, row);
        HWND const combo = comboOf(*grid);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(GetWindowLongPtrW(combo, GWL_STYLE) & s_kinds, c.style) << static_cast<int>(c.mode);
        EXPECT_EQ(mfcRow(row)->IsAllowEdit() != FALSE, c.typing);
        EXPECT_EQ(GetDlgCtrlID(combo), 3);
        EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
        stopEditing(*grid);
    }
}

// The handler notes which option it is asked to paint at which height, and the pixels then show
// that each item's swatch and background really reached the list.
TEST_F(GridOptionTest, AnOwnerDrawnListPaintsItsItemsSortedWithEmptyTextFirst)
{
    auto grid = makeGrid();
    auto row = addOptionRow(*grid, "Drawn", {"b", "", "A", "a"}, "a", Mode::ownerDrawn);
    // The map is ordered by the item's top, so walking through it gives the options from top to
    // bottom. An item painted twice only overwrites its own entry.
    std::map<LONG, std::size_t> drawnAt; // item top -> option index
    row.onOwnerDrawHandlers(grid.get())
        .add(
            [&](auto&, zuq::ui::PropertyGridProperty const&, zuq::ui::OwnerDrawData const& item)
            {
                // The handler may also be called for something other than an item of the list;
                // such calls would spoil the map and are left out.
                auto const rect = item.getDrawRectangle();
                if (!rect || !item.isItemIndexValid() || item.getControlType() != ControlType::comboBox)
                    return;
                drawnAt[rect->top] = item.getItemIndex();
                paintSwatch(item, s_optionColours[item.getItemIndex()]);
            });
    for (bool const sorted : {false, true})
    {
        row.sortOptionList(sorted);
        // Forgets the tops of the first pass; otherwise the wait below would end at once on the
        // old four entries.
        drawnAt.clear();
        HWND const list = openList(*grid, row);
        ASSERT_TRUE(waitFor([&] { return drawnAt.size() == 4; }));
        // Sorted, the options "b", "", "A", "a" read "", "A", "a", "b", which are the indexes 1,
        // 2, 3, 0.
        std::vector<std::size_t> order;
        order.reserve(drawnAt.size());
        for (auto const& [top, index] : drawnAt)
            order.push_back(index);
        // "A" and "a" are equal with case ignored and keep their order.
        std::vector<std::size_t> const expected =
            sorted ? std::vector<std::size_t>{1, 2, 3, 0} : std::vector<std::size_t>{0, 1, 2, 3};
        EXPECT_EQ(order, expected);
        int const height = static_cast<int>(SendMessageW(comboOf(*grid), CB_GETITEMHEIGHT, 0, 0));
        for (std::size_t position = 0; position < expected.size(); ++position)
        {
            // With items 16 high, position 2 gives y = 40, the middle of the third item.
            int const middle = static_cast<int>(position) * height + height / 2;
            EXPECT_EQ(pixelAt(list, {s_swatchWidth / 2, middle}), s_optionColours[expected[position]]);
            // Beside the handler's swatch: the selection's colour on "a".
            bool const selected = expected[position] == 3;
            // The background depends on the option and not on the position: "a" has index 3 and is
            // the last item unsorted, but the third when sorted.
            EXPECT_EQ(pixelAt(list, {s_swatchWidth + 8, middle}),
                      GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW))
                << position;
        }
        stopEditing(*grid);
    }
}

// Covers the painting of the value in the grid itself, where the handler has to be given the index
// of the current option, or no valid index when the value is no option.
TEST_F(GridOptionTest, AnOwnerDrawnValueIsPaintedWithTheSelectedOption)
{
    auto grid = makeGrid();
    auto row = addOptionRow(*grid, "Drawn", {"red", "green", "blue"}, "green", Mode::ownerDrawn);
    std::vector<std::optional<std::size_t>> values;
    row.onOwnerDrawHandlers(grid.get())
        .add(
            [&](auto&, zuq::ui::PropertyGridProperty const&, zuq::ui::OwnerDrawData const& item)
            {
                // The missing index is recorded as nullopt, and the handler returns before it can
                // index the colour table with it.
                if (!item.isItemIndexValid())
                {
                    values.emplace_back(std::nullopt);
                    return;
                }
                values.emplace_back(item.getItemIndex());
                paintSwatch(item, s_optionColours[item.getItemIndex()]);
            });
    POINT const at = valuePoint(*grid, row);
    // The swatch at the left of the value has the colour of option 1, "green".
    EXPECT_EQ(pixelAt(hwndOf(*grid), {at.x - 10, at.y}), s_optionColours[1]);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), std::optional<std::size_t>(1));
    row.sortOptionList(true);
    row.setValue(std::string("blue"), false);
    // The index counts the options as added: "blue" stays 2, although the sorted list shows it
    // first.
    EXPECT_EQ(row.getSelectedOptionIndex(), 2);
    // Asks for a full repaint, so that the next pixel is sure to come from the new value.
    InvalidateRect(hwndOf(*grid), nullptr, TRUE);
    EXPECT_EQ(pixelAt(hwndOf(*grid), {at.x - 10, at.y}), s_optionColours[2]);
    row.setValue(std::string("violet"), false);
    EXPECT_EQ(row.getSelectedOptionIndex(), -1);
    // Drops the earlier records, so the comparison sees just the paint that follows: one call,
    // without an option.
    values.clear();
    InvalidateRect(hwndOf(*grid), nullptr, TRUE);
    UpdateWindow(hwndOf(*grid));
    EXPECT_EQ(values, std::vector<std::optional<std::size_t>>{std::nullopt}) << "no option: item id -1";
}

// The selected option is named by its index as added, so flipping the sort order must leave it
// alone, while the two lookups translate between that index and the position shown.
TEST_F(GridOptionTest, SortingFlipsKeepTheSelectedOptionAndTellTheHandler)
{
    auto grid = makeGrid();
    auto row = addOptionRow(*grid, "Drawn", {"c", "a", "b"}, "b", Mode::ownerDrawn);
    auto* const platform = platformRow(row);
    std::vector<bool> told;
    row.onSortStateChangedHandlers(grid.get())
        .add([&](auto&, zuq::ui::PropertyGridProperty const&, bool sorted) { told.push_back(sorted); });
    EXPECT_EQ(row.getSelectedOptionIndex(), 2);
    row.sortOptionList(true);
    EXPECT_EQ(row.getSelectedOptionIndex(), 2);
    // Sorted, "c", "a", "b" read a, b, c. Option 2, "b", is therefore shown at position 1, and
    // position 0 shows option 1, "a".
    EXPECT_EQ(platform->getSortedOptionListIndexFromUnsorted(2), 1);
    EXPECT_EQ(platform->getUnsortedOptionListIndexFromSorted(0), 1);
    // The event is fired by hand after each flip and reports the state at that moment. `told` ends
    // with two entries, so sortOptionList does not notify by itself.
    row.getExistingProperty()->fireOnSortStateChangedEvent();
    row.sortOptionList(false);
    EXPECT_EQ(row.getSelectedOptionIndex(), 2);
    row.getExistingProperty()->fireOnSortStateChangedEvent();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // The comparison answers "comes before": empty text precedes other text, and equal texts give
    // false both ways, as a sort needs.
    EXPECT_TRUE(platform->CompareStrings(L"", L"a"));
    EXPECT_FALSE(platform->CompareStrings(L"a", L""));
    EXPECT_FALSE(platform->CompareStrings(L"", L""));
    EXPECT_TRUE(platform->CompareStrings(L"\u00e4", L"\u00c4b")) << "case ignored beyond ASCII";
}

// Whatever puts the value back, be it an undone choice, a reset of all rows or a reset of this
// one, the selected index has to go back with it.
TEST_F(GridOptionTest, AnOwnerDrawnSelectionFollowsAResetAndAnUnhandledChoice)
{
    auto grid = makeGrid();
    auto row = addOptionRow(*grid, "Drawn", {"one", "two", "three"}, "one", Mode::ownerDrawn);
    row.sortOptionList(true);
    // No change handler: the choice is undone, and so is its selection.
    choose(*grid, row, 2); // sorted: one, three, two
    EXPECT_EQ(stringValue(row), "one");
    EXPECT_EQ(row.getSelectedOptionIndex(), 0);
    std::vector<std::string> changes;
    // From here on a handler is present, so the choices below are kept instead of undone.
    grid->propertyChangedEvent.add([&](auto&, zuq::ui::PropertyGridProperty& p)
                                   { changes.push_back(stringValue(p)); });
    // Position 1 of the sorted list is "three", which was added last and so has index 2.
    choose(*grid, row, 1);
    EXPECT_EQ(stringValue(row), "three");
    EXPECT_EQ(row.getSelectedOptionIndex(), 2);
    EXPECT_EQ(changes, std::vector<std::string>{"three"});
    grid->propertyGridInterface()->resetAllPropertiesToOriginalValues(true);
    EXPECT_EQ(stringValue(row), "one");
    EXPECT_EQ(row.getSelectedOptionIndex(), 0);
    // Chooses "two" again, so that the row's own reset has something to undo.
    choose(*grid, row, 2);
    row.resetToOriginalValue();
    EXPECT_EQ(row.getSelectedOptionIndex(), 0);
}

// The mode is set here before any option exists, which leaves the order list empty. Each
// expectAssert has to stand before the call that raises its message.
TEST_F(GridOptionTest, TheSortedOrderReflectsTheOptionsWhenTheModeWasSet)
{
    auto grid = makeGrid();
    auto early = zuq::ui::PropertyGridProperty::createValueProperty(ValueType::stringType);
    expectAssert("Is only to be called for option/combo properties.");
    early.setOptionEditMode(Mode::ownerDrawn);
    early.addOption("x");
    early.addOption("y");
    early.sortOptionList(true);
    auto row = addRow(*grid, std::move(early));
    expectAssert("Sorted cross-ref list out of sync.");
    // Position 1 is not in the empty order list, so the lookup asserts and gives the position back
    // unchanged. The opposite lookup below does the same with index 0.
    EXPECT_EQ(platformRow(row)->getUnsortedOptionListIndexFromSorted(1), 1);
    expectAssert("Unsorted index wasn't found in index map.");
    EXPECT_EQ(platformRow(row)->getSortedOptionListIndexFromUnsorted(0), 0);
    // Set again, the mode lists every option once.
    row.setOptionEditMode(Mode::ownerDrawn);
    // A second call must not append the options again: with two options, position 1 is found, and
    // position 2 lies past the end and asserts.
    row.setOptionEditMode(Mode::ownerDrawn);
    EXPECT_EQ(platformRow(row)->getUnsortedOptionListIndexFromSorted(1), 1);
    expectAssert("Sorted cross-ref list out of sync.");
    EXPECT_EQ(platformRow(row)->getUnsortedOptionListIndexFromSorted(2), 2);
    // -1 stands for no selection and passes through without an assertion.
    EXPECT_EQ(platformRow(row)->getUnsortedOptionListIndexFromSorted(-1), -1);
}

// Keys are handed straight to the row, and after each one the list, the editor text and the
// selection are compared. The full sorted list is apple, apricot, pear, plum.
TEST_F(GridOptionTest, ATypeAheadListNarrowsInTheOrderShownAndShowsAllWhenClosed)
{
    auto grid = makeGrid();
    auto row = addOptionRow(*grid, "Fruit", {"pear", "apple", "plum", "apricot"}, "plum", Mode::typeAhead);
    row.sortOptionList(true);
    // An empty handler is enough: without one, the choice of "pear" below would be undone.
    grid->propertyChangedEvent.add([](auto&, auto&) {});
    auto* const platform = platformRow(row);
    EXPECT_FALSE(platform->onCharacterKeyPressed('p')) << "no list dropped";
    openList(*grid, row);
    HWND const combo = comboOf(*grid);
    // Expects the row to take the key, then gives the list and the editor text as they stand after
    // it.
    auto const typeAhead = [&](wchar_t c)
    {
        EXPECT_TRUE(platform->onCharacterKeyPressed(c));
        return std::make_pair(itemsOf(combo), editorText(*grid));
    };
    using Seen = std::pair<std::vector<std::wstring>, std::wstring>;
    auto const selected = [&] { return SendMessageW(combo, CB_GETCURSEL, 0, 0); };
    EXPECT_EQ(typeAhead(L'p'), (Seen{{L"pear", L"plum"}, L"p"})) << "the value it opened with is not typed";
    // "plum" is second in the narrowed list. With "plum" alone in the list it moves to 0, and
    // Backspace returns it to 1.
    EXPECT_EQ(selected(), 1) << "the value stays selected";
    // The match ignores case, but the editor keeps the letter as it was typed.
    EXPECT_EQ(typeAhead(L'L'), (Seen{{L"plum"}, L"pL"}));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(typeAhead(L'\b'), (Seen{{L"pear", L"plum"}, L"p"}));
    EXPECT_EQ(selected(), 1);
    // A choice from the narrowed list takes the item shown there.
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    // Position 0 is "pear" in the narrowed list; in the full list it would have been "apple".
    platform->OnSelectCombo();
    EXPECT_EQ(stringValue(row), "pear");
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    pumpMessages();
    EXPECT_EQ(itemsOf(combo), (std::vector<std::wstring>{L"apple", L"apricot", L"pear", L"plum"}));
    // With all four options back, the selection sits at the place of "pear" in the full list.
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    // Text typed before the list opened narrows it first.
    SetWindowTextW(editorOf(*grid), L"ap");
    // "ap" differs from the value, so it counts as typed and is kept: the next letter extends it
    // to "apr" instead of starting anew.
    platform->onClickComboButton();
    EXPECT_EQ(typeAhead(L'r'), (Seen{{L"apricot"}, L"apr"}));
    // Character 27 closes the list and puts the value back. That value is "pear", chosen above,
    // and no longer the "plum" of the start.
    EXPECT_TRUE(platform->onCharacterKeyPressed(27));
    pumpMessages();
    EXPECT_EQ(editorText(*grid), L"pear");
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(itemsOf(combo).size(), 4u);
    stopEditing(*grid);
}

// Compares the dropped width before and after opening for short options, then checks the exact
// width for a long one.
TEST_F(GridOptionTest, AListIsWidenedOnlyForAnOptionWiderThanIt)
{
    auto grid = makeGrid();
    auto narrow = addOptionRow(*grid, "Narrow", {"a", "b"}, "a", Mode::chooseOnly);
    std::string const longText(80, 'W');
    auto wide = addOptionRow(*grid, "Wide", {"a", longText}, "a", Mode::chooseOnly);
    edit(*grid, narrow);
    // Taken while the list is still closed, as the width that opening must not change.
    LRESULT const before = SendMessageW(comboOf(*grid), CB_GETDROPPEDWIDTH, 0, 0);
    openList(*grid, narrow);
    EXPECT_EQ(SendMessageW(comboOf(*grid), CB_GETDROPPEDWIDTH, 0, 0), before);
    stopEditing(*grid);
    openList(*grid, wide);
    HWND const combo = comboOf(*grid);
    WindowDc const dc(hwndOf(*grid));
    // The text is measured in the grid's own font; another font selected into the device context
    // would give another width.
    DcSelection const font(dc.get(),
                           reinterpret_cast<HGDIOBJ>(SendMessageW(hwndOf(*grid), WM_GETFONT, 0, 0)));
    std::wstring const text(80, L'W');
    RECT measured{};
    // DT_CALCRECT draws nothing and only sizes the rectangle. Its left stays 0, so its right is
    // the text's width.
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT);
    // Multiplying first keeps the fraction: 10 at 96 dpi and 15 at 144, where 144 / 96 taken first
    // would round down to 1 and give 10.
    int const margin = GetDeviceCaps(dc.get(), LOGPIXELSX) * 10 / 96;
    LRESULT const widened = SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0);
    RECT screen{};
    GetWindowRect(combo, &screen);
    // The exact width is checked only where the widened list fits between the combo box's left
    // edge and the right edge of the screen.
    if (GetSystemMetrics(SM_CXSCREEN) - screen.left < measured.right + margin)
        GTEST_SKIP() << "the screen is too narrow for the widened list to fit right of the grid";
    EXPECT_EQ(widened, measured.right + margin);
    stopEditing(*grid);
}

} // namespace zuq::test

namespace zuq::test
{
namespace
{

// An owner-drawn list's items are a little taller than a plain owner-drawn
// combo box's from a scale of 150 %.
void checkTheItemHeightAtThisDpi(zuq::ui::PropertyGridControl& grid, int expectedChange)
{
    auto row = addOptionRow(grid, "Drawn", {"a", "b"}, "a", OptionMode::ownerDrawn);
    edit(grid, row);
    HWND const combo = comboOf(grid);
    ASSERT_NE(combo, nullptr);
    RECT rect{};
    GetWindowRect(combo, &rect);
    // A child window is placed in its parent's coordinates, so the screen rectangle is converted
    // first; the 2 stands for the two corners of the RECT.
    MapWindowPoints(nullptr, hwndOf(grid), reinterpret_cast<POINT*>(&rect), 2);
    HWND const plain = CreateWindowExW(
        0, L"ComboBox", L"", WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
        rect.left, rect.top, rect.right - rect.left, 400, hwndOf(grid), nullptr, nullptr, nullptr);
    // The item height depends on the font, so the plain box gets the grid's font before the two
    // are compared.
    SendMessageW(plain, WM_SETFONT, SendMessageW(hwndOf(grid), WM_GETFONT, 0, 0), FALSE);
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0),
              SendMessageW(plain, CB_GETITEMHEIGHT, 0, 0) + expectedChange);
    // comboOf takes the newest combo box under the grid, so this one has to go before anything
    // looks for the row's own.
    DestroyWindow(plain);
    stopEditing(grid);
}

} // namespace

TEST_F(GridOptionTest, TheOwnerDrawnItemHeightAt96Dpi)
{
    // The expected difference of 0 holds for this scale, so at any other the test fails here
    // before measuring. The temporary grid below lives until the call has returned.
    ASSERT_EQ(screenDpi(), 96);
    checkTheItemHeightAtThisDpi(*makeGrid(), 0);
}

TEST_F(GridOptionTest, TheOwnerDrawnItemHeightAt144Dpi)
{
    ASSERT_EQ(screenDpi(), 144);
    // At 144 dpi, which is 150 %, the row's items have to be one pixel taller than the plain
    // box's.
    checkTheItemHeightAtThisDpi(*makeGrid(), 1);
}

} // namespace zuq::test
