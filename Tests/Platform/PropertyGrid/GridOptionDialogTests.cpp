// The four option modes in a real modal dialog, worked with real mouse and
// keys; the owner-drawn list and value are checked by their pixels.
#include "GridDialogFixture.h"
#include "GridOptionFixture.h"

namespace zuq::test
{
namespace
{

// The values are used as indexes into m_rows, so their order must match the order in which SetUp
// adds the rows.
enum OptionRow
{
    freeRow,
    choiceRow,
    drawnRow,
    typedRow,
};

// The tests send real input from inside the runDialog script, while questions about the grid go
// through askDialog. The results are kept in locals and members and checked after runDialog has
// returned.
class GridOptionDialogTest : public GridDialogTest
{
protected:
    void SetUp() override
    {
        GridDialogTest::SetUp();
        // Only stored here: the rows are added when the callback is called with the dialog's grid,
        // so m_rows is empty until then.
        m_addRows = [this](zuq::ui::PropertyGridControl& grid)
        {
            m_rows.push_back(
                addOptionRow(grid, "Free", {"Small", "Medium", "Large"}, "Medium", OptionMode::chooseOrType));
            m_rows.push_back(addOptionRow(grid, "Choice", {"Steel", "Brass", "Aluminium"}, "Steel",
                                          OptionMode::chooseOnly));
            m_rows.back().sortOptionList(true);
            m_rows.push_back(addOptionRow(grid, "Drawn", {"Red", "Green", "Blue", "Amber"}, "Green",
                                          OptionMode::ownerDrawn));
            m_rows.back().onOwnerDrawHandlers(&grid).add(
                [](auto&, zuq::ui::PropertyGridProperty const&, zuq::ui::OwnerDrawData const& item)
                {
                    // Without this check an item with no option would index outside
                    // s_optionColours. The table has four colours, just enough for this row's four
                    // options.
                    if (item.isItemIndexValid())
                        paintSwatch(item, s_optionColours[item.getItemIndex()]);
                });
            m_rows.push_back(addOptionRow(grid, "Typed", {"pear", "apple", "plum", "apricot"}, "plum",
                                          OptionMode::typeAhead));
            m_rows.back().sortOptionList(true);
            // Each notified change is kept as "name=value" in order of arrival, so one comparison
            // covers the count, the order and the values.
            grid.propertyChangedEvent.add([this](auto&, zuq::ui::PropertyGridProperty& row)
                                          { m_changes.push_back(row.getName() + "=" + stringValue(row)); });
        };
    }

    std::string valueOf(OptionRow row) const
    {
        return askDialog<std::string>([&] { return stringValue(m_rows[row]); });
    }
    HWND combo() const
    {
        return askDialog<HWND>([&] { return comboOf(*m_grid); });
    }
    // Without a combo box the message goes to a null window and gives 0, so the answer is false
    // and waitFor can go on asking.
    bool dropped() const
    {
        return askDialog<bool>([&] { return SendMessageW(comboOf(*m_grid), CB_GETDROPPEDSTATE, 0, 0) != 0; });
    }
    std::vector<std::wstring> items() const
    {
        return askDialog<std::vector<std::wstring>>([&] { return itemsOf(comboOf(*m_grid)); });
    }
    // A person's click on the item at `position` of the dropped list.
    void clickItem(int position) const
    {
        // The click goes to the vertical middle of the item, in the list's own coordinates: with
        // items 16 high, position 1 gives y = 24. This holds as long as the list is not scrolled.
        // `position` counts the items as shown, not as added.
        HWND const list = listOf(combo());
        int const height = static_cast<int>(SendMessageW(combo(), CB_GETITEMHEIGHT, 0, 0));
        click(list, {30, position * height + height / 2});
    }
    // Uses the same row arithmetic as clickItem; `x` decides whether the pixel lies in the swatch
    // or beside it.
    COLORREF listPixel(int position, int x) const
    {
        HWND const list = listOf(combo());
        int const height = static_cast<int>(SendMessageW(combo(), CB_GETITEMHEIGHT, 0, 0));
        return pixelAt(list, {x, position * height + height / 2});
    }

    // Filled by the handler while the dialog runs and compared after it has closed.
    std::vector<std::string> m_changes;
};

} // namespace

// One dialog session works three rows in turn. Each edit is waited out before the next click,
// because the steps share one grid and a click during an open edit would mix their results.
TEST_F(GridOptionDialogTest, ChoosingTypingAndOwnerDrawnOptionsByMouseAndKeys)
{
    std::string typedFree, clickedChoice, clickedDrawn;
    bool choiceOpened = false, drawnOpened = false, closesDropped = false;
    std::vector<COLORREF> drawnItems, besideItems;
    COLORREF drawnValue = 0;
    runDialog(
        [&]
        {
            // Choose or type: typed text that is no option is taken.
            clickValue(freeRow);
            waitFor([&] { return editing(freeRow); });
            replaceText(L"Huge");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            typedFree = valueOf(freeRow);

            // Choose only: a click on the value drops the sorted list.
            clickValue(choiceRow);
            // Waiting for the edit alone would not do: clickItem needs the dropped list to click
            // in.
            choiceOpened = waitFor([&] { return editing(choiceRow) && dropped(); });
            clickItem(1); // Aluminium, Brass, Steel
            // The click already changes the value while the edit is open; Return then ends the
            // edit.
            waitFor([&] { return valueOf(choiceRow) == "Brass"; });
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            clickedChoice = valueOf(choiceRow);

            // Owner-drawn: the handler paints the items and the value.
            clickValue(drawnRow);
            drawnOpened = waitFor([&] { return editing(drawnRow) && dropped(); });
            // The pixels have to be read before an item is clicked, since that closes the list.
            // The swatch is 12 wide, so x = 6 lies inside it and x = 20 beside it, where the
            // item's background shows.
            for (int position = 0; position < 4; ++position)
            {
                drawnItems.push_back(listPixel(position, s_swatchWidth / 2));
                besideItems.push_back(listPixel(position, s_swatchWidth + 8));
            }
            clickItem(3);
            waitFor([&] { return valueOf(drawnRow) == "Amber"; });
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            clickedDrawn = valueOf(drawnRow);
            // The point is asked for in the grid's coordinates; 10 pixels to the left of it lies
            // the swatch that the handler paints for the value.
            auto const value = askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[drawnRow]); });
            drawnValue = pixelAt(m_gridWindow, {value.x - 10, value.y});
            // The dialog closes while a list is dropped.
            clickValue(choiceRow);
            // The script ends here with the edit open, so the dialog has to close over a dropped
            // list.
            closesDropped = waitFor([&] { return dropped(); });
        });
    EXPECT_FALSE(m_closedByDialog);
    EXPECT_EQ(typedFree, "Huge");
    EXPECT_TRUE(choiceOpened);
    EXPECT_EQ(clickedChoice, "Brass");
    EXPECT_TRUE(drawnOpened);
    std::vector<COLORREF> const swatches(std::begin(s_optionColours), std::end(s_optionColours));
    // This list is not sorted, so the position in the list and the option's index are the same,
    // and the colours must come in table order.
    EXPECT_EQ(drawnItems, swatches);
    // "Green" was selected when the list opened.
    EXPECT_EQ(besideItems, (std::vector<COLORREF>{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHT),
                                                  GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)}));
    EXPECT_EQ(clickedDrawn, "Amber");
    EXPECT_EQ(drawnValue, s_optionColours[3]);
    // Exactly three entries: each choice was notified once, and the list left open at the end
    // added none.
    EXPECT_EQ(m_changes, (std::vector<std::string>{"Free=Huge", "Choice=Brass", "Drawn=Amber"}));
    EXPECT_TRUE(closesDropped);
}

// The first edit narrows the list and takes an option from it; the second narrows it and is given
// up by Escape. In both, the first key closes the list and a second one ends the edit.
TEST_F(GridOptionDialogTest, TypingNarrowsATypeAheadListAndEscapeRestoresIt)
{
    bool opened = false, closed = false, reopened = false, escaped = false;
    std::vector<std::vector<std::wstring>> seen;
    std::vector<std::wstring> allAgain, afterEscape;
    std::string chosen, kept;
    std::wstring editorAfterEscape;
    // Waits for the expected number of items and then records the list even if the wait has
    // failed, so a wrong list shows up in `seen` with its contents.
    auto const look = [&](std::size_t count)
    {
        waitFor([&] { return items().size() == count; });
        seen.push_back(items());
    };
    runDialog(
        [&]
        {
            // The list drops at once; the value it opened with is not typed.
            clickValue(typedRow);
            opened = waitFor([&] { return editing(typedRow) && dropped(); });
            // "p" leaves pear and plum, "pl" only plum, Backspace brings pear back, and "pe"
            // leaves pear alone.
            typeText(L"p");
            look(2);
            typeText(L"l");
            look(1);
            pressKey(VK_BACK);
            look(2);
            // The list has the focus now, and still narrows.
            typeText(L"e");
            look(1);
            pressKey(VK_DOWN);
            pressKey(VK_RETURN);
            closed = waitFor([&] { return !dropped(); });
            // Read before the second Return, because the combo box belongs to the edit that this
            // key ends.
            allAgain = items();
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            chosen = valueOf(typedRow);

            pressKey(VK_F2);
            waitFor([&] { return editing(typedRow); });
            pressKey(VK_F4);
            reopened = waitFor([&] { return dropped(); });
            // The editor holds "pear" at this point. The letter replaces it, since "peara" would
            // match nothing, while "a" leaves apple and apricot.
            typeText(L"a");
            look(2);
            pressKey(VK_ESCAPE);
            escaped = waitFor([&] { return !dropped(); });
            afterEscape = items();
            // Asked for between the two Escapes, while the editor still exists: closing the list
            // has already put the value back in place of the typed "a".
            editorAfterEscape = askDialog<std::wstring>([&] { return editorText(*m_grid); });
            pressKey(VK_ESCAPE);
            waitFor([&] { return noneEditing(); });
            kept = valueOf(typedRow);
        });
    std::vector<std::wstring> const all{L"apple", L"apricot", L"pear", L"plum"};
    EXPECT_TRUE(opened);
    EXPECT_EQ(seen,
              (std::vector<std::vector<std::wstring>>{
                  {L"pear", L"plum"}, {L"plum"}, {L"pear", L"plum"}, {L"pear"}, {L"apple", L"apricot"}}));
    EXPECT_TRUE(closed);
    EXPECT_EQ(allAgain, all) << "a closed list shows every option again";
    EXPECT_EQ(chosen, "pear");
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(escaped);
    EXPECT_EQ(afterEscape, all);
    EXPECT_EQ(editorAfterEscape, L"pear");
    EXPECT_EQ(kept, "pear");
    // The edit that was escaped adds no entry.
    EXPECT_EQ(m_changes, std::vector<std::string>{"Typed=pear"});
    EXPECT_FALSE(m_closedByDialog);
}

} // namespace zuq::test
