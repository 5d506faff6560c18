// The in-place cell editor, driven by real keys and clicks: each kind of
// editor, where it stands and what an edit hands back.
#include "ListEditFixture.h"

#include "Platform/Windows/Window/Controls/LabelEditState.h"

#include <functional>

namespace zuq::test
{

namespace
{

// Texts of more than 255 characters are cut. The zeroed buffer makes an empty title, or a failed
// call, come back as an empty string.
std::wstring windowText(HWND hwnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}
} // namespace

TEST_F(ListEditTest, FactoryStartRegistersOneCellEditorThatASecondStartKeeps)
{
    auto& state = factory().labelEditState();
    auto* const first = state.getLabelEditer(zuq::ui::WindowClass::listControl);
    // The cast gives null both for a missing editor and for one of another type, so the comparison
    // at the end cannot pass with two null pointers.
    ASSERT_NE(dynamic_cast<zuq::platform::windows::ListControlLabelEditer*>(first), nullptr);
    // A second start reports the clipboard formats as registered already;
    // they keep their numbers.
    expectAssert("Format already registered.", 3);
    expectAssert("Format has already been added.");
    factory().vSystemStart();
    EXPECT_EQ(state.getLabelEditer(zuq::ui::WindowClass::listControl), first);
}

// Runs one table through the same steps: begin an edit in column 1, check the windows, do the
// case's own action, press Enter and compare what is handed back.
TEST_F(ListEditTest, EachEditorKindShowsItsWindowsAndReportsItsResult)
{
    // The middle entry equals the text that fillCells gives row 1 in column 1, while row 0 holds
    // "r0c1", which is not among the entries. The row of a case thus decides whether its cell
    // matches an entry.
    entries = {"one", "r1c1", "three"};
    makeEditableList(2, 3);
    struct Case
    {
        LabelEditType type;
        std::size_t row;
        wchar_t const* windowClass;
        bool button;
        bool readOnly;
        // Runs between the checks of the open editor and the Enter that ends the edit.
        std::function<void()> act;
        std::string text;
        std::optional<std::size_t> index;
        // Has a default, so a case names it just when Enter is expected not to accept.
        bool accepted = true;
    };
    Case const cases[] = {
        {LabelEditType::editBox, 1, L"Edit", false, false, [] { typeText(L"new"); }, "new", {}},
        {LabelEditType::editBoxWithButton,
         1,
         L"Edit",
         true,
         false,
         [&]
         {
             // The button is clicked through the list, at the button's place in it. The wait also
             // covers the focus, because "b" has to go to the editor and not to the button. A
             // failed ASSERT in here leaves the lambda, not the test.
             click(listHwnd(), centreOf(windowRectIn(listHwnd(), editer().buttonWindow())));
             ASSERT_TRUE(waitFor([&] { return buttonRows.size() == 1 && GetFocus() == editor(); }));
             EXPECT_EQ(buttonRows.front(), 1u);
             typeText(L"b");
         },
         "b",
         {}},
        {LabelEditType::readOnlyEditBoxWithButton,
         1,
         L"Edit",
         true,
         true,
         [] { typeText(L"zz"); },
         "r1c1",
         {}},
        // The cell's text is entry 1; Right takes the next.
        {LabelEditType::dropList, 1, L"ComboBox", false, false, [] { pressKey(VK_RIGHT); }, "", 2},
        // "r0c1" is no entry: nothing is chosen, and Right takes the first.
        {LabelEditType::dropList, 0, L"ComboBox", false, false, [] { pressKey(VK_RIGHT); }, "", 0},
        {LabelEditType::dropList, 0, L"ComboBox", false, false, [] {}, "", 0, false},
        // A text that is none of the entries stays as it is.
        {LabelEditType::dropDown, 0, L"ComboBox", false, false, [] {}, "r0c1", {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        type = c.type;
        ends.clear();
        editByKey(c.row, 1);
        // Kept for the check after the end that this very window is gone.
        HWND const window = editor();
        EXPECT_EQ(classNameOf(window), c.windowClass);
        EXPECT_EQ(GetParent(window), listHwnd());
        EXPECT_EQ(editer().buttonWindow() != nullptr, c.button);
        // The bit of ES_READONLY is CBS_DISABLENOSCROLL in a combo box's style, so it says nothing
        // about read-only there and the two combo kinds are left out.
        EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) != 0 &&
                      c.type != LabelEditType::dropList && c.type != LabelEditType::dropDown,
                  c.readOnly);
        // The editor's user data names no platform window.
        EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 0);
        RECT const cell = [&]
        {
            RECT rect{};
            ListView_GetSubItemRect(listHwnd(), static_cast<int>(c.row), 1, LVIR_LABEL, &rect);
            return rect;
        }();
        RECT const placed = windowRectIn(listHwnd(), window);
        // Both rectangles are in the list's client coordinates. The editor starts one pixel above
        // its cell and at most four pixels to the left of it.
        EXPECT_EQ(placed.top, cell.top - 1);
        EXPECT_GE(placed.left, cell.left - 4);
        EXPECT_TRUE(factory().labelEditState().isActive());
        c.act();
        pressKey(VK_RETURN);
        ASSERT_TRUE(waitForEnds(1));
        // Enter alone is not enough: a dropList whose cell matches no entry and where none was
        // chosen ends as not accepted, with index 0.
        EXPECT_EQ(ends[0].accepted, c.accepted);
        EXPECT_EQ(ends[0].rows, std::vector<std::size_t>{c.row});
        EXPECT_EQ(ends[0].column, 1u);
        EXPECT_EQ(ends[0].type, c.type);
        EXPECT_EQ(ends[0].text, c.text);
        EXPECT_EQ(ends[0].index, c.index);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(factory().labelEditState().isActive());
    }
}

// Types the same letter before each way of ending, so the accepted flag is the one result that
// differs.
TEST_F(ListEditTest, EnterAndClicksElsewhereAcceptAndEscapeDoesNot)
{
    makeEditableList(2, 3);
    struct Case
    {
        char const* name;
        std::function<void()> end;
        bool accepted;
    };
    Case const cases[] = {
        {"Enter", [] { pressKey(VK_RETURN); }, true},
        {"Escape", [] { pressKey(VK_ESCAPE); }, false},
        {"click on another row", [&] { clickAtOnce(listHwnd(), cellCentre(listHwnd(), 2, 0)); }, true},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ends.clear();
        editByKey(0, 0);
        typeText(L"t");
        c.end();
        ASSERT_TRUE(waitForEnds(1));
        EXPECT_EQ(ends[0].accepted, c.accepted);
        // The text is handed back after Escape as well, so a handler has to look at the accepted
        // flag before it stores anything.
        EXPECT_EQ(ends[0].text, "t");
        EXPECT_EQ(editor(), nullptr);
    }
}

// Edits column 1 of three selected rows at once, first without entering anything in three kinds of
// editor, then with a letter typed.
TEST_F(ListEditTest, ThreeRowEditStartsEmptyWithTheCueAndKeepsTheRowsUntilSomethingIsEntered)
{
    // The selected rows hold "x", "y" and "y", so there is no common text to show. Row 3 is not
    // selected and must stay out of every report.
    cells = {{"a", "x"}, {"b", "y"}, {"c", "y"}, {"d", "z"}};
    makeEditableList(2, 4);
    editer().setFunctionForFetchingTextToIndicateDifferentValues([] { return "(several)"; });
    // Editing several rows is allowed per column, here in column 1 alone.
    list().multiRowEditColumnEvent.add([](auto&, std::size_t column) { return column == 1; });
    control().selectItems({0, 1, 2}, true, false);
    ASSERT_TRUE(focusWindow(listHwnd()));
    // Untouched, no kind of editor blanks the rows. (Each click is on
    // another row, or two would make a double click.)
    int clicked = 0;
    for (auto const kind :
         {LabelEditType::editBox, LabelEditType::readOnlyEditBoxWithButton, LabelEditType::dropDown})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        type = kind;
        ends.clear();
        clickAtOnce(listHwnd(), cellCentre(listHwnd(), clicked++, 1));
        ASSERT_TRUE(waitFor([&] { return editor() != nullptr; }));
        // The begin names the whole selection, whichever of the three rows was clicked.
        EXPECT_EQ(begins.back(), (std::vector<std::size_t>{0, 1, 2}));
        EXPECT_EQ(windowText(editor()), L"");
        // The cue is read with a message of the edit control, and the window of a dropDown is a
        // combo box.
        if (kind != LabelEditType::dropDown)
        {
            wchar_t cue[32] = {};
            ASSERT_TRUE(SendMessageW(editor(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 32));
            EXPECT_STREQ(cue, L"(several)");
        }
        pressKey(VK_RETURN);
        ASSERT_TRUE(waitForEnds(1));
        // Accepting the untouched, empty editor would overwrite three different values with
        // nothing, so Enter counts as no change here.
        EXPECT_FALSE(ends[0].accepted);
        EXPECT_EQ(ends[0].rows, (std::vector<std::size_t>{0, 1, 2}));
        EXPECT_TRUE(ends[0].multiRow);
    }
    type = LabelEditType::editBox;
    ends.clear();
    // The last click of the loop was on row 2, so this one on row 1 is again no double click.
    clickAtOnce(listHwnd(), cellCentre(listHwnd(), 1, 1));
    ASSERT_TRUE(waitFor([&] { return editor() != nullptr; }));
    typeText(L"q");
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_TRUE(ends[0].accepted);
    EXPECT_EQ(ends[0].text, "q");
    // One end stands for all three rows; there is not one per row.
    EXPECT_EQ(ends[0].rows, (std::vector<std::size_t>{0, 1, 2}));
}

// The text has 1500 + 3 characters, and its different tail would be missing if a buffer on the way
// in or out cut it.
TEST_F(ListEditTest, ALongCellTextIsHandedBackWhole)
{
    cells = {{std::string(1500, 'x') + "end"}};
    makeEditableList(1, 1);
    editByKey(0, 0);
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(ends[0].text, cells[0][0]);
}

// Column 1 runs from 200 to 600 while makeList's list is 380 pixels wide, so the list's edge is
// reached before the cell's and has to stop the growth.
TEST_F(ListEditTest, TypingWidensTheEditBoxUpToTheListsRightEdge)
{
    cells = {{"a", "b"}};
    makeEditableList(2, 1);
    control().setColumnWidthInPixels(0, 200);
    control().setColumnWidthInPixels(1, 400);
    editByKey(0, 1);
    RECT client{};
    GetClientRect(listHwnd(), &client);
    int const before = windowRectIn(listHwnd(), editor()).right;
    // While the text fits, it is shown from its first letter.
    typeText(L"Apricot");
    pumpMessages();
    // The low word is a signed position: a first letter scrolled out to the left has a negative
    // one, which without the cast to short would look like a large positive number.
    EXPECT_GE(static_cast<short>(LOWORD(SendMessageW(editor(), EM_POSFROMCHAR, 0, 0))), 0);
    typeText(L" wider and wider and wider and wider and wider and wider");
    pumpMessages();
    RECT const after = windowRectIn(listHwnd(), editor());
    EXPECT_GT(after.right, before);
    EXPECT_LE(after.right, client.right);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
}

// Without a least width the box would shrink with its text to almost nothing. Typing afterwards
// shows that the emptied box still works.
TEST_F(ListEditTest, AnEmptiedEditBoxKeepsRoomForTheCaret)
{
    cells = {{"Apricot"}};
    makeEditableList(1, 1);
    editByKey(0, 0);
    // The whole text is selected at the start: one key empties the box.
    pressKey(VK_DELETE);
    ASSERT_TRUE(waitFor([&] { return GetWindowTextLengthW(editor()) == 0; }));
    pumpMessages();
    RECT const emptied = windowRectIn(listHwnd(), editor());
    EXPECT_GE(emptied.right - emptied.left, 15) << "as wide as an empty text and its margin";
    typeText(L"Fig");
    ASSERT_TRUE(waitFor([&] { return GetWindowTextLengthW(editor()) == 3; }));
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_TRUE(ends[0].accepted);
    EXPECT_EQ(ends[0].text, "Fig");
}

// Moves the editor to the list's corner as a stranger would, with its size unchanged, and expects
// it back at its old place.
TEST_F(ListEditTest, TheEditorStaysOverItsCellWhenMovedFromOutside)
{
    cells = {{"a", "b"}, {"c", "d"}};
    makeEditableList(2, 2);
    control().setColumnWidthInPixels(0, 120);
    editByKey(1, 1);
    // Taken before the move as the place to return to; column 0 is 120 wide, so it is well away
    // from (2, 2).
    RECT const placed = windowRectIn(listHwnd(), editor());
    MoveWindow(editor(), 2, 2, placed.right - placed.left, placed.bottom - placed.top, TRUE);
    pumpMessages();
    RECT const after = windowRectIn(listHwnd(), editor());
    EXPECT_EQ(after.left, placed.left);
    EXPECT_EQ(after.top, placed.top);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForEnds(1));
}

// Nothing is selected beforehand: in a combo box column a single click both selects the row and
// opens the editor.
TEST_F(ListEditTest, AComboColumnOpensOnAClickAndChoosingAnEntryAccepts)
{
    entries = {"red", "green", "blue"};
    makeEditableList(2, 3);
    type = LabelEditType::dropList;
    control().setColumnEditableViaComboBox(1);
    ASSERT_TRUE(focusWindow(listHwnd()));
    clickAtOnce(listHwnd(), cellCentre(listHwnd(), 2, 1));
    ASSERT_TRUE(waitFor([&] { return editor() != nullptr; }));
    EXPECT_TRUE(ListView_GetItemState(listHwnd(), 2, LVIS_SELECTED));
    HWND const combo = editor();
    RECT const box = windowRectIn(listHwnd(), combo);
    // Five pixels in from the right edge is on the arrow that drops the list down.
    click(listHwnd(), POINT{box.right - 5, (box.top + box.bottom) / 2});
    // The dropped list is a window of its own, not a child of the combo box, so its handle has to
    // be asked for. The call needs cbSize to be set.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    // A click sent before the list is visible would miss it.
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
    RECT entry{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&entry));
    click(info.hwndList, centreOf(entry));
    // No key is pressed: choosing the entry ends the edit by itself.
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_TRUE(ends[0].accepted);
    EXPECT_EQ(ends[0].index, std::optional<std::size_t>{1});
    EXPECT_EQ(ends[0].rows, std::vector<std::size_t>{2});
    // A click in the cell's last icon width opens the new editor's list at once.
    RECT cell{};
    ListView_GetSubItemRect(listHwnd(), 0, 1, LVIR_BOUNDS, &cell);
    auto const iconWidth = static_cast<int>(factory().iconSize().first);
    // With the cell's right edge at 200 and an icon 16 wide, the click is at 184, the first pixel
    // of the last icon width.
    clickAtOnce(listHwnd(), POINT{cell.right - iconWidth, (cell.top + cell.bottom) / 2});
    ASSERT_TRUE(waitFor([&] { return editor() != nullptr; }));
    EXPECT_TRUE(SendMessageW(editor(), CB_GETDROPPEDSTATE, 0, 0));
    pressKey(VK_ESCAPE);
    // The ends were not cleared after the first edit, so this one is the second.
    ASSERT_TRUE(waitForEnds(2));
}

} // namespace zuq::test
