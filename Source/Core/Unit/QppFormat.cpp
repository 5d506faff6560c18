/*
 * Converts an internal value to the display unit, prints it with std::to_chars and rebuilds that
 * text with the configured separators, sign and symbol. Rounding happens only in to_chars; the
 * later steps just rearrange its characters.
 */
#include "Core/Unit/QppSettings.h"

#include <charconv>
#include <cmath>

namespace zuq::unit
{
namespace
{

// The largest double has 309 integer digits; with a sign, the point and the
// most decimals that fits with room to spare.
constexpr std::size_t s_fixedTextCapacity = 400;
constexpr std::size_t s_digitsPerGroup = 3;

std::string groupDigits(std::string_view digits, std::string const& separator)
{
    if (separator.empty())
        return std::string(digits);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A separator precedes a digit when a multiple of three digits remains: "1234567" gets one
        // at i = 1 (6 left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % s_digitsPerGroup == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string QppSettings::writeToString(double internal, UnitBase const* unit) const
{
    double const value = unit != nullptr ? unit->fromSi(internal) : internal;
    if (!std::isfinite(internal) || !std::isfinite(value))
        return {};

    char fixed[s_fixedTextCapacity];
    auto const written = std::to_chars(fixed, fixed + sizeof(fixed), value, std::chars_format::fixed,
                                       static_cast<int>(m_decimals));
    if (written.ec != std::errc())
        return {};
    std::string_view text(fixed, static_cast<std::size_t>(written.ptr - fixed));

    // The sign comes off first so that grouping counts digits only. With two decimals, -0.004
    // prints as "-0.00" and ends as "0.00".
    bool const negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // -0.0 and values that round to zero are written without a sign.
    bool const zero = text.find_first_not_of("0.") == std::string_view::npos;
    // With zero decimals there is no point: `point` is npos and substr takes the whole text.
    auto const point = text.find('.');
    std::string result = negative && !zero ? "-" : "";
    result += groupDigits(text.substr(0, point), m_groupSeparator);
    if (point != std::string_view::npos)
        result.append(m_decimalSeparator).append(text.substr(point + 1));

    if (m_showUnitSymbol && unit != nullptr && !unit->symbol.empty())
        result.append(unit->symbolAttached ? "" : " ").append(unit->symbol);
    return result;
}

} // namespace zuq::unit
