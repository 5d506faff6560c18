#pragma once

#include "Core/Assert/Assert.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyInterface.h"
#include "Ui/Export.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zuq::ui
{

// A handle of one property-grid row. It holds either an existing row (in a
// grid or under a parent row; borrowed, valid while the grid keeps the row)
// or a new row that is not in a grid yet (owned, until adding it moves it
// into the grid or the parent row). The operations below forward to the
// active row, the new one when set, else the existing one: they assert
// "Existing and new property objects can't both be set at the same time."
// when both are set (and use the new one), and "Property not initialized."
// when neither is (and answer false, 0 or empty).
class ZUQ_UI_API PropertyGridProperty
{
public:
    using Interface = PropertyGridPropertyInterface;
    using ValueType = Interface::ValueType;
    using OptionEditMode = Interface::OptionEditMode;

    // An empty handle, for the operations that hand out rows.
    PropertyGridProperty();
    // A handle owning a new row.
    explicit PropertyGridProperty(std::unique_ptr<Interface> newProperty);
    PropertyGridProperty(PropertyGridProperty const&) = delete;
    PropertyGridProperty& operator=(PropertyGridProperty const&) = delete;
    PropertyGridProperty(PropertyGridProperty&& other) noexcept;
    PropertyGridProperty& operator=(PropertyGridProperty&& other) noexcept;
    virtual ~PropertyGridProperty();

    // A handle of an existing row; null for a null interface.
    static std::unique_ptr<PropertyGridProperty> createGridPropertyFromInterface(Interface* existing);
    // New rows from the current factory: a value of the type's initial value
    // (empty text, 0, 0.0), a group, or an empty separating line. The handle
    // stays empty when no factory makes rows.
    static PropertyGridProperty createValueProperty(ValueType type);
    static PropertyGridProperty createGroup(std::string const& name);
    static PropertyGridProperty createEmptyLine();

    // The two slots, as the grid fills and empties them.
    Interface* getExistingProperty() const { return m_existing; }
    void setExistingProperty(Interface* property) { m_existing = property; }
    Interface* getNewProperty() const { return m_new.get(); }
    bool hasNewProperty() const { return m_new != nullptr; }
    // Moves the new row out; the handle's new slot is empty afterwards.
    std::unique_ptr<Interface> takeNewProperty() { return std::move(m_new); }
    bool isInitialized() const { return m_new != nullptr || m_existing != nullptr; }

    // The active row, with the assertions above; null when neither is set.
    Interface* getInterface() const
    {
        assert::check(m_new == nullptr || m_existing == nullptr,
                      "Existing and new property objects can't both be set at the same time.");
        Interface* const active = m_new != nullptr ? m_new.get() : m_existing;
        assert::check(active != nullptr, "Property not initialized.");
        return active;
    }

    std::string getName() const { return call(&Interface::getName, {}); }
    void setName(std::string const& name) { run(&Interface::setName, name); }
    std::string getDescription() const { return call(&Interface::getDescription, {}); }
    void setDescription(std::string const& text) { run(&Interface::setDescription, text); }
    bool isGroup() const { return call(&Interface::isGroup, false); }
    ValueType getValueType() const { return call(&Interface::getValueType, ValueType::otherType); }
    std::string getId() const;
    void setId(std::string const& id) { run(&Interface::setId, id); }
    bool getStringValue(std::string& value) const { return call(&Interface::getStringValue, false, value); }
    bool getIntValue(int& value) const { return call(&Interface::getIntValue, false, value); }
    bool getDoubleValue(double& value) const { return call(&Interface::getDoubleValue, false, value); }
    void setValue(double value, bool alsoOriginal = false);
    void setValue(int value, bool alsoOriginal = false);
    void setValue(std::string const& value, bool alsoOriginal = false);
    void setValue(char const* value, bool alsoOriginal = false)
    {
        setValue(std::string(value), alsoOriginal);
    }
    std::optional<std::uint64_t> getMaxTextLength() const { return call(&Interface::getMaxTextLength, {}); }
    void setMaxTextLength(std::optional<std::uint64_t> length) { run(&Interface::setMaxTextLength, length); }
    bool isInEmptyState() const { return call(&Interface::isInEmptyState, false); }
    void setEmptyState(bool empty) { run(&Interface::setEmptyState, empty); }
    void useBoldFont() { run(&Interface::useBoldFont); }
    bool hasQuantity() const { return call(&Interface::hasQuantity, false); }
    // Without a row the record is destroyed.
    void setQuantity(std::unique_ptr<PropertyGridQuantity> quantity);
    void removeQuantity() { run(&Interface::removeQuantity); }
    unit::QppSettings const* getQuantitySettings() const;
    bool isModified() const { return call(&Interface::isModified, false); }
    bool getOriginalStringValue(std::string& value) const
    {
        return call(&Interface::getOriginalStringValue, false, value);
    }
    bool getOriginalIntValue(int& value) const { return call(&Interface::getOriginalIntValue, false, value); }
    bool getOriginalDoubleValue(double& value) const
    {
        return call(&Interface::getOriginalDoubleValue, false, value);
    }
    void setCurrentValueAsOriginal() { run(&Interface::setCurrentValueAsOriginal); }
    void resetToOriginalValue() { run(&Interface::resetToOriginalValue); }
    bool getParentProperty(PropertyGridProperty& parent) const
    {
        return call(&Interface::getParentProperty, false, parent);
    }
    bool isBuiltInButtonEnabled() const { return call(&Interface::isBuiltInButtonEnabled, false); }
    void enableBuiltInButton(bool enable) { run(&Interface::enableBuiltInButton, enable); }
    std::uintptr_t getUserDefinedData() const { return call(&Interface::getUserDefinedData, 0); }
    void setUserDefinedData(std::uintptr_t data) { run(&Interface::setUserDefinedData, data); }
    bool getChildProperty(int index, PropertyGridProperty& child) const
    {
        return call(&Interface::getChildProperty, false, index, child);
    }
    void addChildProperty(PropertyGridProperty& child) { run(&Interface::addChildProperty, child); }
    void insertChildProperty(PropertyGridProperty& child, std::size_t index)
    {
        run(&Interface::insertChildProperty, child, index);
    }
    int getChildPropertyCount() const { return call(&Interface::getChildPropertyCount, 0); }
    bool getOption(int index, std::string& option) const
    {
        return call(&Interface::getOption, false, index, option);
    }
    bool addOption(std::string const& option, bool unique = true)
    {
        return call(&Interface::addOption, false, option, unique);
    }
    OptionEditMode getOptionEditMode() const
    {
        return call(&Interface::getOptionEditMode, OptionEditMode::chooseOnly);
    }
    void setOptionEditMode(OptionEditMode mode) { run(&Interface::setOptionEditMode, mode); }
    void removeAllOptions() { run(&Interface::removeAllOptions); }
    int getSelectedOptionIndex() const { return call(&Interface::getSelectedOptionIndex, -1); }
    int getOptionCount() const { return call(&Interface::getOptionCount, 0); }
    bool isOptionListSorted() const { return call(&Interface::isOptionListSorted, false); }
    void sortOptionList(bool sorted) { run(&Interface::sortOptionList, sorted); }
    bool isEditable() const { return call(&Interface::isEditable, false); }
    bool isBeingEdited() const { return call(&Interface::isBeingEdited, false); }
    void setEditable(bool editable) { run(&Interface::setEditable, editable); }
    void show(bool show) { run(&Interface::show, show); }
    bool isVisible() const { return call(&Interface::isVisible, false); }
    bool isEnabled() const { return call(&Interface::isEnabled, false); }
    void enable(bool enable) { run(&Interface::enable, enable); }
    void enableSpinControl(bool enable, int minimum, int maximum)
    {
        run(&Interface::enableSpinControl, enable, minimum, maximum);
    }
    bool isExpanded() const { return call(&Interface::isExpanded, false); }
    void expand(bool expand) { run(&Interface::expand, expand); }
    int getHierarchyLevel() const { return call(&Interface::getHierarchyLevel, 0); }
    void redraw() { run(&Interface::redraw); }
    void setValueToolTip(std::string const& text) { run(&Interface::setValueToolTip, text); }
    void setBackgroundColour(attr::Colour const& colour) { run(&Interface::setBackgroundColour, colour); }
    void clearBackgroundColour() { run(&Interface::clearBackgroundColour); }
    void setTextColour(attr::Colour const& colour) { run(&Interface::setTextColour, colour); }
    void clearTextColour() { run(&Interface::clearTextColour); }
    void setValueAlignment(Interface::ValueAlignment alignment)
    {
        run(&Interface::setValueAlignment, alignment);
    }
    void setSeparatorLine(Interface::SeparatorLine line) { run(&Interface::setSeparatorLine, line); }
    void setNameIndentation(std::uint32_t characters) { run(&Interface::setNameIndentation, characters); }
    // These throw zuq::exception "Property not initialized." for an empty
    // handle, besides the row's own cases.
    Interface::ButtonClickedEvent& onButtonClickedHandlers(PropertyGridControl* grid);
    Interface::OwnerDrawEvent& onOwnerDrawHandlers(PropertyGridControl* grid);
    Interface::SortStateChangedEvent& onSortStateChangedHandlers(PropertyGridControl* grid);

protected:
    explicit PropertyGridProperty(Interface* existing);

    // The row part of an object of another property interface; reports
    // "Not a grid property." and answers null when it has none.
    template<typename Kind> static Interface* rowOf(Kind* kind)
    {
        auto* row = dynamic_cast<Interface*>(kind);
        assert::check(kind == nullptr || row != nullptr, "Not a grid property.");
        return row;
    }
    // A new row made as `kind`: the handle takes it over as a row (a kind
    // without one is destroyed).
    template<typename Kind> static std::unique_ptr<Interface> adoptRow(std::unique_ptr<Kind> kind)
    {
        auto* row = rowOf(kind.get());
        if (row == nullptr)
            return nullptr;
        kind.release();
        return std::unique_ptr<Interface>(row);
    }
    // The active row as one of the other interfaces; reports `message` and
    // answers null when it is not one.
    template<typename Kind> Kind* getKindInterface(std::string_view message) const
    {
        auto* row = getInterface();
        auto* kind = dynamic_cast<Kind*>(row);
        assert::check(row == nullptr || kind != nullptr, message);
        return kind;
    }

private:
    // The active row's answer, or `fallback` without a row.
    template<typename R, typename... Params, typename... Args>
    R call(R (Interface::*operation)(Params...), std::type_identity_t<R> fallback, Args&&... args) const
    {
        auto* row = getInterface();
        return row != nullptr ? (row->*operation)(std::forward<Args>(args)...) : std::move(fallback);
    }
    template<typename... Params, typename... Args>
    void run(void (Interface::*operation)(Params...), Args&&... args) const
    {
        if (auto* row = getInterface())
            (row->*operation)(std::forward<Args>(args)...);
    }
    Interface& requireInterface() const;

    Interface* m_existing = nullptr;
    std::unique_ptr<Interface> m_new;
};

} // namespace zuq::ui
