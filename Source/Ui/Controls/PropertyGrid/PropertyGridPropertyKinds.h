#pragma once

#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <optional>

namespace zuq::ui
{

// Handles of the rows with interfaces of their own. Like PropertyGridProperty
// they hold an existing row (borrowed) or a new one (owned until added); the
// operations of the kind assert "Property not initialized." without a row
// and report when the row is of another kind, then answer neutral values.

class ZUQ_UI_API PropertyGridColourProperty : public PropertyGridProperty
{
public:
    explicit PropertyGridColourProperty(PropertyGridColourPropertyInterface& existing);
    // A new colour row from the current factory; empty without one.
    static PropertyGridColourProperty create(std::string const& name, attr::Colour const& colour,
                                             std::string const& description);

    attr::Colour getColour() const;
    attr::Colour getOriginalColour() const;
    void setColour(attr::Colour const& colour);

    PropertyGridColourPropertyInterface* colourInterface() const;

private:
    explicit PropertyGridColourProperty(std::unique_ptr<Interface> newProperty);
};

class ZUQ_UI_API PropertyGridCustomButtonProperty : public PropertyGridProperty
{
public:
    using Button = PropertyGridCustomButtonPropertyInterface::Button;
    using ButtonClickedEvent = PropertyGridCustomButtonPropertyInterface::ButtonClickedEvent;
    using Params = details::WindowInterfaceFactory::PropertyGridCustomButtonPropertyParams;

    explicit PropertyGridCustomButtonProperty(PropertyGridCustomButtonPropertyInterface& existing);
    static PropertyGridCustomButtonProperty create(Params const& params);

    void setButtons(std::vector<Button> const& buttons);
    void setImageButton(std::string const& id, std::shared_ptr<Image> image, std::uint32_t kind);
    void updateButtonText(std::string const& id, std::string const& text);
    void setButtonState(std::string const& id, std::uint32_t state);
    std::vector<std::string> getVisibleButtonIds() const;
    // Throws zuq::exception "Property not initialized." for an empty
    // handle, besides the row's own cases.
    ButtonClickedEvent& getOnButtonClickedHandlers(PropertyGridControl* grid);

    PropertyGridCustomButtonPropertyInterface* buttonInterface() const;

protected:
    explicit PropertyGridCustomButtonProperty(Interface* existing);
    explicit PropertyGridCustomButtonProperty(std::unique_ptr<Interface> newProperty);
};

class ZUQ_UI_API PropertyGridCheckBoxProperty : public PropertyGridCustomButtonProperty
{
public:
    using CheckBoxClickedEvent = PropertyGridCheckBoxPropertyInterface::CheckBoxClickedEvent;

    explicit PropertyGridCheckBoxProperty(PropertyGridCheckBoxPropertyInterface& existing);
    // With a value type the box has an editable value beside it.
    static PropertyGridCheckBoxProperty create(std::optional<ValueType> const& type);

    CheckState getCheckState() const;
    void setCheckState(CheckState state);
    void setTextModeWhenUnchecked(std::uint32_t mode);
    void setEditBoxStateIndependentOfCheckState(bool independent);
    void enableValueEditing(bool enable);
    std::uint32_t getCheckBoxModeWhenReadOnly() const;
    void setCheckBoxModeWhenReadOnly(std::uint32_t mode);
    // Throws as getOnButtonClickedHandlers.
    CheckBoxClickedEvent& getOnCheckBoxClickedHandlers(PropertyGridControl* grid);

    PropertyGridCheckBoxPropertyInterface* checkBoxInterface() const;

private:
    explicit PropertyGridCheckBoxProperty(std::unique_ptr<Interface> newProperty);
};

} // namespace zuq::ui
