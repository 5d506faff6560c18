// The rows of property grids that the factory makes.
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCheckBoxProperty.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridColourProperty.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

namespace zuq::platform::windows
{
namespace
{

using ValueType = zuq::ui::PropertyGridPropertyInterface::ValueType;

// The initial value of a row of `type`.
COleVariant getVariantFromValueType(ValueType type)
{
    switch (type)
    {
    case ValueType::stringType: return COleVariant(L"");
    case ValueType::intType: return COleVariant(0);
    case ValueType::doubleType: return COleVariant(0.0);
    default: break;
    }
    assert::fail("Unknown value type.");
    return COleVariant(L"");
}

} // namespace

std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterface(ValueType type)
{
    return std::make_unique<PropertyGridProperty>(std::wstring(), getVariantFromValueType(type),
                                                  std::wstring());
}

std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
WindowInterfaceFactory::pPropertyGridPropertyInterfaceGroup(std::string const& name)
{
    return std::make_unique<PropertyGridProperty>(name);
}

std::unique_ptr<zuq::ui::PropertyGridColourPropertyInterface>
WindowInterfaceFactory::pPropertyGridColourPropertyInterface(std::string const& name,
                                                             zuq::attr::Colour const& colour,
                                                             std::string const& description)
{
    return std::make_unique<PropertyGridColourProperty>(name, colour, description);
}

std::unique_ptr<zuq::ui::PropertyGridCheckBoxPropertyInterface>
WindowInterfaceFactory::getPropertyGridCheckBoxPropertyInterface(std::optional<ValueType> const& type)
{
    std::optional<COleVariant> value;
    if (type)
        value = getVariantFromValueType(*type);
    return std::make_unique<PropertyGridCheckBoxProperty>(value);
}

std::unique_ptr<zuq::ui::PropertyGridCustomButtonPropertyInterface>
WindowInterfaceFactory::getPropertyGridCustomButtonPropertyInterface(
    PropertyGridCustomButtonPropertyParams const& params)
{
    if (params.groupStyle)
        return std::make_unique<PropertyGridCustomButtonProperty>(
            PropertyGridCustomButtonProperty::GroupStyle{});
    std::optional<COleVariant> value;
    if (params.valueType)
        value = getVariantFromValueType(*params.valueType);
    return std::make_unique<PropertyGridCustomButtonProperty>(value);
}

std::unique_ptr<zuq::ui::PropertyGridPropertyInterface>
WindowInterfaceFactory::getPropertyGridEmptyLinePropertyInterface()
{
    return std::make_unique<PropertyGridEmptyLineProperty>();
}

} // namespace zuq::platform::windows
