#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Ui/Controls/PropertyGrid/PropertyGridQuantity.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

class PropertyGridPropertyComboBox;

// The ordinary row of a property grid: a named value (text, int or double)
// or a group of rows. It may show a "..." button of its own, limit the
// length of its editor's text, carry a unit quantity (the value is then
// kept in the quantity's internal unit and shown and typed in its display
// unit) and offer options in a list. Typed text that is no value of the
// row's type, or overflows it, keeps the old value; a value the user did not
// touch is left alone.
class ZUQ_PLATFORM_API PropertyGridProperty : public MfcPropertyGridPropertyBase<CMFCPropertyGridProperty>
{
public:
    using Base = MfcPropertyGridPropertyBase<CMFCPropertyGridProperty>;

    // A value row.
    PropertyGridProperty(std::wstring const& name, COleVariant const& value, std::wstring const& description);
    // A group row.
    explicit PropertyGridProperty(std::string const& groupName);
    ~PropertyGridProperty() override;

    ValueType getValueType() override;
    bool getStringValue(std::string& value) override;
    bool getIntValue(int& value) override;
    bool getDoubleValue(double& value) override;
    void setValue(double value, bool alsoOriginal) override;
    void setValue(int value, bool alsoOriginal) override;
    void setValue(std::string const& value, bool alsoOriginal) override;
    std::optional<std::uint64_t> getMaxTextLength() override { return m_maxTextLength; }
    void setMaxTextLength(std::optional<std::uint64_t> length) override { m_maxTextLength = length; }
    bool hasQuantity() override { return m_quantity != nullptr; }
    void setQuantity(std::unique_ptr<zuq::ui::PropertyGridQuantity> quantity) override;
    void removeQuantity() override { m_quantity.reset(); }
    zuq::unit::QppSettings const* getQuantitySettings() override;
    zuq::unit::QppSettings const* getQuantitySettings() const override;
    // Not kept apart from the value: these report and answer false.
    bool getOriginalStringValue(std::string& value) override;
    bool getOriginalIntValue(int& value) override;
    bool getOriginalDoubleValue(double& value) override;
    void setCurrentValueAsOriginal() override { SetOriginalValue(GetValue()); }
    void resetToOriginalValue() override { ResetOriginalValue(); }
    bool isBuiltInButtonEnabled() override { return m_builtInButton; }
    void enableBuiltInButton(bool enable) override { m_builtInButton = enable; }
    bool getOption(int index, std::string& option) override;
    bool addOption(std::string const& option, bool unique) override;
    OptionEditMode getOptionEditMode() override { return m_optionEditMode; }
    void setOptionEditMode(OptionEditMode mode) override;
    void removeAllOptions() override;
    // Of an owner-drawn list: an index in option order (-1 for none). Other
    // modes keep no selection of their own.
    int getSelectedOptionIndex() override;
    int getOptionCount() override { return GetOptionCount(); }
    bool isOptionListSorted() override { return m_optionListSorted; }
    // Flips how the list shows its options; the selection stays on the
    // same option.
    void sortOptionList(bool sorted) override;
    // The sort-state handler learns the current sorting.
    void fireOnSortStateChangedEvent() override;
    // A character typed while the type-ahead list is dropped: narrows the
    // list (Backspace widens it, Escape closes it with the value as it was).
    // False, and nothing done, when no type-ahead list is dropped.
    bool onCharacterKeyPressed(unsigned character) override;
    void enableSpinControl(bool enable, int minimum, int maximum) override;
    // Made on first request; throw zuq::exception without a grid.
    ButtonClickedEvent& onButtonClickedHandlers(zuq::ui::PropertyGridControl* grid) override;
    OwnerDrawEvent& onOwnerDrawHandlers(zuq::ui::PropertyGridControl* grid) override;
    SortStateChangedEvent& onSortStateChangedHandlers(zuq::ui::PropertyGridControl* grid) override;
    void onMouseMove(zuq::ui::Position position) override;
    void onMouseLeave() override;
    bool setInPlaceEditValueFromString(std::wstring const& text) override;

    // True when `a` sorts before `b`: empty texts first, then by text with
    // case ignored.
    static bool CompareStrings(std::wstring const& a, std::wstring const& b);
    // Between a position in the sorted owner-drawn list and an option
    // index; an index that does not fit is reported and kept.
    int getUnsortedOptionListIndexFromSorted(int position) const;
    int getSortedOptionListIndexFromUnsorted(int index) const;
    // Opens the option list of the row being edited, widened to its widest
    // option.
    void onClickComboButton();
    // An owner-drawn list's item or value to be painted by the owner-draw
    // handler; `item` is the request as its handler sees it.
    void fireOwnerDrawEvent(DRAWITEMSTRUCT& item);

    void SetValue(COleVariant const& value) override;
    void ResetOriginalValue() override;
    BOOL HasButton() const override;
    void OnClickButton(CPoint point) override;
    BOOL OnClickValue(UINT message, CPoint point) override;
    CComboBox* CreateCombo(CWnd* parent, CRect rect) override;
    void OnSelectCombo() override;
    void OnCloseCombo() override;
    void OnDrawValue(CDC* dc, CRect rect) override;
    void OnDrawButton(CDC* dc, CRect rect) override;
    std::wstring FormatProperty() override;
    BOOL OnUpdateValue() override;
    BOOL OnEdit(LPPOINT click) override;
    CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;
    // The row's element of the grid's layout description.
    nlohmann::ordered_json getPropertyAsJson() override;
    // The value as the layout description shows it: the formatted text.
    virtual nlohmann::ordered_json getValueAsJson();
    // Buttons of its own beside the value (none here).
    virtual int getButtonCount() { return 0; }

private:
    // One option of the sorted owner-drawn list.
    struct SortedOption
    {
        std::wstring text;
        int index = 0; // in option order
    };

    bool hasOptionList() const { return (m_dwFlags & AFX_PROP_HAS_LIST) != 0; }
    void setButtonHot(bool hot);
    BOOL takeQuantityValue();
    void buildSortedCrossReference();
    // The selected owner-drawn option follows the value (-1: no option).
    void updateSelectedOwnerDrawOptionListIndexFromValue();
    void fillCombo();
    void widenOptionList();
    void drawOwnerDrawnValue(CDC& dc, CRect rect);
    void chooseOwnerDrawnOption(int position);
    PropertyGridPropertyComboBox* typeAheadCombo() const;

    OptionEditMode m_optionEditMode = OptionEditMode::chooseOnly;
    std::unique_ptr<zuq::ui::PropertyGridQuantity> m_quantity;
    int m_selectedOption = -1;
    std::optional<std::uint64_t> m_maxTextLength;
    bool m_builtInButton = false;
    bool m_buttonHot = false;
    bool m_optionListSorted = false;
    // The owner-drawn list in sorted order (equal texts in option order),
    // and each option's position in it: made when the mode is set.
    std::vector<SortedOption> m_sortedOptions;
    std::vector<int> m_sortedPositionOfOption;
    // Set while this row takes a typed quantity over: a handler that ends
    // the edit again does not take it twice.
    bool m_takingQuantity = false;
    std::unique_ptr<ButtonClickedEvent> m_buttonClicked;
    std::unique_ptr<OwnerDrawEvent> m_ownerDraw;
    std::unique_ptr<SortStateChangedEvent> m_sortStateChanged;
};

} // namespace zuq::platform::windows
