#pragma once

#include "Core/Export.h"
#include "Core/Unit/UnitBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuq::unit
{

// How quantity values are written as text and read back, for example
// "1,234.50 mm". Values cross in the quantity's internal unit (its SI unit);
// the display unit converts them. Texts are UTF-8. A null unit means a bare
// number: no conversion and no symbol.
class ZUQ_CORE_API QppSettings
{
public:
    static constexpr unsigned s_maxDecimals = 17;

    // Digits after the decimal separator; more than s_maxDecimals are cut to it.
    unsigned getDecimals() const { return m_decimals; }
    void setDecimals(unsigned decimals);
    std::string const& getDecimalSeparator() const { return m_decimalSeparator; }
    // Empty: the integer digits are not grouped.
    std::string const& getGroupSeparator() const { return m_groupSeparator; }
    // Asserts "Invalid number separators." and keeps the old ones when the
    // decimal separator is empty, the two are equal, or either holds a
    // digit, a sign, an exponent letter or white space.
    bool setSeparators(std::string decimal, std::string group);
    void showUnitSymbol(bool show) { m_showUnitSymbol = show; }

    // The internal value in `unit`, rounded to the decimals, grouped, with
    // the unit's symbol. A value that rounds to zero has no sign. A value
    // that is not finite, or does not fit a double in `unit`, gives an
    // empty text.
    std::string writeToString(double internal, UnitBase const* unit) const;

    // What a person typed, in the internal unit: a number, optionally
    // signed, with the separators above and an exponent ("1.5e3"), white
    // space around it, and then the symbol or name of `unit` or of another
    // unit of the same registered quantity ("2 in" into millimetres);
    // without one the number is in `unit`. Empty when the text is no such
    // number, or its value does not fit a double. Zero is always +0.
    std::optional<double> parseInternal(std::string_view text, UnitBase const* unit) const;
    // parseInternal, with a quiet NaN for text that is no number; test the
    // answer with std::isnan before storing it.
    double dInternal(std::string const& text, UnitBase const* unit) const;

private:
    unsigned m_decimals = 2;
    std::string m_decimalSeparator = ".";
    std::string m_groupSeparator;
    bool m_showUnitSymbol = true;
};

} // namespace zuq::unit
