#include "Ui/Factory/WindowInterfaceFactory.h"

#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"

namespace zuq::ui::details
{

using ValueType = PropertyGridPropertyInterface::ValueType;

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterface(ValueType)
{
    return nullptr;
}

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterfaceGroup(std::string const&)
{
    return nullptr;
}

std::unique_ptr<PropertyGridColourPropertyInterface>
WindowInterfaceFactory::pPropertyGridColourPropertyInterface(std::string const&, attr::Colour const&,
                                                             std::string const&)
{
    return nullptr;
}

std::unique_ptr<PropertyGridCheckBoxPropertyInterface>
WindowInterfaceFactory::getPropertyGridCheckBoxPropertyInterface(std::optional<ValueType> const&)
{
    return nullptr;
}

std::unique_ptr<PropertyGridCustomButtonPropertyInterface>
WindowInterfaceFactory::getPropertyGridCustomButtonPropertyInterface(
    PropertyGridCustomButtonPropertyParams const&)
{
    return nullptr;
}

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::getPropertyGridEmptyLinePropertyInterface()
{
    return nullptr;
}

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterface_(ValueType type)
{
    auto* current = getCurrent();
    return current ? current->pPropertyGridPropertyInterface(type) : nullptr;
}

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterfaceGroup_(std::string const& name)
{
    auto* current = getCurrent();
    return current ? current->pPropertyGridPropertyInterfaceGroup(name) : nullptr;
}

std::unique_ptr<PropertyGridColourPropertyInterface>
WindowInterfaceFactory::pPropertyGridColourPropertyInterface_(std::string const& name,
                                                              attr::Colour const& colour,
                                                              std::string const& description)
{
    auto* current = getCurrent();
    return current ? current->pPropertyGridColourPropertyInterface(name, colour, description) : nullptr;
}

std::unique_ptr<PropertyGridCheckBoxPropertyInterface>
WindowInterfaceFactory::getPropertyGridCheckBoxPropertyInterface_(std::optional<ValueType> const& type)
{
    auto* current = getCurrent();
    return current ? current->getPropertyGridCheckBoxPropertyInterface(type) : nullptr;
}

std::unique_ptr<PropertyGridCustomButtonPropertyInterface>
WindowInterfaceFactory::getPropertyGridCustomButtonPropertyInterface_(
    PropertyGridCustomButtonPropertyParams const& params)
{
    auto* current = getCurrent();
    return current ? current->getPropertyGridCustomButtonPropertyInterface(params) : nullptr;
}

std::unique_ptr<PropertyGridPropertyInterface>
WindowInterfaceFactory::getPropertyGridEmptyLinePropertyInterface_()
{
    auto* current = getCurrent();
    return current ? current->getPropertyGridEmptyLinePropertyInterface() : nullptr;
}

} // namespace zuq::ui::details
