/*
 * Gives a borrowed grid row and an owned new row one handle with the same operations. The create
 * functions wrap whatever row the factory hands back, and later calls pick the active row through
 * getInterface(). Operations that can do without a row fall back to a neutral answer or do
 * nothing, whereas the event accessors go through requireInterface() and throw.
 */
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Core/Utility/Exception.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

namespace zuq::ui
{

PropertyGridProperty::PropertyGridProperty() = default;

PropertyGridProperty::PropertyGridProperty(std::unique_ptr<Interface> newProperty)
    : m_new(std::move(newProperty))
{
}

PropertyGridProperty::PropertyGridProperty(Interface* existing)
    : m_existing(existing)
{
}

// Moving empties the source's new slot, but m_existing is a plain pointer and is only copied, so
// both handles then refer to the same existing row. Neither owns it, so destroying either leaves
// the row alone.
PropertyGridProperty::PropertyGridProperty(PropertyGridProperty&& other) noexcept = default;

PropertyGridProperty& PropertyGridProperty::operator=(PropertyGridProperty&& other) noexcept = default;

PropertyGridProperty::~PropertyGridProperty() = default;

std::unique_ptr<PropertyGridProperty>
PropertyGridProperty::createGridPropertyFromInterface(Interface* existing)
{
    if (existing == nullptr)
        return nullptr;
    // Plain new is needed because this constructor is protected and std::make_unique could not
    // call it.
    return std::unique_ptr<PropertyGridProperty>(new PropertyGridProperty(existing));
}

PropertyGridProperty PropertyGridProperty::createValueProperty(ValueType type)
{
    // A null result from the factory leaves both slots empty, and isInitialized() then answers
    // false.
    return PropertyGridProperty(details::WindowInterfaceFactory::pPropertyGridPropertyInterface_(type));
}

PropertyGridProperty PropertyGridProperty::createGroup(std::string const& name)
{
    return PropertyGridProperty(details::WindowInterfaceFactory::pPropertyGridPropertyInterfaceGroup_(name));
}

PropertyGridProperty PropertyGridProperty::createEmptyLine()
{
    return PropertyGridProperty(
        details::WindowInterfaceFactory::getPropertyGridEmptyLinePropertyInterface_());
}

std::string PropertyGridProperty::getId() const
{
    auto* row = getInterface();
    // getInterface() has already asserted when there is no row; the null test keeps the call from
    // dereferencing it if execution goes on, and the id is then an empty string.
    return row != nullptr ? row->getId() : std::string();
}

void PropertyGridProperty::setValue(double value, bool alsoOriginal)
{
    if (auto* row = getInterface())
        row->setValue(value, alsoOriginal);
}

void PropertyGridProperty::setValue(int value, bool alsoOriginal)
{
    if (auto* row = getInterface())
        row->setValue(value, alsoOriginal);
}

void PropertyGridProperty::setValue(std::string const& value, bool alsoOriginal)
{
    if (auto* row = getInterface())
        row->setValue(value, alsoOriginal);
}

void PropertyGridProperty::setQuantity(std::unique_ptr<PropertyGridQuantity> quantity)
{
    // Ownership passes on only when there is a row; otherwise the parameter still holds the record
    // and destroys it on return.
    if (auto* row = getInterface())
        row->setQuantity(std::move(quantity));
}

unit::QppSettings const* PropertyGridProperty::getQuantitySettings() const
{
    Interface const* row = getInterface();
    return row != nullptr ? row->getQuantitySettings() : nullptr;
}

PropertyGridPropertyInterface::ButtonClickedEvent&
PropertyGridProperty::onButtonClickedHandlers(PropertyGridControl* grid)
{
    // The result is a reference, so there is no neutral value to answer with for an empty handle;
    // requireInterface() throws before anything is forwarded. The grid pointer goes on to the row
    // unchanged.
    return requireInterface().onButtonClickedHandlers(grid);
}

PropertyGridPropertyInterface::OwnerDrawEvent&
PropertyGridProperty::onOwnerDrawHandlers(PropertyGridControl* grid)
{
    return requireInterface().onOwnerDrawHandlers(grid);
}

PropertyGridPropertyInterface::SortStateChangedEvent&
PropertyGridProperty::onSortStateChangedHandlers(PropertyGridControl* grid)
{
    return requireInterface().onSortStateChangedHandlers(grid);
}

PropertyGridPropertyInterface& PropertyGridProperty::requireInterface() const
{
    auto* row = getInterface();
    // Comes after the assertion in getInterface() and ensures that the reference returned below
    // never stems from a null pointer.
    if (row == nullptr)
        throw zuq::exception("Property not initialized.");
    return *row;
}

PropertyGridPropertyInterface::~PropertyGridPropertyInterface() = default;

PropertyGridQuantity::~PropertyGridQuantity() = default;

} // namespace zuq::ui
