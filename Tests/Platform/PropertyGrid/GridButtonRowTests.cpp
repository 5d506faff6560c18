// Rows with custom buttons and check boxes: how the factory makes them,
// where their buttons lie, what they draw and what they refuse.
#include "GridButtonFixture.h"

#include "Core/Image/Image.h"

#include <nlohmann/json.hpp>

namespace zuq::test
{
namespace
{

using ValueType = zuq::ui::PropertyGridProperty::ValueType;
using Params = zuq::ui::details::WindowInterfaceFactory::PropertyGridCustomButtonPropertyParams;

// Each button colour has one channel above 100 (220, 160 and 220), so isDark() never takes a
// button's solid image for text or a check mark. The colours also differ from each other, so a
// single pixel tells which button was drawn.
constexpr COLORREF s_red = RGB(220, 20, 20);
constexpr COLORREF s_green = RGB(20, 160, 20);
constexpr COLORREF s_blue = RGB(20, 20, 220);
constexpr COLORREF s_key = RGB(192, 192, 192);

// All three channels must be below 100: a near-black (20, 20, 20) counts, while s_red with (220,
// 20, 20) does not.
bool isDark(COLORREF colour)
{
    return GetRValue(colour) < 100 && GetGValue(colour) < 100 && GetBValue(colour) < 100;
}

// Whether any pixel of `rect` (in the grid's client area) is dark.
bool hasDarkPixel(HWND grid, CRect const& rect)
{
    // Right and bottom are exclusive, as in all Windows rectangles, so an empty rectangle gives
    // false without reading a pixel.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (isDark(pixelAt(grid, {x, y})))
                return true;
    return false;
}

} // namespace

TEST_F(GridTest, TheFactoryMakesButtonAndCheckBoxRowsInEachForm)
{
    // Pairs the factory's parameters (an optional value type and the group flag) with the variant
    // type and group state the finished row must show.
    struct Case
    {
        Params params;
        VARTYPE variant = VT_EMPTY;
        bool group = false;
    };
    for (Case const& c :
         {Case{{std::nullopt, false}, VT_EMPTY, false}, Case{{ValueType::intType, false}, VT_I4, false},
          Case{{ValueType::doubleType, true}, VT_EMPTY, true}})
    {
        auto row = zuq::ui::PropertyGridCustomButtonProperty::create(c.params);
        ASSERT_NE(row.buttonInterface(), nullptr);
        // The variant's type shows which value the row was built with: none without a value type,
        // VT_I4 for intType. The third case asks for doubleType and a group, and still gets
        // VT_EMPTY: the group flag outweighs the value type.
        EXPECT_EQ(mfcRow(row)->GetValue().vt, c.variant);
        EXPECT_EQ(row.isGroup(), c.group);
        EXPECT_EQ(row.getName(), "");
        EXPECT_TRUE(row.getVisibleButtonIds().empty());
    }
    auto bare = zuq::ui::PropertyGridCheckBoxProperty::create(std::nullopt);
    auto valued = zuq::ui::PropertyGridCheckBoxProperty::create(ValueType::doubleType);
    EXPECT_EQ(bare.getCheckState(), CheckState::unchecked);
    EXPECT_EQ(valued.getCheckState(), CheckState::unchecked);
    EXPECT_EQ(mfcRow(valued)->GetValue().vt, VT_R8);
    // A check box row without a value describes itself by its state alone, as a plain string. With
    // a value it gives an array of state and value, and the value is text: "0", not the number 0.
    EXPECT_EQ(dynamic_cast<CheckRow*>(mfcRow(bare))->getValueAsJson(), "*unchecked*");
    EXPECT_EQ(dynamic_cast<CheckRow*>(mfcRow(valued))->getValueAsJson(),
              nlohmann::ordered_json::parse(R"(["*unchecked*", "0"])"));
}

TEST_F(GridTest, ImageButtonsAreSquaresFromTheRightTwoPixelsApart)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Tools", {});
    // The order of the list is the order on screen counted from the right edge, so "a" is
    // rightmost and "c" leftmost.
    row.setButtons({{"a", ButtonInterface::clickable, solidImage(s_red, 16, 16)},
                    {"b", ButtonInterface::clickable, solidImage(s_green, 16, 16)},
                    {"c", ButtonInterface::imageOnly, solidImage(s_blue, 16, 16)}});
    HWND const window = hwndOf(*grid);
    // UpdateWindow paints at once instead of waiting for the message loop, so the pixels read
    // below belong to the new buttons.
    UpdateWindow(window);
    CRect const rect = row.GetRect();
    // The numbers below rest on this height: 20 less 2 pixels above and 2 below leaves 16, exactly
    // the image's height, so the images are drawn unscaled and 16 wide.
    ASSERT_EQ(rect.Height(), 20) << "the default GUI font gives 20-pixel rows";
    COLORREF const colours[] = {s_red, s_green, s_blue};
    for (int i = 0; i < 3; ++i)
    {
        // The step of 18 is a 16-pixel button and a 2-pixel gap. The right edges thus lie 2, 20
        // and 38 pixels inside the row's right edge for i = 0, 1 and 2.
        int const right = rect.right - 2 - i * 18;
        EXPECT_EQ(row.buttons()[i].rectangle, CRect(right - 16, rect.top + 2, right, rect.bottom - 2)) << i;
        EXPECT_EQ(pixelAt(window, centreOf(row.buttons()[i].rectangle)), colours[i]) << i;
    }
    // Three buttons of 16 and two gaps of 2 make 52 pixels; the other 2 are the margin at the
    // right edge. The button that only shows an image takes room and is counted like the clickable
    // ones.
    EXPECT_EQ(row.getButtonsRectangle().left, rect.right - 2 - 52);
    EXPECT_EQ(row.getButtonCount(), 3);
}

TEST_F(GridTest, AHiddenButtonTakesNoSpaceAndIsNotCounted)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Tools", {ValueType::stringType, false});
    row.setButtons({{"a", ButtonInterface::clickable, solidImage(s_red, 16, 16)},
                    {"b", ButtonInterface::clickable, solidImage(s_green, 16, 16)}});
    UpdateWindow(hwndOf(*grid));
    // A copy, taken before "a" is hidden, because the rectangles held in the row change with the
    // next layout.
    CRect const first = row.buttons()[0].rectangle;
    row.setButtonState("a", ButtonInterface::hidden);
    UpdateWindow(hwndOf(*grid));
    EXPECT_EQ(row.buttons()[1].rectangle, first) << "b moves into a's place";
    EXPECT_EQ(row.getVisibleButtonIds(), std::vector<std::string>{"b"});
    EXPECT_EQ(row.getButtonCount(), 1);
    EXPECT_EQ(pixelAt(hwndOf(*grid), centreOf(first)), s_green);

    std::vector<std::string> clicked;
    // The handler records the id it is given, so the test sees both which button was hit and how
    // often.
    row.getOnButtonClickedHandlers(grid.get())
        .add([&](auto&, auto&, std::string const& id) { clicked.push_back(id); });
    // a keeps its old rectangle, under b's: the click is b's.
    EXPECT_EQ(row.OnClickValue(WM_LBUTTONDOWN, centreOf(first)), TRUE);
    // Comparing the whole list also proves that "a" reported nothing, although the point lies
    // within its stale rectangle too. Hit testing therefore has to skip hidden buttons and cannot
    // go by rectangles alone.
    EXPECT_EQ(clicked, std::vector<std::string>{"b"});
}

TEST_F(GridTest, TheDropButtonOfAnOptionRowStandsLeftOfTheButtons)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Material", {ValueType::stringType, false});
    // The option is what gives this row a drop button, which then has to share the value field
    // with the custom button "a".
    row.addOption("Steel", true);
    row.setValue(std::string("Steel"), true);
    row.setButtons({{"a", ButtonInterface::clickable, solidImage(s_red, 16, 16)}});
    UpdateWindow(hwndOf(*grid));
    // Called directly so that the drop button's rectangle is worked out from the custom buttons as
    // they now lie. They must have been laid out first, which is why the window is painted before.
    row.adjustButtonRect();
    zuq::ui::Rectangle const drop = row.getButtonRectangle();
    // The drop button ends one pixel before the custom buttons' area. It is moved as a whole and
    // not squeezed: its width still equals the row's height.
    EXPECT_EQ(drop.right, row.getButtonsRectangle().left - 1);
    EXPECT_EQ(drop.right - drop.left, row.GetRect().Height()) << "its width is kept";
}

TEST_F(GridTest, ButtonsSetOutsideTheGridOrWhileCollapsedAreLaidOutWhenShown)
{
    auto grid = makeGrid();
    auto early = zuq::ui::PropertyGridCustomButtonProperty::create({});
    early.setButtons({{"a", ButtonInterface::clickable, solidImage(s_red, 16, 16)}});
    // The raw pointer is taken before the handle is moved into addRow(), as the handle must not be
    // used after that. The row itself lives on in the grid, so the pointer still serves for the
    // checks at the end.
    auto* const earlyRow = dynamic_cast<ButtonRow*>(early.getNewProperty());
    addRow(*grid, std::move(early));

    auto group = zuq::ui::PropertyGridProperty::createGroup("Group");
    auto child = zuq::ui::PropertyGridCustomButtonProperty::create({});
    auto* const childRow = dynamic_cast<ButtonRow*>(child.getNewProperty());
    group.addChildProperty(child);
    auto groupHandle = addRow(*grid, std::move(group));
    // Collapsed before the child gets its button, so setButtons() meets a row that is in the grid
    // but not displayed. Expanding the group has to make up for the missing layout.
    groupHandle.expand(false);
    UpdateWindow(hwndOf(*grid));
    childRow->setButtons({{"b", ButtonInterface::clickable, solidImage(s_blue, 16, 16)}});
    groupHandle.expand(true);
    UpdateWindow(hwndOf(*grid));

    // Both rows must end up with the same placing as a row whose buttons were set while it was
    // visible: 2 pixels from the right and 2 from the top.
    for (ButtonRow* row : {earlyRow, childRow})
    {
        CRect const button = row->buttons()[0].rectangle;
        EXPECT_EQ(button.right, row->GetRect().right - 2);
        EXPECT_EQ(button.top, row->GetRect().top + 2);
    }
    EXPECT_EQ(pixelAt(hwndOf(*grid), centreOf(childRow->buttons()[0].rectangle)), s_blue);
}

TEST_F(GridTest, ATextButtonFillsTheValueFieldAndImagesLeftOfItHaveNoRoom)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Pick", {ValueType::stringType, false});
    // The expectation has to stand before setButtons(), since laying out an image left of a text
    // button is what raises the assert.
    expectAssert("Buttons to the left of a text button isn't supported.", -1);
    // The text button comes first in the list and so sits rightmost; the image would have to go to
    // its left. A text button carries a null image and its caption as the last member.
    row.setButtons({{"text", ButtonInterface::clickable, nullptr, ButtonInterface::shown, "Choose"},
                    {"image", ButtonInterface::clickable, solidImage(s_red, 16, 16)}});
    HWND const window = hwndOf(*grid);
    UpdateWindow(window);
    CRect const text = row.buttons()[0].rectangle;
    // The text button runs from just past the column divider to the usual 2-pixel margin, whatever
    // its caption's length. That leaves no pixel for the image, whose rectangle stays empty
    // instead of overlapping.
    EXPECT_EQ(text.left, implOf(*grid).GetLeftColumnWidth() + 1);
    EXPECT_EQ(text.right, row.GetRect().right - 2);
    EXPECT_TRUE(row.buttons()[1].rectangle.IsRectEmpty());
    EXPECT_TRUE(hasDarkPixel(window, text)) << "the text is drawn";
    // With a text button, a click anywhere in the value opens no editor.
    POINT const value = centreOf(text);
    // OnEdit() takes a pointer to a non-const point, hence the cast.
    EXPECT_EQ(row.OnEdit(const_cast<POINT*>(&value)), FALSE);

    // Misuse is reported by an assert and not by an exception: a caption for a button that has an
    // image, then a state for an id the row does not have.
    expectAssert("Not a text button");
    row.updateButtonText("image", "x");
    expectAssert("Button not found.");
    row.setButtonState("none", ButtonInterface::hidden);
}

TEST_F(GridTest, AnImageWithoutPixelsTakesNoRoomAndOthersKeepTheirProportions)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Tools", {});
    auto flat = std::make_shared<zuq::Image>();
    // With a height of 0 there is no ratio of width to height to scale by, so the layout has to
    // treat this image apart from the others.
    flat->pImageInterface()->boCreateBitmap(16, 0);
    row.setButtons({{"flat", ButtonInterface::clickable, flat},
                    {"wide", ButtonInterface::clickable, solidImage(s_red, 32, 16)}});
    UpdateWindow(hwndOf(*grid));
    EXPECT_TRUE(row.buttons()[0].rectangle.IsRectEmpty());
    CRect const rect = row.GetRect();
    // The 32 by 16 image fits the 16 pixels between the margins and keeps its width of 32, so it
    // spans from 34 to 2 pixels inside the right edge. That it starts at the normal margin shows
    // that the flat button before it uses up no gap either.
    EXPECT_EQ(row.buttons()[1].rectangle,
              CRect(rect.right - 34, rect.top + 2, rect.right - 2, rect.bottom - 2))
        << "kept in proportion";
}

TEST_F(GridTest, TheColourKeyIsTransparentAndTheButtonUnderTheMouseIsMarked)
{
    auto grid = makeGrid();
    ButtonRow& row = addButtonRow(*grid, "Tools", {});
    row.setImageButton("keyed", solidImage(s_key, 16, 16), ButtonInterface::clickable);
    // A second row is needed for the last move, which goes down by one row height and must land on
    // another row, not on empty grid.
    addRow(*grid, makeRow("Below", 1));
    HWND const window = hwndOf(*grid);
    UpdateWindow(window);
    ASSERT_EQ(row.getVisibleButtonIds(), std::vector<std::string>{"keyed"});
    CRect const button = row.buttons()[0].rectangle;
    POINT const centre = centreOf(button);
    // Since the image consists of the key colour alone, this is the background behind the button.
    // It is the reference for both the marked and the cleared look.
    COLORREF const plain = pixelAt(window, centre);
    EXPECT_NE(plain, s_key) << "key-coloured pixels are not drawn";
    // Reads the flag anew at each call, because it changes only once the mouse messages have been
    // handled; hence the waiting instead of a single check.
    auto const hot = [&] { return row.buttons()[0].hot; };

    moveMouse(window, centre);
    EXPECT_TRUE(waitFor(hot));
    UpdateWindow(window);
    EXPECT_NE(pixelAt(window, centre), plain) << "the hot mark shows through";
    // 30 pixels left of the button is still the same row, so the row itself has to notice that the
    // mouse has left its buttons.
    moveMouse(window, {button.left - 30, centre.y});
    EXPECT_TRUE(waitFor([&] { return !hot(); })) << "leaving the buttons for the value clears the mark";
    moveMouse(window, centre);
    EXPECT_TRUE(waitFor(hot));
    moveMouse(window, {centre.x, centre.y + row.GetRect().Height()});
    EXPECT_TRUE(waitFor([&] { return !hot(); })) << "the row below takes the mouse";
    UpdateWindow(window);
    // The flag alone would not show a missing repaint; the pixel has to return to its first
    // colour.
    EXPECT_EQ(pixelAt(window, centre), plain);
}

TEST_F(GridTest, CheckBoxesDrawTheirStateAndADisabledRowShowsNone)
{
    auto grid = makeGrid();
    CheckRow& row = addCheckRow(*grid, "Enabled", std::nullopt);
    HWND const window = hwndOf(*grid);
    UpdateWindow(window);
    CRect glyph = row.getCheckBoxRectangle();
    ASSERT_FALSE(glyph.IsRectEmpty());
    EXPECT_EQ(glyph.Width(), glyph.Height());
    EXPECT_EQ(glyph.left, implOf(*grid).GetLeftColumnWidth() + 2);
    // Shrinks the glyph to its middle, so that the box's dark outline cannot pass for a check
    // mark.
    glyph.DeflateRect(6, 6);
    // Read before the state changes, because the next paint overwrites these pixels.
    bool const uncheckedMark = hasDarkPixel(window, glyph);
    row.setCheckState(CheckState::checked);
    UpdateWindow(window);
    EXPECT_FALSE(uncheckedMark);
    EXPECT_TRUE(hasDarkPixel(window, glyph)) << "the check mark";
    EXPECT_EQ(row.getValueAsJson(), "*checked*");
    row.setCheckState(CheckState::indeterminate);
    EXPECT_EQ(row.getValueAsJson(), "*indeterminate*");

    CRect frame = row.getCheckBoxRectangle();
    // 3 pixels in from the glyph's edge lies the outline of the box. The pixel at half height on
    // its left side is compared before and after disabling.
    frame.DeflateRect(3, 3);
    COLORREF const border = pixelAt(window, {frame.left, centreOf(frame).y});
    row.enable(false);
    row.redraw();
    UpdateWindow(window);
    EXPECT_NE(pixelAt(window, {frame.left, centreOf(frame).y}), border) << "no box on a disabled row";
}

TEST_F(GridTest, AnUncheckedBoxLocksItsValue)
{
    auto grid = makeGrid();
    CheckRow& row = addCheckRow(*grid, "Limit", ValueType::intType);
    zuq::ui::PropertyGridProperty handle;
    // The grid's editing calls take a handle, so the existing row is wrapped in one.
    handle.setExistingProperty(&row);
    auto& control = *grid->propertyGridInterface();
    UpdateWindow(hwndOf(*grid));
    // Two separate states: getEnabledFlag() follows the check box and governs the value, while
    // isEnabled() speaks for the row as a whole. Testing just one of them would miss the locked
    // value or wrongly grey the name.
    EXPECT_FALSE(row.getEnabledFlag()) << "the value is greyed";
    EXPECT_TRUE(row.isEnabled()) << "the name is not";
    control.editProperty(handle);
    EXPECT_FALSE(control.isPropertyBeingEdited());

    row.setCheckState(CheckState::checked);
    EXPECT_TRUE(row.getEnabledFlag());
    control.editProperty(handle);
    EXPECT_TRUE(control.isPropertyBeingEdited());
    // Closes the editor, so that the later check for an open one cannot be met by this one.
    control.endPropertyEditing(false);

    row.setTextModeWhenUnchecked(zuq::ui::PropertyGridCheckBoxPropertyInterface::textHidden);
    // The text mode has no effect while the box is checked: the value is still listed. Once
    // unchecked, the same row gives its state alone, as if it had no value.
    EXPECT_EQ(row.getValueAsJson(), nlohmann::ordered_json::parse(R"(["*checked*", "0"])"));
    row.setCheckState(CheckState::unchecked);
    EXPECT_EQ(row.getValueAsJson(), "*unchecked*");

    // Independent of the box, the value is enabled on its own.
    row.setEditBoxStateIndependentOfCheckState(true);
    // The box is still unchecked here, so the editor that opens owes nothing to the check state.
    // This call is allowed only after the row was made independent; otherwise it asserts.
    row.enableValueEditing(true);
    control.editProperty(handle);
    EXPECT_TRUE(control.isPropertyBeingEdited());
    control.endPropertyEditing(false);
}

TEST_F(GridTest, TheBoxTogglesOnlyWhereItMay)
{
    auto grid = makeGrid();
    CheckRow& locked = addCheckRow(*grid, "Locked", ValueType::intType);
    CheckRow& clickable = addCheckRow(*grid, "Clickable", ValueType::intType);
    CheckRow& bare = addCheckRow(*grid, "Bare", std::nullopt);
    UpdateWindow(hwndOf(*grid));
    int clicks = 0;
    for (CheckRow* row : {&locked, &clickable, &bare})
        row->getOnCheckBoxClickedHandlers(grid.get()).add([&](auto&, auto&) { ++clicks; });
    // Both rows are read-only and get the same click below. They differ only in the check box mode
    // set next, so the mode alone decides the outcome.
    locked.setEditable(false);
    clickable.setEditable(false);
    clickable.setCheckBoxModeWhenReadOnly(
        zuq::ui::PropertyGridCheckBoxPropertyInterface::clickableWhenReadOnly);
    for (CheckRow* row : {&locked, &clickable})
        row->OnClickValue(WM_LBUTTONDOWN, centreOf(row->getCheckBoxRectangle()));
    EXPECT_EQ(locked.getCheckState(), CheckState::unchecked);
    EXPECT_EQ(clickable.getCheckState(), CheckState::checked);

    // Setting the state from code is no click: the count below stays at 2 despite this call.
    bare.setCheckState(CheckState::indeterminate);
    EXPECT_EQ(bare.OnDblClk(centreOf(bare.getCheckBoxRectangle())), TRUE);
    EXPECT_EQ(bare.getCheckState(), CheckState::unchecked) << "indeterminate becomes unchecked";
    EXPECT_EQ(bare.PushChar('x'), TRUE) << "swallowed";
    EXPECT_EQ(bare.getCheckState(), CheckState::unchecked);
    // One click comes from "Clickable" and one from the double click on "Bare". The refused click
    // on "Locked" and the character 'x' add none.
    EXPECT_EQ(clicks, 2);

    platformOf(*grid).setReadOnlyState(true);
    // The row is editable by itself, so it is the grid's read-only state that stops the space key
    // here.
    bare.PushChar(' ');
    EXPECT_EQ(bare.getCheckState(), CheckState::unchecked) << "a read-only grid never toggles";
    EXPECT_EQ(clicks, 2);
}

TEST_F(GridTest, TheLayoutDescriptionCountsShownButtonsAndGivesTheCheckState)
{
    auto grid = makeGrid();
    ButtonRow& tools = addButtonRow(*grid, "Tools", {});
    // Of three buttons "b" is hidden, so the layout must say 2; "c" counts although it cannot be
    // clicked.
    tools.setButtons({{"a", ButtonInterface::clickable, solidImage(s_red, 16, 16)},
                      {"b", ButtonInterface::clickable, solidImage(s_red, 16, 16), ButtonInterface::hidden},
                      {"c", ButtonInterface::imageOnly, solidImage(s_red, 16, 16)}});
    CheckRow& limit = addCheckRow(*grid, "Limit", ValueType::intType);
    limit.setValue(5, true);
    limit.setCheckState(CheckState::checked);
    limit.setEditable(false);
    // Both sides are parsed into the unordered json type, so the order of the keys does not
    // matter, whereas the order of the rows does.
    auto const layout = nlohmann::json::parse(grid->propertyGridInterface()->getPropertiesAsJson());
    auto const expected = nlohmann::json::parse(R"({"GridLayout": [
        {"localizedName": "Tools", "value": "", "id": "*not set*", "isExpandable": 0, "buttonCount": 2,
         "editState": "modifiable", "level": 0},
        {"localizedName": "Limit", "value": ["*checked*", "5"], "id": "*not set*", "isExpandable": 0,
         "buttonCount": 0, "editState": "read-only", "level": 0}]})");
    EXPECT_EQ(layout, expected);
}

TEST_F(GridTest, WhatTheRowsDoNotSupportIsRefused)
{
    auto check = zuq::ui::PropertyGridCheckBoxProperty::create(std::nullopt);
    auto* const row = check.checkBoxInterface();
    // The same row seen through its general row interface, where the calls a check box row cannot
    // honour are found.
    auto* const asRow = check.getNewProperty();
    EXPECT_THROW(asRow->enableBuiltInButton(true), std::exception);
    EXPECT_THROW(asRow->addOption("a", true), std::exception);
    std::string option;
    EXPECT_THROW(asRow->getOption(0, option), std::exception);
    EXPECT_THROW(asRow->enableSpinControl(true, 0, 1), std::exception);
    EXPECT_THROW(row->getOnCheckBoxClickedHandlers(nullptr), std::exception);
    EXPECT_THROW(check.getOnButtonClickedHandlers(nullptr), std::exception);
    // Only switching the built-in button on is refused; switching off what the row never has is
    // accepted.
    asRow->enableBuiltInButton(false);
    EXPECT_FALSE(asRow->isBuiltInButtonEnabled());

    auto buttons = zuq::ui::PropertyGridCustomButtonProperty::create({ValueType::intType, false});
    // Unlike the check box row, which throws for a spin control, the button row asserts and
    // carries on.
    expectAssert("Spin button currently not supported alongside custom button.");
    buttons.enableSpinControl(true, 0, 10);
    EXPECT_EQ(mfcRow(buttons)->OnEdit(nullptr), FALSE) << "not in a grid";
    expectAssert("Should only be called when edit box state doesn't depend on checkbox state.");
    // By default the value follows the check box, so enabling it separately is reported.
    check.enableValueEditing(true);
}

} // namespace zuq::test
