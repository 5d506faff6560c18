#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridColourProperty.h"

namespace zuq::platform::windows
{
namespace
{

constexpr wchar_t s_otherButtonLabel[] = L"...";

zuq::attr::Colour fromColorRef(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

PropertyGridColourProperty::PropertyGridColourProperty(std::string const& name,
                                                       zuq::attr::Colour const& colour,
                                                       std::string const& description)
    : Base(zuq::str::toUtf16(name), RGB(colour.red(), colour.green(), colour.blue()),
           zuq::str::toUtf16(description))
{
    EnableOtherButton(s_otherButtonLabel, TRUE);
}

PropertyGridColourProperty::~PropertyGridColourProperty() = default;

zuq::attr::Colour PropertyGridColourProperty::getColour()
{
    return fromColorRef(GetColor());
}

zuq::attr::Colour PropertyGridColourProperty::getOriginalColour()
{
    return fromColorRef(GetOriginalColor());
}

void PropertyGridColourProperty::setColour(zuq::attr::Colour const& colour)
{
    SetColor(RGB(colour.red(), colour.green(), colour.blue()));
}

} // namespace zuq::platform::windows
