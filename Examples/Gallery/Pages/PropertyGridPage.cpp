/*
 * Builds a page around one property grid and turns the grid's events into lines of text for
 * showEvent. createPropertyGridPage makes the page window, hands a PageState over to ControlPages
 * and creates the grid; only if that succeeds does addRows fill it and connect hook up the events.
 * The group functions each build one group of rows, and buttonGroup and optionGroup also attach
 * handlers to rows of their own. The order of the rows matters, since connect finds the drawing
 * row by its position. Each handler that reports holds its own copy of showEvent.
 */
#include "PropertyGridPage.h"
#include "Pages/ControlPage.h"
#include "Pages/PageWindow.h"

#include "Core/Image/Image.h"
#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"
#include "Ui/DeviceContext.h"
#include "Ui/DrawRecords.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Row = zuq::ui::PropertyGridProperty;
using ValueType = Row::ValueType;

// Must differ from the other pages' class names: createPageWindow ignores a failed registration,
// so a shared name would give this page the procedure of whichever page registered first.
constexpr wchar_t s_className[] = L"ZuqGalleryPropertyGridPage";
constexpr int s_gridId = 1;
// Left free on each of the four sides, so the grid is 20 smaller than the page in both directions.
constexpr int s_margin = 10;

// What one page keeps. The rows and handlers are given raw pointers to the grid and to
// lengthSettings, so they are built only once the state has reached its final place in GridPages.
struct PageState
{
    // Never empty: createPropertyGridPage puts a function that does nothing in place of an empty
    // one, so the handlers call it without a test.
    std::function<void(std::string const&)> showEvent;
    zuq::unit::QppSettings lengthSettings;
    std::shared_ptr<zuq::ui::PropertyGridControl> grid = std::make_shared<zuq::ui::PropertyGridControl>();

    // The grid fills the page but for a margin.
    void fit(HWND, int width, int height) const
    {
        // The page can be asked to fit before the grid has been created, or when its creation
        // failed; there is then no window to size.
        if (!grid->isAttached())
            return;
        // The clamp comes before the cast: a page 15 wide gives 15 - 20 = -5, which would turn
        // into a huge unsigned width, and becomes 0 instead.
        grid->getInterface().setSize(static_cast<unsigned>(std::max(0, width - 2 * s_margin)),
                                     static_cast<unsigned>(std::max(0, height - 2 * s_margin)));
    }
    void detach() const { grid->detach(true); }
};

using GridPages = zuq::gallery::ControlPages<PageState>;

// The standard length units are registered before the lookup, because findUnit searches the
// registry. This happens each time a page is built.
zuq::unit::UnitBase const* millimetres()
{
    zuq::unit::registerStandardQuantity<zuq::unit::Length>();
    return zuq::unit::Registry::findUnit(zuq::unit::s_lengthKind, zuq::unit::s_millimetre);
}

// Makes a row of the given type with its texts but no value; the callers set the value afterwards,
// with the overload that fits the type.
Row valueRow(ValueType type, std::string const& name, std::string const& description)
{
    Row row = Row::createValueProperty(type);
    row.setName(name);
    row.setDescription(description);
    return row;
}

// The text of a row's value for the event line. The getters write into a variable that starts out
// empty or zero, so that is what shows if one leaves it untouched. Row types without a case here
// give an empty text.
std::string valueText(Row const& row)
{
    switch (row.getValueType())
    {
    case ValueType::stringType:
    {
        std::string text;
        row.getStringValue(text);
        return text;
    }
    case ValueType::intType:
    {
        int value = 0;
        row.getIntValue(value);
        return std::to_string(value);
    }
    case ValueType::doubleType:
    {
        double value = 0.0;
        row.getDoubleValue(value);
        // std::to_string writes six decimals, so 0.75 reads "0.750000"; no unit is added for a row
        // that has a quantity.
        return std::to_string(value);
    }
    default: return {};
    }
}

// Takes the state because the length row's quantity points at the page's own lengthSettings; a
// local settings object would be gone when the function returns.
Row textGroup(PageState& state)
{
    Row group = Row::createGroup("Text and numbers");
    group.setId("gallery.text");
    Row name = valueRow(ValueType::stringType, "Name", "What the part is called");
    name.setValue("Bracket", true);
    group.addChildProperty(name);
    Row count = valueRow(ValueType::intType, "Count", "How many are made (1 to 100)");
    count.setValue(12, true);
    // The starting value 12 lies within the range of 1 to 100 given here; keep the three numbers,
    // and the description above, in step.
    count.enableSpinControl(true, 1, 100);
    group.addChildProperty(count);
    Row factor = valueRow(ValueType::doubleType, "Factor", "A plain real number");
    factor.setValue(0.75, true);
    factor.setValueAlignment(Row::Interface::ValueAlignment::right);
    group.addChildProperty(factor);
    Row length = valueRow(ValueType::doubleType, "Length", "Typed in any length unit, shown in millimetres");
    // The quantity is built with the same 0.0125 that is set as the row's value below; change both
    // together.
    length.setQuantity(
        std::make_unique<zuq::ui::PropertyGridQuantity>(0.0125, millimetres(), &state.lengthSettings));
    length.setValue(0.0125, true);
    group.addChildProperty(length);
    Row code = valueRow(ValueType::stringType, "Code", "At most five characters");
    code.setValue("AB-12", true);
    // The value "AB-12" is exactly five characters long and so just fits the limit.
    code.setMaxTextLength(5);
    group.addChildProperty(code);
    return group;
}

// The order of the rows in this group is relied on elsewhere, see the drawing row below.
Row lookGroup()
{
    Row group = Row::createGroup("Looks and choices");
    group.setId("gallery.looks");
    Row material = valueRow(ValueType::stringType, "Material", "Chosen from the list");
    material.setValue("Steel", true);
    // "Steel", the value set above, is one of these options.
    for (char const* option : {"Aluminium", "Brass", "Steel", "Titanium"})
        material.addOption(option);
    group.addChildProperty(material);
    // Must stay the second row of the group: connect fetches it as child 1, counted from 0, to
    // attach the handler for its button.
    Row file = valueRow(ValueType::stringType, "Drawing", "The \"...\" button picks a file");
    file.setValue("bracket.dxf", true);
    file.enableBuiltInButton(true);
    group.addChildProperty(file);
    Row fixed = valueRow(ValueType::stringType, "Serial", "Cannot be changed");
    fixed.setValue("ZQ-0042", true);
    fixed.setEditable(false);
    group.addChildProperty(fixed);
    Row warm = valueRow(ValueType::stringType, "Highlighted", "A row with its own colours");
    warm.setValue("Warm background", true);
    warm.setBackgroundColour({255, 240, 200});
    warm.setTextColour({160, 40, 0});
    group.addChildProperty(warm);
    Row indented = valueRow(ValueType::stringType, "Indented", "Name indented by four characters");
    indented.setValue("Bold, with lines", true);
    indented.setNameIndentation(4);
    indented.useBoldFont();
    indented.setSeparatorLine(Row::Interface::SeparatorLine::both);
    group.addChildProperty(indented);
    return group;
}

// A 16-pixel square of `colour` with a corner cut out in the grey that
// button images treat as transparent.
std::shared_ptr<zuq::Image> buttonImage(zuq::attr::Colour const& colour)
{
    // Pixels with x + y below s_cut are cut out: 6 in row 0, 5 in row 1 and so on down to 1 in row
    // 5, a triangle of 21 of the 256 pixels.
    constexpr unsigned s_side = 16;
    constexpr unsigned s_cut = 6;
    zuq::attr::Colour const transparent(192, 192, 192);
    auto image = std::make_shared<zuq::Image>();
    auto* pixels = image->pImageInterface();
    // On failure the caller still gets an image object, only without a bitmap, and never a null
    // pointer.
    if (pixels == nullptr || !pixels->boCreateBitmap(s_side, s_side))
        return image;
    // Sets all 256 pixels, so nothing depends on what a new bitmap holds.
    for (unsigned y = 0; y < s_side; ++y)
        for (unsigned x = 0; x < s_side; ++x)
            pixels->boPixelSet(x, y, x + y < s_cut ? transparent : colour);
    return image;
}

// Builds the rows with buttons and check boxes and attaches their handlers at once, through the
// grid object. That object exists from the moment PageState is made, so this needs no lookup by
// position as in connect.
Row buttonGroup(PageState& state)
{
    using ButtonRow = zuq::ui::PropertyGridCustomButtonProperty;
    using CheckRow = zuq::ui::PropertyGridCheckBoxProperty;
    using Kinds = zuq::ui::PropertyGridCustomButtonPropertyInterface;
    // Copied out of the state so that the handlers capture the function itself and no reference to
    // the state or to this function's locals.
    auto show = state.showEvent;
    auto* const grid = state.grid.get();
    // One handler serves both button rows; the row's name and the button's id tell them apart, as
    // in "Tools: add clicked" and "Template: browse clicked".
    auto const onButton = [show](auto&, ButtonRow& row, std::string const& id)
    { show(row.getName() + ": " + id + " clicked"); };
    auto const onCheck = [show](auto&, CheckRow& row)
    {
        // Any state other than checked is reported as unchecked.
        show(row.getName() +
             (row.getCheckState() == zuq::ui::CheckState::checked ? " checked" : " unchecked"));
    };

    Row group = Row::createGroup("Buttons and check boxes");
    group.setId("gallery.buttons");
    ButtonRow tools = ButtonRow::create({});
    tools.setName("Tools");
    tools.setDescription("Two image buttons; the grey one only shows");
    tools.setButtons({{"add", Kinds::clickable, buttonImage({40, 140, 60})},
                      {"remove", Kinds::clickable, buttonImage({200, 50, 40})},
                      {"note", Kinds::imageOnly, buttonImage({120, 120, 120})}});
    tools.getOnButtonClickedHandlers(grid).add(onButton);
    group.addChildProperty(tools);
    ButtonRow pattern = ButtonRow::create({});
    pattern.setName("Template");
    pattern.setDescription("A text button takes the whole value field");
    // This button has a text and no image, hence the null pointer in the image's place.
    pattern.setButtons({{"browse", Kinds::clickable, nullptr, Kinds::shown, "Browse..."}});
    pattern.getOnButtonClickedHandlers(grid).add(onButton);
    group.addChildProperty(pattern);
    // Created without a value type, so the row is a check box alone; the Limit row below passes
    // intType and has a number beside its box.
    CheckRow visible = CheckRow::create(std::nullopt);
    visible.setName("Visible");
    visible.setDescription("Click or press Space");
    visible.setCheckState(zuq::ui::CheckState::checked);
    visible.getOnCheckBoxClickedHandlers(grid).add(onCheck);
    group.addChildProperty(visible);
    CheckRow limit = CheckRow::create(ValueType::intType);
    limit.setName("Limit");
    limit.setDescription("The value can be edited while the box is checked");
    limit.setValue(25, true);
    limit.getOnCheckBoxClickedHandlers(grid).add(onCheck);
    group.addChildProperty(limit);
    return group;
}

// The colours of the owner-drawn row, in option order.
struct PaletteEntry
{
    char const* name = nullptr;
    zuq::attr::Colour colour;
};
// The order counts: optionGroup takes the option names from this table, and its drawing handler
// uses an option's index to look up the colour here. Index 2, for instance, is "Sky blue" in both.
constexpr PaletteEntry s_palette[] = {{"Signal red", {200, 40, 40}},
                                      {"Moss green", {60, 140, 60}},
                                      {"Sky blue", {70, 130, 210}},
                                      {"Amber", {230, 170, 20}}};

// Makes a text row with a list of options. Each call in optionGroup passes a starting value that
// is also one of the options, even where the mode would let the user type another.
Row optionRow(std::string const& name, std::string const& description,
              std::vector<std::string> const& options, std::string const& value, Row::OptionEditMode mode)
{
    Row row = valueRow(ValueType::stringType, name, description);
    for (std::string const& option : options)
        row.addOption(option);
    row.setOptionEditMode(mode);
    row.setValue(value, true);
    return row;
}

// One row of each option mode.
Row optionGroup(PageState& state)
{
    using Mode = Row::OptionEditMode;
    Row group = Row::createGroup("Option lists");
    group.setId("gallery.options");
    Row finish = optionRow("Finish", "Choose from the list or type another", {"Matt", "Satin", "Gloss"},
                           "Satin", Mode::chooseOrType);
    group.addChildProperty(finish);
    // The options are passed out of order, and sortOptionList below puts them in order.
    Row grade = optionRow("Grade", "Choose from the sorted list only", {"S355", "S235", "S275"}, "S235",
                          Mode::chooseOnly);
    grade.sortOptionList(true);
    group.addChildProperty(grade);
    // Adding the names in table order is what makes an option's index equal its index in
    // s_palette.
    std::vector<std::string> names;
    for (PaletteEntry const& entry : s_palette)
        names.emplace_back(entry.name);
    Row paint =
        optionRow("Paint", "The list and the value show colour bars", names, "Sky blue", Mode::ownerDrawn);
    paint.onOwnerDrawHandlers(state.grid.get())
        .add(
            [](auto&, Row const&, zuq::ui::OwnerDrawData const& item)
            {
                auto rect = item.getDrawRectangle();
                // Nothing is drawn without a rectangle or a valid index. The comparison with the
                // table's size keeps the lookup below within the four palette entries.
                if (!rect || !item.isItemIndexValid() || item.getItemIndex() >= std::size(s_palette))
                    return;
                // The bar leaves 2 free above and below and is at most 60 wide: a cell 200 wide
                // gets a bar of 60, one 45 wide a bar of 45.
                rect->top += 2;
                rect->bottom -= 2;
                rect->right = rect->left + std::min(rect->right - rect->left, 60);
                item.getDeviceContext().drawFilledRectangle(s_palette[item.getItemIndex()].colour, *rect);
                // Drawn after the filling, which would otherwise cover the outline.
                item.getDeviceContext().drawOutlinedRectangle({60, 60, 60}, *rect);
            });
    group.addChildProperty(paint);
    // With these towns "B" leaves five in the list and "Ba" only Basel and Baden.
    Row town = optionRow("Town", "Typing narrows the list to the towns that begin so",
                         {"Bern", "Basel", "Biel", "Genf", "Chur", "Brig", "Baden"}, "Biel", Mode::typeAhead);
    town.sortOptionList(true);
    group.addChildProperty(town);
    return group;
}

// Tooltips: a description wraps at the grid's width, a formula label shows
// its index lowered, a cut value shows whole beside the mouse.
Row notesGroup()
{
    Row group = Row::createGroup("Notes");
    group.setId("gallery.notes");
    Row note =
        valueRow(ValueType::stringType, "Remark",
                 "A long description: the tooltip that shows it wraps its lines at the width of the "
                 "grid, however long the text is, so that none of it is cut off at the screen's edge.");
    note.setValue(
        "A value longer than its cell shows whole in a tip below the row when the mouse rests on it", true);
    note.setSeparatorLine(Row::Interface::SeparatorLine::top);
    group.addChildProperty(note);
    Row resistance = valueRow(ValueType::doubleType, "Resistance", "[formula1]Rx");
    resistance.setValue(4.7, true);
    group.addChildProperty(resistance);
    return group;
}

// Puts the groups into the grid from top to bottom. The first three places are fixed by connect,
// which expects the text group at 0, the empty line at 1 and the looks group at 2; new groups
// belong after those.
void addRows(PageState& state)
{
    auto* control = state.grid->propertyGridInterface();
    if (control == nullptr)
        return;
    std::size_t index = 0;
    Row text = textGroup(state);
    control->addProperty(text, index, false, false);
    Row line = Row::createEmptyLine();
    control->addProperty(line, index, false, false);
    Row looks = lookGroup();
    control->addProperty(looks, index, false, false);
    Row buttons = buttonGroup(state);
    control->addProperty(buttons, index, false, false);
    Row options = optionGroup(state);
    control->addProperty(options, index, false, false);
    Row notes = notesGroup();
    control->addProperty(notes, index, false, false);
    control->setHeader("Property", "Value");
    control->setHeaderDisplayState(true);
    // Comes last so that the layout takes in all the rows and the header.
    control->adjustLayout();
}

// Hooks the grid's events up to showEvent. It must run after addRows, because it fetches the
// drawing row back from the grid.
void connect(PageState& state)
{
    auto show = state.showEvent;
    auto& grid = *state.grid;
    // Setting Count to 15, for instance, reports "Count = 15".
    grid.propertyChangedEvent.add([show](auto&, Row& row) { show(row.getName() + " = " + valueText(row)); });
    grid.selectionEnteredEvent.add([show](auto&, Row& row) { show("Selected " + row.getName()); });
    auto* control = grid.propertyGridInterface();
    if (control == nullptr)
        return;
    // The "..." row is the second of the second group (after the empty line).
    Row looks;
    // Positions count from 0, so the group is 2 and the row 1. The child is looked up only if the
    // group was found; if either is missing, just this one handler is left out.
    Row drawing;
    if (control->getProperty(2, looks) && looks.getChildProperty(1, drawing))
        drawing.onButtonClickedHandlers(&grid).add([show](auto&, Row& row)
                                                   { show(row.getName() + ": ... clicked"); });
}

} // namespace

// Returns null only when the page window cannot be made. If the grid cannot be created, the page
// is still returned, but stays empty.
HWND createPropertyGridPage(HWND parent, HINSTANCE instance,
                            std::function<void(std::string const&)> showEvent)
{
    HWND const page = zuq::gallery::createPageWindow(parent, instance, s_className, &GridPages::procedure,
                                                     L"Property grid");
    if (page == nullptr)
        return nullptr;
    auto state = std::make_unique<PageState>();
    state->showEvent = showEvent ? std::move(showEvent) : [](std::string const&) {};
    // The local pointer is empty after this call, so the rest of the function works through the
    // returned reference. The state has to be in place before addRows, which hands out pointers
    // into it.
    auto& pageState = GridPages::add(page, std::move(state));
    RECT client{};
    GetClientRect(page, &client);
    zuq::platform::windows::WindowHandle const parentHandle(page);
    using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;
    // The same margins and clamping as in PageState::fit, so the grid starts at the size a later
    // fit would give it.
    zuq::ui::WindowPlacement const placement{
        s_margin, s_margin, static_cast<unsigned>(std::max(0, int(client.right) - 2 * s_margin)),
        static_cast<unsigned>(std::max(0, int(client.bottom) - 2 * s_margin))};
    // The right-click menu of a row with options offers to sort them.
    zuq::platform::windows::PropertyGridControlImpl::setPopupMenuSortStringGetter(
        [] { return std::string("Sort the options"); });
    if (pageState.grid->create(&parentHandle, "PropertyGridControl", Flags::visible | Flags::tabStop, 0,
                               placement, s_gridId))
    {
        addRows(pageState);
        connect(pageState);
    }
    return page;
}
