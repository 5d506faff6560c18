#pragma once

#include "Core/Attributes/Colour.h"
#include "Core/Event/EventHandlerContainer.h"
#include "Ui/Controls/PropertyGrid/PropertyGridQuantity.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/BaseInterface.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The grid's own classes, which the platform's rows are made of; only named
// here, for the operations that the grid calls on its rows.
class CDC;
class CMFCPropertyGridCtrl;
class CMFCPropertyGridProperty;

namespace zuq::ui
{

class OwnerDrawData;
class PropertyGridControl;
class PropertyGridProperty;

// One row of a property grid, as the platform implements it: a value
// (string, int or double), a group of rows, or one of the kinds with
// interfaces of their own (colour, custom buttons, check box). Hosts reach
// rows through PropertyGridProperty handles. Texts are UTF-8; rectangles and
// positions are in the grid's client coordinates. Operations that a row's
// kind does not support answer false, 0 or nothing; the event containers
// (and the check-box row's built-in button, options and spin control) throw
// std::exception instead.
class ZUQ_UI_API PropertyGridPropertyInterface : public virtual BaseInterface
{
public:
    enum class ValueType : std::int32_t
    {
        stringType = 0,
        intType = 1,
        doubleType = 2,
        otherType = 3,
    };

    enum class OptionEditMode : std::uint32_t
    {
        chooseOrType = 0, // choose from the list or type a value
        chooseOnly = 1,   // the default
        ownerDrawn = 2,   // list items and value drawn by the owner-draw event
        typeAhead = 3,    // typing narrows the list to the matching options
    };

    enum class ValueAlignment : std::uint32_t
    {
        left = 0,
        right = 1,
    };

    enum class SeparatorLine : std::uint32_t
    {
        top = 0,
        bottom = 1,
        both = 2,
    };

    using ButtonClickedEvent = EventHandlerContainer<void(PropertyGridProperty&)>;
    using OwnerDrawEvent = EventHandlerContainer<void(PropertyGridProperty const&, OwnerDrawData const&)>;
    using SortStateChangedEvent = EventHandlerContainer<void(PropertyGridProperty const&, bool sorted)>;

    ~PropertyGridPropertyInterface() override;
    virtual std::string getName() = 0;
    virtual void setName(std::string const& name) = 0;
    virtual std::string getDescription() = 0;
    virtual void setDescription(std::string const& description) = 0;
    virtual bool isGroup() = 0;
    virtual ValueType getValueType() = 0;
    // The id keys the stored expanded state of a group.
    virtual std::string const& getId() = 0;
    virtual void setId(std::string const& id) = 0;
    // False (and an assertion) when the value is of another type.
    virtual bool getStringValue(std::string& value) = 0;
    virtual bool getIntValue(int& value) = 0;
    virtual bool getDoubleValue(double& value) = 0;
    virtual void setValue(double value, bool alsoOriginal) = 0;
    virtual void setValue(int value, bool alsoOriginal) = 0;
    virtual void setValue(std::string const& value, bool alsoOriginal) = 0;
    // Characters the in-place editor accepts; none: no limit of its own.
    virtual std::optional<std::uint64_t> getMaxTextLength() = 0;
    virtual void setMaxTextLength(std::optional<std::uint64_t> length) = 0;
    virtual bool isInEmptyState() = 0;
    virtual void setEmptyState(bool empty) = 0;
    virtual void useBoldFont() = 0;
    virtual bool hasQuantity() = 0;
    // Replaces the record; a kind without quantities destroys it.
    virtual void setQuantity(std::unique_ptr<PropertyGridQuantity> quantity) = 0;
    virtual void removeQuantity() = 0;
    // Null without a quantity.
    virtual unit::QppSettings const* getQuantitySettings() = 0;
    virtual unit::QppSettings const* getQuantitySettings() const = 0;
    virtual bool isModified() = 0;
    virtual bool getOriginalStringValue(std::string& value) = 0;
    virtual bool getOriginalIntValue(int& value) = 0;
    virtual bool getOriginalDoubleValue(double& value) = 0;
    virtual void setCurrentValueAsOriginal() = 0;
    virtual void resetToOriginalValue() = 0;
    // The parent row into `parent`'s existing slot; false without one.
    virtual bool getParentProperty(PropertyGridProperty& parent) = 0;
    virtual bool isBuiltInButtonEnabled() = 0;
    virtual void enableBuiltInButton(bool enable) = 0;
    virtual std::uintptr_t getUserDefinedData() = 0;
    virtual void setUserDefinedData(std::uintptr_t data) = 0;
    // Sub-rows by index from 0; `child` gets the row in its existing slot.
    virtual bool getChildProperty(int index, PropertyGridProperty& child) = 0;
    // Takes the new row out of `child`; this row owns it from then on.
    virtual void addChildProperty(PropertyGridProperty& child) = 0;
    // Before the sub-row at `index`; appended when there is none.
    virtual void insertChildProperty(PropertyGridProperty& child, std::size_t index) = 0;
    virtual int getChildPropertyCount() = 0;
    virtual bool getOption(int index, std::string& option) = 0;
    virtual bool addOption(std::string const& option, bool unique) = 0;
    virtual OptionEditMode getOptionEditMode() = 0;
    virtual void setOptionEditMode(OptionEditMode mode) = 0;
    virtual void removeAllOptions() = 0;
    // An index in option order; -1 for none.
    virtual int getSelectedOptionIndex() = 0;
    virtual int getOptionCount() = 0;
    virtual bool isOptionListSorted() = 0;
    virtual void sortOptionList(bool sorted) = 0;
    virtual bool isEditable() = 0;
    virtual bool isBeingEdited() = 0;
    virtual void setEditable(bool editable) = 0;
    virtual void show(bool show) = 0;
    virtual bool isVisible() = 0;
    virtual bool isEnabled() = 0;
    virtual void enable(bool enable) = 0;
    virtual void enableSpinControl(bool enable, int minimum, int maximum) = 0;
    virtual bool isExpanded() = 0;
    virtual void expand(bool expand) = 0;
    virtual int getHierarchyLevel() = 0;
    virtual void redraw() = 0;
    virtual void setValueToolTip(std::string const& text) = 0;
    virtual void setBackgroundColour(attr::Colour const& colour) = 0;
    virtual void clearBackgroundColour() = 0;
    virtual void setTextColour(attr::Colour const& colour) = 0;
    virtual void clearTextColour() = 0;
    // Made on first request, for the grid that fires them; throw
    // std::exception without a grid or where the kind has no such event.
    virtual ButtonClickedEvent& onButtonClickedHandlers(PropertyGridControl* grid) = 0;
    virtual OwnerDrawEvent& onOwnerDrawHandlers(PropertyGridControl* grid) = 0;
    virtual SortStateChangedEvent& onSortStateChangedHandlers(PropertyGridControl* grid) = 0;
    virtual void setValueAlignment(ValueAlignment alignment) = 0;
    // There is no way to remove a separator line again.
    virtual void setSeparatorLine(SeparatorLine line) = 0;
    // In average character widths.
    virtual void setNameIndentation(std::uint32_t characters) = 0;

    // What the grid itself calls on its rows.
    virtual void onMouseMove(Position position) = 0;
    virtual void onMouseLeave() = 0;
    virtual void adjustButtonRect() = 0;
    virtual bool hasButton() = 0;
    virtual Rectangle getButtonRectangle() = 0;
    virtual bool getEnabledFlag() = 0;
    virtual bool isValueList() = 0;
    virtual bool hasValueField() = 0;
    virtual void drawSeparatorLine(CDC* dc) = 0;
    virtual void setOwnerList(CMFCPropertyGridCtrl* grid) = 0;
    virtual void setParent(CMFCPropertyGridProperty* parent) = 0;
    virtual bool isSubItem(CMFCPropertyGridProperty* property) = 0;
    virtual bool isNameTruncated() = 0;
    virtual bool isValueTruncated() = 0;
    virtual void fireOnSortStateChangedEvent() = 0;
    virtual CMFCPropertyGridCtrl* getOwnerList() = 0;
    // A copy of the list of sub-rows, in order.
    virtual std::vector<CMFCPropertyGridProperty*> getSubItemList() = 0;
    // A typed character for the row's type-ahead list; true: consumed.
    virtual bool onCharacterKeyPressed(unsigned character) = 0;
    // UTF-16 text for the row's in-place editor.
    virtual bool setInPlaceEditValueFromString(std::wstring const& text) = 0;
    // The row in the grid's layout description; null for kinds left out of it.
    virtual nlohmann::ordered_json getPropertyAsJson() = 0;
};

} // namespace zuq::ui
