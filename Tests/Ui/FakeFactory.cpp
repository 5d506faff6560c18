/*
 * Makes fake property rows on request and hands each to the caller, who owns it. A name or colour
 * is copied into the row's fields, while a colour row's description is dropped.
 */
#include "Ui/FakeFactory.h"

#include "Ui/FakeRows.h"

namespace zuq::test
{

using ValueType = ui::PropertyGridPropertyInterface::ValueType;

std::unique_ptr<ui::PropertyGridPropertyInterface> FakeFactory::pPropertyGridPropertyInterface(ValueType type)
{
    // PropertyGridPropertyInterface is a virtual base of FakeRow, so a test gets from the returned
    // pointer back to the fake's fields with dynamic_cast; static_cast does not compile there.
    return std::make_unique<FakeRow>(type);
}

std::unique_ptr<ui::PropertyGridPropertyInterface>
FakeFactory::pPropertyGridPropertyInterfaceGroup(std::string const& name)
{
    // With otherType the string, int and double getters of the group answer false until a setValue
    // changes its type.
    auto row = std::make_unique<FakeRow>(ValueType::otherType);
    row->name = name;
    row->group = true;
    return row;
}

std::unique_ptr<ui::PropertyGridColourPropertyInterface>
FakeFactory::pPropertyGridColourPropertyInterface(std::string const& name, attr::Colour const& colour,
                                                  std::string const&)
{
    auto row = std::make_unique<FakeColourRow>(colour);
    row->name = name;
    return row;
}

std::unique_ptr<ui::PropertyGridCheckBoxPropertyInterface>
FakeFactory::getPropertyGridCheckBoxPropertyInterface(std::optional<ValueType> const& type)
{
    return std::make_unique<FakeCheckBoxRow>(type.value_or(ValueType::otherType));
}

std::unique_ptr<ui::PropertyGridCustomButtonPropertyInterface>
FakeFactory::getPropertyGridCustomButtonPropertyInterface(
    PropertyGridCustomButtonPropertyParams const& params)
{
    // Kept before the row is made, and overwritten by the next request.
    lastButtonParams = params;
    return std::make_unique<FakeCheckBoxRow>(params.valueType.value_or(ValueType::otherType));
}

std::unique_ptr<ui::PropertyGridPropertyInterface> FakeFactory::getPropertyGridEmptyLinePropertyInterface()
{
    return std::make_unique<FakeRow>(ValueType::stringType);
}

} // namespace zuq::test
