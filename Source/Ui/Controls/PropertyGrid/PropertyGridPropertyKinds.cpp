/*
 * Forwards calls made on a colour, custom-button or check-box handle to the row behind it. Each
 * operation first asks getKindInterface for the row's own interface, passing the message for a
 * mismatch, and calls through the pointer it gets. On null, setters do nothing and getters return
 * a fixed neutral value, while the event accessors throw. The check-box handle is built on the
 * custom-button one, so its rows also pass through that class's constructors.
 */
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include "Core/Utility/Exception.h"

namespace zuq::ui
{
namespace
{

constexpr std::string_view s_notColour = "Not a colour property.";
constexpr std::string_view s_notCustomButton = "Not a custom button property.";
constexpr std::string_view s_notCheckBox = "Not a check box property.";

// For accessors that return a reference: they have no neutral value to fall back on, so a null
// pointer has to become an exception. The text is the same whatever made the pointer null.
template<typename Kind> Kind& requireKind(Kind* kind)
{
    if (kind == nullptr)
        throw zuq::exception("Property not initialized.");
    return *kind;
}

} // namespace

PropertyGridColourPropertyInterface::~PropertyGridColourPropertyInterface() = default;
PropertyGridCustomButtonPropertyInterface::~PropertyGridCustomButtonPropertyInterface() = default;
PropertyGridCheckBoxPropertyInterface::~PropertyGridCheckBoxPropertyInterface() = default;

// Borrows the row: the caller's reference is turned into the base row pointer and no ownership
// moves.
PropertyGridColourProperty::PropertyGridColourProperty(PropertyGridColourPropertyInterface& existing)
    : PropertyGridProperty(rowOf(&existing))
{
}

// Owning counterpart, private so that new rows come in through create().
PropertyGridColourProperty::PropertyGridColourProperty(std::unique_ptr<Interface> newProperty)
    : PropertyGridProperty(std::move(newProperty))
{
}

PropertyGridColourProperty PropertyGridColourProperty::create(std::string const& name,
                                                              attr::Colour const& colour,
                                                              std::string const& description)
{
    return PropertyGridColourProperty(adoptRow(
        details::WindowInterfaceFactory::pPropertyGridColourPropertyInterface_(name, colour, description)));
}

PropertyGridColourPropertyInterface* PropertyGridColourProperty::colourInterface() const
{
    return getKindInterface<PropertyGridColourPropertyInterface>(s_notColour);
}

attr::Colour PropertyGridColourProperty::getColour() const
{
    auto* colour = colourInterface();
    // A default colour stands for "no colour row", so a caller cannot tell it from a row that
    // really holds that colour; check colourInterface() for null where this matters.
    return colour ? colour->getColour() : attr::Colour();
}

attr::Colour PropertyGridColourProperty::getOriginalColour() const
{
    auto* colour = colourInterface();
    return colour ? colour->getOriginalColour() : attr::Colour();
}

void PropertyGridColourProperty::setColour(attr::Colour const& colour)
{
    if (auto* row = colourInterface())
        row->setColour(colour);
}

PropertyGridCustomButtonProperty::PropertyGridCustomButtonProperty(
    PropertyGridCustomButtonPropertyInterface& existing)
    : PropertyGridProperty(rowOf(&existing))
{
}

// Protected, for the check-box handle: it hands over its row as a plain base pointer, since it has
// no custom-button reference to offer.
PropertyGridCustomButtonProperty::PropertyGridCustomButtonProperty(Interface* existing)
    : PropertyGridProperty(existing)
{
}

PropertyGridCustomButtonProperty::PropertyGridCustomButtonProperty(std::unique_ptr<Interface> newProperty)
    : PropertyGridProperty(std::move(newProperty))
{
}

PropertyGridCustomButtonProperty PropertyGridCustomButtonProperty::create(Params const& params)
{
    return PropertyGridCustomButtonProperty(
        adoptRow(details::WindowInterfaceFactory::getPropertyGridCustomButtonPropertyInterface_(params)));
}

PropertyGridCustomButtonPropertyInterface* PropertyGridCustomButtonProperty::buttonInterface() const
{
    return getKindInterface<PropertyGridCustomButtonPropertyInterface>(s_notCustomButton);
}

void PropertyGridCustomButtonProperty::setButtons(std::vector<Button> const& buttons)
{
    if (auto* row = buttonInterface())
        row->setButtons(buttons);
}

void PropertyGridCustomButtonProperty::setImageButton(std::string const& id, std::shared_ptr<Image> image,
                                                      std::uint32_t kind)
{
    // The image is moved on only when there is a row to take it; otherwise this call's share is
    // released on return.
    if (auto* row = buttonInterface())
        row->setImageButton(id, std::move(image), kind);
}

void PropertyGridCustomButtonProperty::updateButtonText(std::string const& id, std::string const& text)
{
    if (auto* row = buttonInterface())
        row->updateButtonText(id, text);
}

void PropertyGridCustomButtonProperty::setButtonState(std::string const& id, std::uint32_t state)
{
    if (auto* row = buttonInterface())
        row->setButtonState(id, state);
}

std::vector<std::string> PropertyGridCustomButtonProperty::getVisibleButtonIds() const
{
    auto* row = buttonInterface();
    // An empty list can mean that no button is visible or that there is no custom-button row.
    return row ? row->getVisibleButtonIds() : std::vector<std::string>();
}

PropertyGridCustomButtonProperty::ButtonClickedEvent&
PropertyGridCustomButtonProperty::getOnButtonClickedHandlers(PropertyGridControl* grid)
{
    // The grid pointer goes to the row unchecked, so exceptions the row throws reach the caller
    // too, besides the one from requireKind.
    return requireKind(buttonInterface()).getOnButtonClickedHandlers(grid);
}

PropertyGridCheckBoxProperty::PropertyGridCheckBoxProperty(PropertyGridCheckBoxPropertyInterface& existing)
    : PropertyGridCustomButtonProperty(rowOf(&existing))
{
}

PropertyGridCheckBoxProperty::PropertyGridCheckBoxProperty(std::unique_ptr<Interface> newProperty)
    : PropertyGridCustomButtonProperty(std::move(newProperty))
{
}

// The type is passed on as it is: std::nullopt asks for a box alone, ValueType::doubleType for one
// with an editable double beside it.
PropertyGridCheckBoxProperty PropertyGridCheckBoxProperty::create(std::optional<ValueType> const& type)
{
    return PropertyGridCheckBoxProperty(
        adoptRow(details::WindowInterfaceFactory::getPropertyGridCheckBoxPropertyInterface_(type)));
}

// Looked up separately from buttonInterface(): the inherited button operations ask the same row
// for its custom-button interface, those below for its check-box one.
PropertyGridCheckBoxPropertyInterface* PropertyGridCheckBoxProperty::checkBoxInterface() const
{
    return getKindInterface<PropertyGridCheckBoxPropertyInterface>(s_notCheckBox);
}

CheckState PropertyGridCheckBoxProperty::getCheckState() const
{
    auto* row = checkBoxInterface();
    // Reads as unchecked without a check-box row, the same answer as for a real box that is clear.
    return row ? row->getCheckState() : CheckState::unchecked;
}

void PropertyGridCheckBoxProperty::setCheckState(CheckState state)
{
    if (auto* row = checkBoxInterface())
        row->setCheckState(state);
}

void PropertyGridCheckBoxProperty::setTextModeWhenUnchecked(std::uint32_t mode)
{
    if (auto* row = checkBoxInterface())
        row->setTextModeWhenUnchecked(mode);
}

void PropertyGridCheckBoxProperty::setEditBoxStateIndependentOfCheckState(bool independent)
{
    if (auto* row = checkBoxInterface())
        row->setEditBoxStateIndependentOfCheckState(independent);
}

void PropertyGridCheckBoxProperty::enableValueEditing(bool enable)
{
    if (auto* row = checkBoxInterface())
        row->enableValueEditing(enable);
}

std::uint32_t PropertyGridCheckBoxProperty::getCheckBoxModeWhenReadOnly() const
{
    auto* row = checkBoxInterface();
    // The fallback is a real mode, so getting lockedWhenReadOnly does not prove that a check-box
    // row exists.
    return row ? row->getCheckBoxModeWhenReadOnly()
               : PropertyGridCheckBoxPropertyInterface::lockedWhenReadOnly;
}

void PropertyGridCheckBoxProperty::setCheckBoxModeWhenReadOnly(std::uint32_t mode)
{
    if (auto* row = checkBoxInterface())
        row->setCheckBoxModeWhenReadOnly(mode);
}

PropertyGridCheckBoxProperty::CheckBoxClickedEvent&
PropertyGridCheckBoxProperty::getOnCheckBoxClickedHandlers(PropertyGridControl* grid)
{
    return requireKind(checkBoxInterface()).getOnCheckBoxClickedHandlers(grid);
}

} // namespace zuq::ui
