#include "Core/Unit/QppSettings.h"

#include "Core/Unit/Registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zuq::unit
{
namespace
{

// White space people type or paste around numbers: ASCII, the no-break
// space, the narrow no-break space and the thin space.
constexpr std::string_view s_spaces[] = {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
constexpr std::string_view s_minusSign = "\xE2\x88\x92"; // U+2212, as typographic texts write it
constexpr std::string_view s_digits = "0123456789";
constexpr std::size_t s_digitsPerGroup = 3;

bool consume(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void trimSpaces(std::string_view& text)
{
    for (bool trimmed = true; trimmed;)
    {
        trimmed = false;
        for (auto space : s_spaces)
        {
            trimmed = consume(text, space) || trimmed;
            if (text.ends_with(space))
            {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
}

std::string_view takeDigits(std::string_view& text)
{
    auto const count = std::min(text.find_first_not_of(s_digits), text.size());
    auto const digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// "-" for a minus sign at the front of `text`, consumed with it.
std::string_view takeSign(std::string_view& text)
{
    if (consume(text, "-") || consume(text, s_minusSign))
        return "-";
    consume(text, "+");
    return {};
}

// The number at the front of `text` in the form from_chars reads; empty when
// there is none. Group separators stand only between integer digits, each
// followed by exactly three digits.
std::optional<std::string> takeNumber(std::string_view& text, std::string const& decimal,
                                      std::string const& group)
{
    std::string number(takeSign(text));
    auto const integer = takeDigits(text);
    number += integer.empty() ? "0" : integer;
    while (!integer.empty() && consume(text, group))
    {
        auto const digits = takeDigits(text);
        if (digits.size() != s_digitsPerGroup)
            return std::nullopt;
        number += digits;
    }
    std::string_view fraction;
    if (consume(text, decimal))
        fraction = takeDigits(text);
    if (integer.empty() && fraction.empty())
        return std::nullopt;
    if (!fraction.empty())
        number.append(".").append(fraction);

    // An "e" that no digits follow is not an exponent; it is left for the unit.
    std::string_view exponent = text;
    if (consume(exponent, "e") || consume(exponent, "E"))
    {
        auto const sign = takeSign(exponent);
        auto const digits = takeDigits(exponent);
        if (!digits.empty())
        {
            number.append("e").append(sign).append(digits);
            text = exponent;
        }
    }
    return number;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The unit named by `text`: `unit` or another unit of its registered
// quantity, by symbol first, then by name in any case.
UnitBase const* findTypedUnit(std::string_view text, UnitBase const* unit)
{
    if (unit == nullptr)
        return nullptr;
    auto const* quantity = unit->kind != 0 ? Registry::findQuantity(unit->kind) : nullptr;
    auto find = [&](auto matches) -> UnitBase const*
    {
        if (matches(*unit))
            return unit;
        if (quantity != nullptr)
            for (auto const& other : quantity->units)
                if (matches(other))
                    return &other;
        return nullptr;
    };
    if (auto const* bySymbol = find([&](UnitBase const& u) { return !u.symbol.empty() && u.symbol == text; }))
        return bySymbol;
    return find([&](UnitBase const& u) { return !u.name.empty() && equalsIgnoringAsciiCase(u.name, text); });
}

} // namespace

std::optional<double> QppSettings::parseInternal(std::string_view text, UnitBase const* unit) const
{
    trimSpaces(text);
    auto const number = takeNumber(text, m_decimalSeparator, m_groupSeparator);
    if (!number)
        return std::nullopt;
    trimSpaces(text);
    UnitBase const* typed = text.empty() ? unit : findTypedUnit(text, unit);
    if (!text.empty() && typed == nullptr)
        return std::nullopt;

    double value = 0.0;
    auto const* end = number->data() + number->size();
    auto const read = std::from_chars(number->data(), end, value);
    // Out of range (overflow or underflow) leaves no usable value.
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    double const internal = typed != nullptr ? typed->toSi(value) : value;
    if (!std::isfinite(internal))
        return std::nullopt;
    return internal == 0.0 ? 0.0 : internal;
}

} // namespace zuq::unit
