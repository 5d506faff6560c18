/*
 * Guards the settings that writing and parsing rely on, and maps a failed parse to NaN.
 */
#include "Core/Unit/QppSettings.h"

#include "Core/Assert/Assert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuq::unit
{
namespace
{

bool isSeparatorAllowed(std::string const& separator)
{
    // Anything a number is made of would make the text ambiguous.
    constexpr std::string_view reserved = "0123456789+-eE \t";
    return separator.find_first_of(reserved) == std::string::npos;
}

} // namespace

void QppSettings::setDecimals(unsigned decimals)
{
    // The cap also keeps the writer's fixed buffer large enough.
    m_decimals = std::min(decimals, s_maxDecimals);
}

bool QppSettings::setSeparators(std::string decimal, std::string group)
{
    // Equal separators would be ambiguous: the parser tries the group separator first after the
    // integer digits. An empty group passes and turns grouping off.
    bool const valid =
        !decimal.empty() && decimal != group && isSeparatorAllowed(decimal) && isSeparatorAllowed(group);
    if (!assert::check(valid, "Invalid number separators."))
        return false;
    m_decimalSeparator = std::move(decimal);
    m_groupSeparator = std::move(group);
    return true;
}

double QppSettings::dInternal(std::string const& text, UnitBase const* unit) const
{
    return parseInternal(text, unit).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace zuq::unit
