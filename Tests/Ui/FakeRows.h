/*
 * Keeps property-grid rows as plain data, so a test can set a field and read it through the
 * interface, or the other way round. FakeRow holds the value, options, quantity and children; the
 * colour and check-box rows add a further interface with its own state. Writing a value also sets
 * the row's type, and the typed getters answer only for that type. A row owns its children and
 * quantity, so destroying a parent destroys the tree below it. Calls about display, editing and
 * original values do nothing or give fixed answers.
 */
#pragma once

#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zuq::test
{

// A property row that keeps what it is told and answers neutral values
// elsewhere: enough to show what the handles forward and what they own.
class FakeRow : public virtual ui::PropertyGridPropertyInterface
{
public:
    // Pass the address of a counter as destroyed to learn when the row dies, for example to show
    // that a handle which was given the row also frees it. With null nothing is counted.
    explicit FakeRow(ValueType type = ValueType::stringType, int* destroyed = nullptr);
    FakeRow(FakeRow const&) = delete;
    FakeRow& operator=(FakeRow const&) = delete;
    ~FakeRow() override;

    std::string name;
    std::string id;
    // Selects which of the three value fields can be read through the interface. Writing a value
    // field directly does not change it, so a test that sets intValue by hand must set intType
    // too.
    ValueType type;
    double doubleValue = 0.0;
    int intValue = 0;
    std::string stringValue;
    // A group has no value field and is reported as expandable in the JSON form. The flag is
    // independent of children: adding a child does not set it.
    bool group = false;
    std::unique_ptr<ui::PropertyGridQuantity> quantity;
    // Owned by the row, in the order they were added. Handles from getChildProperty point into
    // these objects, so erasing an entry leaves such handles dangling.
    std::vector<std::unique_ptr<ui::PropertyGridPropertyInterface>> children;
    std::vector<std::string> options;
    // Stored and given back as a bare number; the row does not free anything it may point to.
    std::uintptr_t userData = 0;

    std::string getName() override { return name; }
    void setName(std::string const& text) override { name = text; }
    std::string getDescription() override { return {}; }
    void setDescription(std::string const&) override {}
    bool isGroup() override { return group; }
    ValueType getValueType() override { return type; }
    // Gives a reference to the id field, not a copy: a later setId shows through it, and it must
    // not outlive the row.
    std::string const& getId() override { return id; }
    void setId(std::string const& text) override { id = text; }
    bool getStringValue(std::string& value) override;
    bool getIntValue(int& value) override;
    bool getDoubleValue(double& value) override;
    void setValue(double value, bool) override;
    void setValue(int value, bool) override;
    void setValue(std::string const& value, bool) override;
    std::optional<std::uint64_t> getMaxTextLength() override { return std::nullopt; }
    // The limit is dropped, so getMaxTextLength stays empty and longer text is stored in full.
    void setMaxTextLength(std::optional<std::uint64_t>) override {}
    bool isInEmptyState() override { return false; }
    void setEmptyState(bool) override {}
    void useBoldFont() override {}
    bool hasQuantity() override { return quantity != nullptr; }
    // Takes ownership of the record and destroys the one held before. Passing null has the same
    // effect as removeQuantity.
    void setQuantity(std::unique_ptr<ui::PropertyGridQuantity> record) override
    {
        quantity = std::move(record);
    }
    void removeQuantity() override { quantity.reset(); }
    unit::QppSettings const* getQuantitySettings() override
    {
        // Without a quantity there are no settings, and null is the answer. The const overload
        // below must follow the same rule, or the result would depend on how the caller holds the
        // row.
        return quantity ? quantity->settings : nullptr;
    }
    unit::QppSettings const* getQuantitySettings() const override
    {
        return quantity ? quantity->settings : nullptr;
    }
    bool isModified() override { return false; }
    bool getOriginalStringValue(std::string&) override { return false; }
    bool getOriginalIntValue(int&) override { return false; }
    bool getOriginalDoubleValue(double&) override { return false; }
    void setCurrentValueAsOriginal() override {}
    void resetToOriginalValue() override {}
    bool getParentProperty(ui::PropertyGridProperty&) override { return false; }
    bool isBuiltInButtonEnabled() override { return false; }
    void enableBuiltInButton(bool) override {}
    std::uintptr_t getUserDefinedData() override { return userData; }
    void setUserDefinedData(std::uintptr_t data) override { userData = data; }
    bool getChildProperty(int index, ui::PropertyGridProperty& child) override;
    void addChildProperty(ui::PropertyGridProperty& child) override
    {
        // Ownership moves from the handle to this row, which from then on decides how long the
        // child lives.
        children.push_back(child.takeNewProperty());
    }
    void insertChildProperty(ui::PropertyGridProperty& child, std::size_t) override
    {
        // The position is ignored and the child goes to the end: inserted at 0 into a row with two
        // children, it gets index 2. Tests cannot check insertion order with this fake.
        addChildProperty(child);
    }
    int getChildPropertyCount() override { return static_cast<int>(children.size()); }
    bool getOption(int index, std::string& option) override;
    // Duplicates are kept and the flag is ignored, so adding the same text twice gives an option
    // count of 2.
    bool addOption(std::string const& option, bool) override;
    OptionEditMode getOptionEditMode() override { return OptionEditMode::chooseOnly; }
    void setOptionEditMode(OptionEditMode) override {}
    void removeAllOptions() override { options.clear(); }
    // No selection is tracked, so -1 is the answer even when options exist or the value equals one
    // of them.
    int getSelectedOptionIndex() override { return -1; }
    int getOptionCount() override { return static_cast<int>(options.size()); }
    bool isOptionListSorted() override { return false; }
    void sortOptionList(bool) override {}
    bool isEditable() override { return true; }
    bool isBeingEdited() override { return false; }
    void setEditable(bool) override {}
    void show(bool) override {}
    bool isVisible() override { return true; }
    // Fixed, as are isVisible, isEditable and isExpanded: after enable(false) this still answers
    // true. A test cannot observe such calls through the row.
    bool isEnabled() override { return true; }
    void enable(bool) override {}
    void enableSpinControl(bool, int, int) override {}
    bool isExpanded() override { return false; }
    void expand(bool) override {}
    int getHierarchyLevel() override { return 0; }
    void redraw() override {}
    void setValueToolTip(std::string const&) override {}
    void setBackgroundColour(attr::Colour const&) override {}
    void clearBackgroundColour() override {}
    void setTextColour(attr::Colour const&) override {}
    void clearTextColour() override {}
    // Throws when the event does not exist yet and no grid is given.
    ButtonClickedEvent& onButtonClickedHandlers(ui::PropertyGridControl* grid) override;
    OwnerDrawEvent& onOwnerDrawHandlers(ui::PropertyGridControl*) override;
    SortStateChangedEvent& onSortStateChangedHandlers(ui::PropertyGridControl*) override;
    void setValueAlignment(ValueAlignment) override {}
    void setSeparatorLine(SeparatorLine) override {}
    void setNameIndentation(std::uint32_t) override {}
    void onMouseMove(ui::Position) override {}
    void onMouseLeave() override {}
    void adjustButtonRect() override {}
    bool hasButton() override { return false; }
    ui::Rectangle getButtonRectangle() override { return {}; }
    bool getEnabledFlag() override { return true; }
    bool isValueList() override { return false; }
    // Follows the group flag alone, not the type: an otherType row that is no group still has a
    // value field.
    bool hasValueField() override { return !group; }
    void drawSeparatorLine(CDC*) override {}
    void setOwnerList(CMFCPropertyGridCtrl*) override {}
    void setParent(CMFCPropertyGridProperty*) override {}
    bool isSubItem(CMFCPropertyGridProperty*) override { return false; }
    bool isNameTruncated() override { return false; }
    bool isValueTruncated() override { return false; }
    void fireOnSortStateChangedEvent() override {}
    // There is no MFC list behind the row, and a list passed to setOwnerList is not kept, so null
    // is the answer even after that call.
    CMFCPropertyGridCtrl* getOwnerList() override { return nullptr; }
    std::vector<CMFCPropertyGridProperty*> getSubItemList() override { return {}; }
    bool onCharacterKeyPressed(unsigned) override { return false; }
    bool setInPlaceEditValueFromString(std::wstring const&) override { return false; }
    nlohmann::ordered_json getPropertyAsJson() override;

private:
    // Not owned; null when nobody counts.
    int* m_destroyed;
    // Empty until the first request that names a grid. The event lives on the heap, so a reference
    // to it stays valid for the life of the row.
    std::unique_ptr<ButtonClickedEvent> m_buttonClicked;
};

class FakeColourRow : public FakeRow, public ui::PropertyGridColourPropertyInterface
{
public:
    // FakeRow is built with its defaults, so the row reports stringType and no destruction counter
    // can be given.
    explicit FakeColourRow(attr::Colour colour)
        : m_colour(colour)
    {
    }
    // Builds a new colour from the three channels, so the caller's copy is unaffected by a later
    // setColour.
    attr::Colour getColour() override { return {m_colour.red(), m_colour.green(), m_colour.blue()}; }
    // No original is kept: after a change from red to blue, both this and getColour answer blue.
    attr::Colour getOriginalColour() override { return getColour(); }
    void setColour(attr::Colour const& colour) override { m_colour = colour; }
    // Gives a JSON null, not the object with name and id that FakeRow writes.
    nlohmann::ordered_json getPropertyAsJson() override { return nullptr; }

private:
    attr::Colour m_colour;
};

// A check box with buttons, as the grid's check-box rows are.
class FakeCheckBoxRow : public FakeRow,
                        public ui::PropertyGridCustomButtonPropertyInterface,
                        public ui::PropertyGridCheckBoxPropertyInterface
{
public:
    using FakeRow::FakeRow;

    ui::CheckState state = ui::CheckState::unchecked;
    // Replaced as a whole by setButtons. A test may also edit it directly, which is the way to
    // change a button's state, since setButtonState does nothing.
    std::vector<Button> buttons;

    void setButtons(std::vector<Button> const& list) override { buttons = list; }
    void setImageButton(std::string const&, std::shared_ptr<Image>, std::uint32_t) override {}
    void updateButtonText(std::string const&, std::string const&) override {}
    void setButtonState(std::string const&, std::uint32_t) override {}
    std::vector<std::string> getVisibleButtonIds() override;
    // Works without a grid, unlike onButtonClickedHandlers: this event is a plain member that
    // exists as soon as the row does. The two are separate objects, so a handler added to one is
    // not called by the other.
    PropertyGridCustomButtonPropertyInterface::ButtonClickedEvent&
    getOnButtonClickedHandlers(ui::PropertyGridControl*) override;
    ui::CheckState getCheckState() override { return state; }
    // Stores the state without raising the click event; a test that wants the handlers to run must
    // raise it itself.
    void setCheckState(ui::CheckState value) override { state = value; }
    void setTextModeWhenUnchecked(std::uint32_t) override {}
    void setEditBoxStateIndependentOfCheckState(bool) override {}
    void enableValueEditing(bool) override {}
    std::uint32_t getCheckBoxModeWhenReadOnly() override { return 0; }
    void setCheckBoxModeWhenReadOnly(std::uint32_t) override {}
    CheckBoxClickedEvent& getOnCheckBoxClickedHandlers(ui::PropertyGridControl*) override
    {
        return m_clicked;
    }

private:
    PropertyGridCustomButtonPropertyInterface::ButtonClickedEvent m_buttonClicked;
    CheckBoxClickedEvent m_clicked;
};

} // namespace zuq::test
