/*
 * Checks how `QppSettings` turns numbers into text and back, and how units are found in the
 * registry. Values are held in the SI unit, metres or radians here; a unit pointer selects the one
 * to show or assume, and null means a bare number. The two lookup helpers register their quantity
 * before searching, so tests can run alone or in any order. Writing answers an empty string for a
 * value it can't show, while reading answers an empty optional or NaN.
 */
#include "Core/Assert/Assert.h"
#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using zuq::unit::QppSettings;
using zuq::unit::UnitBase;

namespace
{

// Registers on each call, so repeating the registration has to be harmless; the tests call this
// many times over.
UnitBase const* lengthUnit(zuq::unit::UnitId id)
{
    zuq::unit::registerStandardQuantity<zuq::unit::Length>();
    return zuq::unit::Registry::findUnit(zuq::unit::s_lengthKind, id);
}

UnitBase const* angleUnit(zuq::unit::UnitId id)
{
    zuq::unit::registerStandardQuantity<zuq::unit::Angle>();
    return zuq::unit::Registry::findUnit(zuq::unit::s_angleKind, id);
}

// Expects the separators to be accepted, so a test given a bad pair fails here rather than later
// on a puzzling text.
QppSettings grouped(std::string decimal, std::string group, unsigned decimals = 2)
{
    QppSettings settings;
    settings.setDecimals(decimals);
    EXPECT_TRUE(settings.setSeparators(std::move(decimal), std::move(group)));
    return settings;
}

constexpr double s_huge = 1e300;
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(Unit, FormatsInTheDisplayUnitWithItsSymbolAndNoSignOnZero)
{
    using namespace zuq::unit;
    QppSettings const plain;
    QppSettings const european = grouped(",", ".");
    QppSettings const english = grouped(".", ",");
    QppSettings const whole = grouped(".", "", 0);
    QppSettings bare;
    bare.showUnitSymbol(false);
    struct Case
    {
        // A reference, so the settings have to be named locals that outlive the table.
        QppSettings const& settings;
        // Given in SI and converted before rounding: 1234.567891 m is 1234567.891 mm, written with
        // two decimals and grouping as "1,234,567.89 mm". The sign is decided after rounding, so
        // -0.001 m loses it.
        double internal;
        UnitBase const* unit;
        std::string expected;
    } const cases[] = {
        {plain, 1.23456, lengthUnit(s_metre), "1.23 m"},
        {plain, 0.0254, lengthUnit(s_inch), "1.00 in"},
        {plain, 0.0015, lengthUnit(s_millimetre), "1.50 mm"},
        {english, 1234.567891, lengthUnit(s_millimetre), "1,234,567.89 mm"},
        {european, 1234.5, lengthUnit(s_metre), "1.234,50 m"},
        {english, 123.0, lengthUnit(s_metre), "123.00 m"},
        {plain, -1.5, lengthUnit(s_metre), "-1.50 m"},
        {plain, -0.0, lengthUnit(s_metre), "0.00 m"},
        {plain, -0.001, lengthUnit(s_metre), "0.00 m"}, // rounds to zero: no sign
        {whole, 2.4, nullptr, "2"},
        {plain, 1.5, nullptr, "1.50"},
        {bare, 1.5, lengthUnit(s_centimetre), "150.00"},
        {plain, std::numbers::pi, angleUnit(s_degree), "180.00\xC2\xB0"},
        {plain, std::numbers::pi / 2, angleUnit(s_radian), "1.57 rad"},
        {plain, s_nan, lengthUnit(s_metre), ""},
        {plain, s_infinity, lengthUnit(s_metre), ""},
        {plain, std::numeric_limits<double>::max(), lengthUnit(s_millimetre), ""}, // overflows in mm
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.settings.writeToString(c.internal, c.unit), c.expected) << c.internal;
}

TEST(Unit, FormatsHugeValuesInFullWithoutOverrunning)
{
    QppSettings settings;
    auto const text = settings.writeToString(s_huge, nullptr);
    // 1e300 is a 1 followed by 300 zeros, hence 301 digits before the point.
    EXPECT_EQ(text.size(), 301u + 3u); // 301 integer digits, the point and two decimals
    EXPECT_EQ(text.substr(0, 17), "10000000000000000");
    // An excessive count is cut down to the maximum, not refused.
    settings.setDecimals(99);
    EXPECT_EQ(settings.getDecimals(), QppSettings::s_maxDecimals);
    auto const largest = settings.writeToString(-std::numeric_limits<double>::max(), nullptr);
    // The longest text there can be: a sign, the 309 integer digits of the largest double, the
    // point and the maximum decimals.
    EXPECT_EQ(largest.size(), 1u + 309u + 1u + QppSettings::s_maxDecimals);
    // Compared exactly, as the full digits lose nothing on the way back.
    EXPECT_EQ(settings.dInternal(largest, nullptr), -std::numeric_limits<double>::max());
}

TEST(Unit, ParsesWhatPeopleTypeIntoTheInternalUnit)
{
    using namespace zuq::unit;
    QppSettings const plain;
    QppSettings const english = grouped(".", ",");
    QppSettings const european = grouped(",", ".");
    auto const* mm = lengthUnit(s_millimetre);
    struct Case
    {
        QppSettings const& settings;
        std::string text;
        // Applies only when the text names no unit of its own: "1.5" is taken as millimetres and
        // gives 0.0015, while "2 in" gives 2 * 0.0254 = 0.0508. Unit names match in any case, as
        // "3 FOOT" shows.
        UnitBase const* unit;
        double expected;
    } const cases[] = {
        {plain, "1.5", mm, 0.0015},
        {plain, "  1.5 mm  ", mm, 0.0015},
        {plain, "1.5mm", mm, 0.0015},
        {plain,
         "\xC2\xA0"
         "1.5\xE2\x80\xAFmm\t",
         mm, 0.0015}, // no-break spaces
        {plain, "+1.5 millimetre", mm, 0.0015},
        {plain, "2 in", mm, 0.0508}, // another unit of the same quantity
        {plain, "1 m", mm, 1.0},
        {plain, "3 FOOT", mm, 0.9144},
        {plain, "-3 cm", mm, -0.03},
        {plain,
         "\xE2\x88\x92"
         "3 cm",
         mm, -0.03},
        {plain, "1e3 mm", mm, 1.0},
        {plain, "1.5E-3 km", mm, 1.5},
        {plain, ".5", nullptr, 0.5},
        {plain, "5.", nullptr, 5.0},
        {english, "1,234.5 mm", mm, 1.2345},
        {european, "1.234,5", mm, 1.2345},
        {plain, "180\xC2\xB0", angleUnit(s_radian), std::numbers::pi},
        {plain, "90 degree", angleUnit(s_radian), std::numbers::pi / 2},
    };
    for (auto const& c : cases)
    {
        auto const value = c.settings.parseInternal(c.text, c.unit);
        // Stops the test on an empty result, since the next lines dereference it.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_NEAR(*value, c.expected, 1e-12) << c.text;
        EXPECT_DOUBLE_EQ(c.settings.dInternal(c.text, c.unit), *value) << c.text;
    }
}

TEST(Unit, TextThatIsNoNumberAnswersNaNAndNeverThrows)
{
    using namespace zuq::unit;
    QppSettings const plain;
    QppSettings const english = grouped(".", ",");
    auto const* mm = lengthUnit(s_millimetre);
    // The failures are of several kinds: no digits, an unknown unit or one of another quantity, a
    // unit where none is expected, and groups that aren't three digits long, as in "1,23". "1e308
    // km" is a valid double until the factor 1000 makes it overflow. Hexadecimal, "nan" and "inf"
    // are refused although the standard library's own parsers know them.
    struct Case
    {
        QppSettings const& settings;
        std::string text;
        UnitBase const* unit;
    } const cases[] = {
        {plain, "", mm},          {plain, "   ", mm},      {plain, "abc", mm},
        {plain, "-", mm},         {plain, ".", mm},        {plain, "1.2.3", mm},
        {plain, "12 kg", mm},     {plain, "12 rad", mm},   {plain, "12 mm mm", mm},
        {plain, "5 mm", nullptr}, {plain, "1,5", mm},      {english, "1,23", mm},
        {english, ",123", mm},    {plain, "1e999", mm},    {plain, "1e308 km", mm},
        {plain, "1 e", mm},       {plain, "0x10", mm},     {plain, "nan", mm},
        {plain, "inf", mm},       {plain, "\xFF\xFE", mm}, {plain, std::string(100000, '9'), mm},
    };
    for (auto const& c : cases)
    {
        // The message is cut to 20 bytes because one input is 100000 digits long.
        EXPECT_FALSE(c.settings.parseInternal(c.text, c.unit).has_value()) << c.text.substr(0, 20);
        EXPECT_TRUE(std::isnan(c.settings.dInternal(c.text, c.unit))) << c.text.substr(0, 20);
    }
}

TEST(Unit, NegativeZeroIsReadAsPositiveZero)
{
    QppSettings const settings;
    for (auto const* text : {"-0", "-0.00 mm", "0e5"})
    {
        auto const value = settings.parseInternal(text, lengthUnit(zuq::unit::s_millimetre));
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0);
        // Needed besides the comparison above, because -0.0 equals 0.0.
        EXPECT_FALSE(std::signbit(*value)) << text;
    }
}

TEST(Unit, WrittenValuesReadBackWithinTheirRounding)
{
    using namespace zuq::unit;
    for (unsigned decimals : {0u, 2u, 6u})
    {
        // The group separator is a narrow no-break space, three bytes in UTF-8, so separators
        // longer than one byte are tried as well.
        QppSettings const settings = grouped(",", "\xE2\x80\xAF", decimals);
        // Half a unit of the last written digit: 0.5 for no decimals, 0.005 for two.
        double const tolerance = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
        for (auto id : {s_metre, s_millimetre, s_inch, s_foot, s_micrometre})
        {
            auto const* unit = lengthUnit(id);
            for (double internal : {0.0, 1.23456789, -42.5, 1e-3, 12345.678})
            {
                auto const text = settings.writeToString(internal, unit);
                auto const back = settings.parseInternal(text, unit);
                ASSERT_TRUE(back.has_value()) << text;
                // Rounding happens in the display unit, so the error is measured there too:
                // 1.23456789 m without decimals reads back as 1 m, off by 0.23 and within 0.5. The
                // relative term allows for floating-point error in large values such as 12345.678
                // m in micrometres.
                double const shown = unit->fromSi(internal);
                EXPECT_NEAR(unit->fromSi(*back), shown, tolerance + 1e-9 * std::abs(shown)) << text;
            }
        }
    }
}

TEST(Unit, RejectsSeparatorsThatMakeNumbersAmbiguous)
{
    int reports = 0;
    auto const listener = zuq::assert::Assert::addListener(
        [&](zuq::assert::AssertInfo const& info)
        {
            EXPECT_EQ(info.message, "Invalid number separators.");
            ++reports;
        });
    QppSettings settings;
    // The rejected pairs are an empty decimal separator, two equal ones, a digit, the exponent
    // letter and a plain space. Each is reported once, giving five reports.
    EXPECT_FALSE(settings.setSeparators("", ","));
    EXPECT_FALSE(settings.setSeparators(",", ","));
    EXPECT_FALSE(settings.setSeparators(".", "1"));
    EXPECT_FALSE(settings.setSeparators("e", ""));
    EXPECT_FALSE(settings.setSeparators(".", " "));
    zuq::assert::Assert::removeListener(listener);
    EXPECT_EQ(reports, 5);
    // A refused pair changes neither separator, so the defaults are still in place.
    EXPECT_EQ(settings.getDecimalSeparator(), ".");
    EXPECT_EQ(settings.getGroupSeparator(), "");
}

TEST(Unit, LengthAndAngleAreRegisteredWithTheirSiUnits)
{
    using namespace zuq::unit;
    auto const* metre = lengthUnit(s_metre);
    ASSERT_NE(metre, nullptr);
    EXPECT_TRUE(metre->isSi);
    EXPECT_EQ(metre->kind, s_lengthKind);
    EXPECT_NEAR(lengthUnit(s_inch)->toSi(1.0), 0.0254, 1e-15);
    auto const* radian = angleUnit(s_radian);
    // The same object, not merely an equal one: the typed accessor and the registry lookup answer
    // one address.
    EXPECT_EQ((SiUnit<s_radian, Angle>::get()), radian);
    // A unit is found only under its own quantity; the degree belongs to angles.
    EXPECT_EQ(Registry::findUnit(s_lengthKind, s_degree), nullptr);
}
