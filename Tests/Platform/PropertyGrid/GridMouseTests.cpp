// The grid's own handling of the mouse, with real mouse input: what a
// left click does where, the button of a row, and the rows' mouse-over calls.
#include "GridFixture.h"

#include "Support/Screen.h"

#include <vector>

namespace zuq::test
{
namespace
{

// A row with a list to choose from: its drop button shows whether the
// mouse is over it.
zuq::ui::PropertyGridProperty choiceRow(std::string const& name)
{
    auto row = makeRow(name, std::string("a"));
    row.addOption("a");
    row.addOption("b");
    return row;
}

CRect buttonOf(zuq::ui::PropertyGridProperty const& row)
{
    // The rectangle is read afresh from the grid's own property on each call, so it must be asked
    // for again after anything that moves the rows.
    zuq::ui::Rectangle const button = row.getExistingProperty()->getButtonRectangle();
    return CRect(button.left, button.top, button.right, button.bottom);
}

// The colours of a rectangle of the window, row by row.
std::vector<COLORREF> pixelsOf(HWND hwnd, CRect const& rect)
{
    // UpdateWindow paints pending changes at once; without it the capture could still hold the old
    // look of the button.
    UpdateWindow(hwnd);
    ScreenCapture const shot(hwnd);
    std::vector<COLORREF> pixels;
    // Right and bottom are exclusive, as in a CRect. The vector holds colours but no positions, so
    // pictures of two rectangles of the same size can be compared wherever they lie.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(shot.at(x, y));
    return pixels;
}

POINT centreOf(CRect const& rect)
{
    // Integer halves round down for positive coordinates: a button from 180 to 197 gives x = 188.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace

// The mouse-over state is read from the look of the drop buttons: each button is pictured cold
// first, then the mouse goes to the first, to the second and out to the host window, and the
// pictures are compared after each move.
TEST_F(GridTest, MovingOverRowsTellsEachWhenTheMouseCameAndWent)
{
    auto grid = makeGrid();
    HWND const hwnd = hwndOf(*grid);
    auto first = addRow(*grid, choiceRow("First"));
    auto second = addRow(*grid, choiceRow("Second"));
    valuePoint(*grid, first);
    CRect const firstButton = buttonOf(first), secondButton = buttonOf(second);
    ASSERT_FALSE(firstButton.IsRectEmpty()) << "an option row shows its drop button";
    // Both cold pictures must be taken before the first move, since they are what a button has to
    // return to once the mouse has left it.
    auto const firstCold = pixelsOf(hwnd, firstButton), secondCold = pixelsOf(hwnd, secondButton);
    moveMouse(hwnd, centreOf(firstButton));
    auto const firstHot = pixelsOf(hwnd, firstButton);
    // If hot and cold look alike, the comparisons below would hold whatever the rows were told, so
    // the test is skipped instead of passing without proof.
    if (firstHot == firstCold)
        GTEST_SKIP() << "the drop button looks the same under the mouse with this theme";
    moveMouse(hwnd, centreOf(secondButton));
    // The repaint after the mouse has left may come with a later message, so the picture is taken
    // again until it matches.
    EXPECT_TRUE(waitFor([&] { return pixelsOf(hwnd, firstButton) == firstCold; })) << "the first was left";
    EXPECT_EQ(pixelsOf(hwnd, secondButton), firstHot) << "the second is under the mouse";
    // Leaving the window is reported late here.
    moveMouse(hostWindow(), {1, 1});
    EXPECT_TRUE(waitFor([&] { return pixelsOf(hwnd, secondButton) == secondCold; })) << "the second was left";
}

// Each case builds its own grid, so no selection, edit or read-only state carries over from the
// case before.
TEST_F(GridTest, WhereALeftClickLandsDecidesWhatItDoes)
{
    enum class Place
    {
        value,
        valueOfReadOnlyGrid,
        emptyLine,
        divider,
    };
    // What the click at `place` has to lead to: whether a row is selected afterwards and whether
    // its editor is open.
    struct Case
    {
        Place place;
        bool selects;
        bool edits;
    };
    for (Case const& c : {Case{Place::value, true, true}, Case{Place::valueOfReadOnlyGrid, true, false},
                          Case{Place::emptyLine, false, false}, Case{Place::divider, false, false}})
    {
        // A failure prints the place as its number in the enum, so 3 stands for the divider.
        SCOPED_TRACE(static_cast<int>(c.place));
        auto grid = makeGrid();
        HWND const hwnd = hwndOf(*grid);
        auto& control = *grid->propertyGridInterface();
        auto row = addRow(*grid, makeRow("Row", 1));
        auto line = addRow(*grid, zuq::ui::PropertyGridProperty::createEmptyLine());
        control.setReadOnlyState(c.place == Place::valueOfReadOnlyGrid);
        // Both value cases click this same point and differ in the read-only state alone. The
        // empty line replaces the whole point, while the divider keeps the row's y and moves x to
        // the column border.
        POINT at = valuePoint(*grid, row);
        if (c.place == Place::emptyLine)
            at = valuePoint(*grid, line);
        if (c.place == Place::divider)
            at.x = implOf(*grid).GetLeftColumnWidth();
        // Taken before the click, so that a press on the divider that shifts it by even one pixel
        // shows up.
        int const dividerBefore = implOf(*grid).GetLeftColumnWidth();
        click(hwnd, at);
        zuq::ui::PropertyGridProperty selected;
        EXPECT_EQ(control.getSelectedProperty(selected), c.selects);
        EXPECT_EQ(control.isPropertyBeingEdited(), c.edits);
        EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), dividerBefore) << "a click does not move the divider";
        // Ends the edit that the first case leaves open before the grid is detached.
        control.endPropertyEditing(false);
        grid->detach(true);
    }
}

TEST_F(GridTest, DraggingTheDividerMovesItAndSelectsNothing)
{
    auto grid = makeGrid();
    HWND const hwnd = hwndOf(*grid);
    auto row = addRow(*grid, makeRow("Row", 1));
    // The width of the left column serves as the x of the divider, and the value point supplies a
    // y within the row.
    POINT const at{implOf(*grid).GetLeftColumnWidth(), valuePoint(*grid, row).y};
    moveMouse(hwnd, at);
    pressButton(MouseButton::left);
    moveMouse(hwnd, {at.x - 40, at.y});
    releaseButton(MouseButton::left);
    // The press was exactly on the divider, so there is no grab offset to allow for: with a
    // divider at 120 the new width has to be 80.
    EXPECT_EQ(implOf(*grid).GetLeftColumnWidth(), at.x - 40);
    zuq::ui::PropertyGridProperty selected;
    EXPECT_FALSE(grid->propertyGridInterface()->getSelectedProperty(selected));
}

TEST_F(GridTest, TheDescriptionSplitterIsDraggedAndTheAreaTakesNoClicks)
{
    auto grid = makeGrid();
    HWND const hwnd = hwndOf(*grid);
    auto& control = *grid->propertyGridInterface();
    auto row = addRow(*grid, makeRow("Row", 1));
    control.enableDescriptionArea(true);
    valuePoint(*grid, row);
    // The list's bottom and the area's height are read before the drag, because the drag changes
    // both.
    int const listBottom = implOf(*grid).getListRect().bottom;
    int const heightBefore = implOf(*grid).GetDescriptionHeight();
    POINT const splitter{100, listBottom + 3};
    moveMouse(hwnd, splitter);
    pressButton(MouseButton::left);
    moveMouse(hwnd, {splitter.x, splitter.y - 20});
    releaseButton(MouseButton::left);
    // The area's top follows the pointer, which grabbed the splitter 3
    // pixels below the list.
    RECT client{};
    GetClientRect(hwnd, &client);
    // The height is counted from the bottom of the client area up to the pointer. With a client
    // height of 300 and a list bottom of 220, the splitter is grabbed at 223, dropped at 203, and
    // the area becomes 97 high.
    int const dragged = client.bottom - (splitter.y - 20);
    EXPECT_GT(dragged, heightBefore);
    EXPECT_EQ(implOf(*grid).GetDescriptionHeight(), dragged);
    // The list rectangle is asked for again because its bottom moved with the splitter; 20 pixels
    // below the new bottom is inside the area and clear of the 3-pixel grab point.
    click(hwnd, {100, implOf(*grid).getListRect().bottom + 20});
    zuq::ui::PropertyGridProperty selected;
    EXPECT_FALSE(control.getSelectedProperty(selected)) << "a click in the description area selects nothing";
    EXPECT_EQ(implOf(*grid).GetDescriptionHeight(), dragged);
}

// The button's handler sets the value, leaves it alone, or removes the row it was called for. Only
// the first may raise propertyChangedEvent, and the last also proves that the grid survives losing
// the row during its own click.
TEST_F(GridTest, AButtonThatChangesTheValueNotifiesTheChangeOnce)
{
    enum class Handler
    {
        changesValue,
        keepsValue,
        rebuildsRows,
    };
    for (Handler const handler : {Handler::changesValue, Handler::keepsValue, Handler::rebuildsRows})
    {
        SCOPED_TRACE(static_cast<int>(handler));
        auto grid = makeGrid();
        auto& control = *grid->propertyGridInterface();
        auto file = makeRow("File", std::string("a.txt"));
        file.enableBuiltInButton(true);
        // The row is moved into the grid, so `file` is spent and the returned `row` is used from
        // here on.
        auto row = addRow(*grid, std::move(file));
        int changes = 0;
        grid->propertyChangedEvent.add([&](auto&, zuq::ui::PropertyGridProperty&) { ++changes; });
        bool clicked = false;
        row.onButtonClickedHandlers(grid.get())
            .add(
                [&](auto&, zuq::ui::PropertyGridProperty& at)
                {
                    clicked = true;
                    if (handler == Handler::changesValue)
                        at.setValue(std::string("b.txt"), false);
                    if (handler == Handler::rebuildsRows)
                    {
                        // This removes the very row whose handler is running, so nothing after it
                        // may use `at`.
                        control.removeAllProperties();
                        addRow(*grid, makeRow("New", 2));
                    }
                });
        // The row is selected and the window painted before the button's rectangle is read for the
        // click.
        control.selectProperty(row, true);
        UpdateWindow(hwndOf(*grid));
        zuq::ui::Rectangle const button = row.getExistingProperty()->getButtonRectangle();
        click(hwndOf(*grid), centreOf(CRect(button.left, button.top, button.right, button.bottom)));
        ASSERT_TRUE(waitFor([&] { return clicked; }));
        // Messages still waiting are handled before the count is checked, so a second, late
        // notification would be counted too.
        pumpMessages();
        EXPECT_EQ(changes, handler == Handler::changesValue ? 1 : 0);
        // The handler refers to the local `changes`, which is destroyed before `grid`; clearing
        // the event keeps later notifications away from it.
        grid->propertyChangedEvent.clear();
        grid->detach(true);
    }
}

} // namespace zuq::test
