#pragma once

#include "Core/Attributes/Colour.h"
#include "Core/Event/EventHandlerContainer.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"
#include "Ui/Window/Input.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

class PropertyGridCheckBoxProperty;
class PropertyGridControl;
class PropertyGridCustomButtonProperty;

// What a colour row adds to PropertyGridPropertyInterface. Colours are shown
// without alpha: they are answered with alpha 255, and a given alpha is
// ignored.
class ZUQ_UI_API PropertyGridColourPropertyInterface : public virtual BaseInterface
{
public:
    ~PropertyGridColourPropertyInterface() override;
    virtual attr::Colour getColour() = 0;
    virtual attr::Colour getOriginalColour() = 0;
    virtual void setColour(attr::Colour const& colour) = 0;
};

// What a row with custom buttons at the right end of its value adds: image
// buttons, each in its own square, and at most one text button, which takes
// the rest of the value field. Buttons are named by their ids.
class ZUQ_UI_API PropertyGridCustomButtonPropertyInterface : public virtual BaseInterface
{
public:
    enum ButtonKind : std::uint32_t
    {
        clickable = 0,
        imageOnly = 1, // any other value: drawn, but clicks go to the value
    };
    enum ButtonState : std::uint32_t
    {
        shown = 0,
        hidden = 1, // any other value: takes no space
    };

    struct Button
    {
        std::string id;
        std::uint32_t kind = clickable;
        std::shared_ptr<Image> image; // an image button's image
        std::uint32_t state = shown;
        std::string text; // not empty for the text button (UTF-8)
    };

    // Handlers get the row and the clicked button's id.
    using ButtonClickedEvent =
        EventHandlerContainer<void(PropertyGridCustomButtonProperty&, std::string const&)>;

    ~PropertyGridCustomButtonPropertyInterface() override;
    virtual void setButtons(std::vector<Button> const& buttons) = 0;
    // A new shown image button when the row has no buttons yet.
    virtual void setImageButton(std::string const& id, std::shared_ptr<Image> image, std::uint32_t kind) = 0;
    virtual void updateButtonText(std::string const& id, std::string const& text) = 0;
    virtual void setButtonState(std::string const& id, std::uint32_t state) = 0;
    virtual std::vector<std::string> getVisibleButtonIds() = 0;
    // Made on first request, for the grid that fires it; throws
    // zuq::exception when it does not exist yet and no grid is given.
    virtual ButtonClickedEvent& getOnButtonClickedHandlers(PropertyGridControl* grid) = 0;
};

// What a check-box row adds: a check box at the start of its value field,
// with or without an editable value beside it. By default the value can be
// edited only while the box is not unchecked.
class ZUQ_UI_API PropertyGridCheckBoxPropertyInterface : public virtual BaseInterface
{
public:
    enum TextModeWhenUnchecked : std::uint32_t
    {
        textShown = 0,
        textHidden = 1, // the value is neither drawn nor described while unchecked
    };
    enum CheckBoxModeWhenReadOnly : std::uint32_t
    {
        lockedWhenReadOnly = 0,
        clickableWhenReadOnly = 1, // a read-only row with a value keeps its box clickable
    };

    using CheckBoxClickedEvent = EventHandlerContainer<void(PropertyGridCheckBoxProperty&)>;

    ~PropertyGridCheckBoxPropertyInterface() override;
    virtual CheckState getCheckState() = 0;
    virtual void setCheckState(CheckState state) = 0;
    virtual void setTextModeWhenUnchecked(std::uint32_t mode) = 0;
    virtual void setEditBoxStateIndependentOfCheckState(bool independent) = 0;
    // Only while the value is independent of the check state.
    virtual void enableValueEditing(bool enable) = 0;
    virtual std::uint32_t getCheckBoxModeWhenReadOnly() = 0;
    virtual void setCheckBoxModeWhenReadOnly(std::uint32_t mode) = 0;
    // As the custom-button event, for clicks on the box.
    virtual CheckBoxClickedEvent& getOnCheckBoxClickedHandlers(PropertyGridControl* grid) = 0;
};

} // namespace zuq::ui
