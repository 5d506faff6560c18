#pragma once

#include "Core/Utility/Exception.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

// A row with a row of buttons at the right end of its value field: image
// buttons, placed from the right, 2 pixels apart, each scaled to the row's
// height without distortion, and at most one text button, which takes the
// rest of the value field. A click on a shown clickable button fires the
// row's button-clicked event with the button's id; the handler may delete
// the row (nothing of it is used afterwards). Button rectangles are in the
// grid's client coordinates; buttons set before the row is in a grid are
// laid out when it is first drawn.
class ZUQ_PLATFORM_API PropertyGridCustomButtonProperty
    : public PropertyGridProperty,
      public zuq::ui::PropertyGridCustomButtonPropertyInterface
{
public:
    using ButtonRecord = zuq::ui::PropertyGridCustomButtonPropertyInterface::Button;
    using ButtonClickedEvent = zuq::ui::PropertyGridCustomButtonPropertyInterface::ButtonClickedEvent;

    // The form of a group-style row (with an empty name).
    struct GroupStyle
    {
    };

    struct CustomButton
    {
        std::string id;
        std::uint32_t kind = clickable;
        std::shared_ptr<zuq::Image> image;
        std::uint32_t state = shown;
        std::string text;
        CRect rectangle; // kept while hidden
        bool hot = false;

        bool isShown() const { return state == shown; }
        bool isTextButton() const { return !text.empty(); }
    };

    // A row with a value (and an editor for it), or without one.
    explicit PropertyGridCustomButtonProperty(std::optional<COleVariant> const& value);
    explicit PropertyGridCustomButtonProperty(GroupStyle);
    ~PropertyGridCustomButtonProperty() override;

    // PropertyGridCustomButtonPropertyInterface. Unknown ids report "Button
    // not found." and change nothing.
    void setButtons(std::vector<ButtonRecord> const& buttons) override;
    void setImageButton(std::string const& id, std::shared_ptr<zuq::Image> image,
                        std::uint32_t kind) override;
    void updateButtonText(std::string const& id, std::string const& text) override;
    void setButtonState(std::string const& id, std::uint32_t state) override;
    std::vector<std::string> getVisibleButtonIds() override;
    ButtonClickedEvent& getOnButtonClickedHandlers(zuq::ui::PropertyGridControl* grid) override;

    // PropertyGridPropertyInterface.
    void setEditable(bool editable) override;
    // Reports that a spin control cannot go with custom buttons.
    void enableSpinControl(bool enable, int minimum, int maximum) override;
    void onMouseMove(zuq::ui::Position position) override;
    void onMouseLeave() override;

    void OnDrawValue(CDC* dc, CRect rect) override;
    BOOL OnEdit(LPPOINT click) override;
    BOOL OnClickValue(UINT message, CPoint point) override;
    BOOL OnSetCursor() const override;
    BOOL PushChar(UINT character) override;
    void AdjustButtonRect() override;
    void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) override;
    void OnCloseCombo() override;
    int getButtonCount() override;
    // A handle of this row as its handlers get it.
    virtual std::unique_ptr<zuq::ui::PropertyGridCustomButtonProperty> createUiProperty();

    std::vector<CustomButton> const& buttons() const { return m_buttons; }
    // Where the shown buttons lie; empty without any.
    CRect const& getButtonsRectangle() const { return m_union; }

protected:
    // The row's event made on first request; throws zuq::exception with
    // `message` when it does not exist yet and no grid is given.
    template<typename Event>
    static Event& eventFor(std::unique_ptr<Event>& event, zuq::ui::PropertyGridControl* grid,
                           char const* message)
    {
        if (event == nullptr)
        {
            if (grid == nullptr)
                throw zuq::exception(message);
            event = std::make_unique<Event>();
        }
        return *event;
    }
    bool isValueFieldOn() const { return m_valueFieldOn; }
    void setValueFieldOn(bool on) { m_valueFieldOn = on; }
    bool hasOptions() const { return GetOptionCount() > 0; }
    bool isInButtons(CPoint point) const { return m_union.PtInRect(point); }
    // The cursor in the grid's client coordinates.
    CPoint cursorInGrid() const;
    // Fires the clicked event for a left press on a shown clickable button;
    // true when it hit one (the row may be gone then).
    bool clickButton(UINT message, CPoint point);
    // The image buttons' colours, the buttons and the value in `rect`.
    void drawValueWithButtons(CDC* dc, CRect rect);
    void invalidateInGrid(CRect const& rect, bool erase) const;
    void clearHotButton();

private:
    // Places the shown buttons in the row (only in a grid: else later).
    void calculateButtonRectangles();
    CustomButton* findButton(std::string const& id);
    bool hasTextButton() const;
    void drawButton(CDC& dc, CustomButton const& button) const;
    void drawTextButton(CDC& dc, CustomButton const& button) const;
    void fireButtonClicked(std::string id);

    std::vector<CustomButton> m_buttons;
    CRect m_union;
    bool m_recalcPending = false;
    std::unique_ptr<ButtonClickedEvent> m_buttonClicked;
    bool m_valueFieldOn = false;
};

} // namespace zuq::platform::windows
