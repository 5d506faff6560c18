#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"

#include <memory>
#include <optional>

namespace zuq::platform::windows
{

// A row whose value field starts with a three-state check box, created
// unchecked. With a value it has an editor beside the box, which by default
// can be used (and is drawn in black) only while the box is not unchecked.
// A click, a double click or Space on the box flips it between checked and
// unchecked (an indeterminate box becomes unchecked) and fires the
// check-box-clicked event, whose handler may delete the row. It can carry
// custom buttons too; it has no built-in button, options or spin control
// (asking for them throws).
class ZUQ_PLATFORM_API PropertyGridCheckBoxProperty : public PropertyGridCustomButtonProperty,
                                                      public zuq::ui::PropertyGridCheckBoxPropertyInterface
{
public:
    using CheckBoxClickedEvent = zuq::ui::PropertyGridCheckBoxPropertyInterface::CheckBoxClickedEvent;
    using CheckState = zuq::ui::CheckState;

    // With a value, the box has an editor beside it.
    explicit PropertyGridCheckBoxProperty(std::optional<COleVariant> const& value);
    ~PropertyGridCheckBoxProperty() override;

    // PropertyGridCheckBoxPropertyInterface.
    CheckState getCheckState() override { return m_checkState; }
    void setCheckState(CheckState state) override;
    void setTextModeWhenUnchecked(std::uint32_t mode) override;
    void setEditBoxStateIndependentOfCheckState(bool independent) override;
    void enableValueEditing(bool enable) override;
    std::uint32_t getCheckBoxModeWhenReadOnly() override { return m_checkBoxModeWhenReadOnly; }
    void setCheckBoxModeWhenReadOnly(std::uint32_t mode) override { m_checkBoxModeWhenReadOnly = mode; }
    CheckBoxClickedEvent& getOnCheckBoxClickedHandlers(zuq::ui::PropertyGridControl* grid) override;

    // PropertyGridPropertyInterface.
    void setEditable(bool editable) override;
    // Off as well while an unchecked box locks the value.
    bool getEnabledFlag() override;
    void onMouseMove(zuq::ui::Position position) override;
    void onMouseLeave() override;
    void enableBuiltInButton(bool enable) override;
    bool getOption(int index, std::string& option) override;
    bool addOption(std::string const& option, bool unique) override;
    void enableSpinControl(bool enable, int minimum, int maximum) override;

    void OnDrawName(CDC* dc, CRect rect) override;
    void OnDrawValue(CDC* dc, CRect rect) override;
    BOOL OnEdit(LPPOINT click) override;
    BOOL OnClickValue(UINT message, CPoint point) override;
    BOOL OnDblClk(CPoint point) override;
    BOOL OnSetCursor() const override;
    BOOL PushChar(UINT character) override;
    void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) override;
    BOOL OnActivateByTab() override;
    void fillValueBackground(CDC* dc, CRect const& valueRect) override;
    // The check state, and the value's text beside it while it shows.
    nlohmann::ordered_json getValueAsJson() override;
    std::unique_ptr<zuq::ui::PropertyGridCustomButtonProperty> createUiProperty() override;

    // Where the box was last drawn, in the grid's client coordinates.
    CRect const& getCheckBoxRectangle() const { return m_checkBoxRect; }

private:
    bool isValueLockedByCheckBox() const
    {
        return m_hasEditBox && !m_editBoxIndependent && m_checkState == CheckState::unchecked;
    }
    bool mayCheckBoxBeClicked() const;
    // Flips the box when it may be clicked and holds `point`, then fires the
    // event (the row may be gone then).
    void toggleAt(CPoint point);
    void updateCheckBox();
    void fireCheckBoxClicked();

    CRect m_checkBoxRect;
    int m_checkBoxRight = 0;
    CheckState m_checkState = CheckState::unchecked;
    bool m_hasEditBox = false;
    std::uint32_t m_checkBoxModeWhenReadOnly = lockedWhenReadOnly;
    bool m_checkBoxHot = false;
    std::uint32_t m_textModeWhenUnchecked = textShown;
    bool m_editBoxIndependent = false;
    std::unique_ptr<CheckBoxClickedEvent> m_checkBoxClicked;
};

} // namespace zuq::platform::windows
