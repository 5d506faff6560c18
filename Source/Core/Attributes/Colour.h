#pragma once

#include "Core/Export.h"

#include <cstdint>

namespace zuq::attr
{

// Four bytes stored alpha, blue, green, red. The default is opaque black.
class ZUQ_CORE_API Colour
{
public:
    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : m_alpha(alpha)
        , m_blue(blue)
        , m_green(green)
        , m_red(red)
    {
    }

    constexpr std::uint8_t red() const { return m_red; }
    constexpr std::uint8_t green() const { return m_green; }
    constexpr std::uint8_t blue() const { return m_blue; }
    constexpr std::uint8_t alpha() const { return m_alpha; }

    friend constexpr bool operator==(Colour const&, Colour const&) = default;

private:
    std::uint8_t m_alpha = 255;
    std::uint8_t m_blue = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_red = 0;
};

// Hue, saturation and lightness, each from 0 to 1.
struct ColourHsl
{
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
};

ZUQ_CORE_API ColourHsl toHsl(Colour const& colour);
// The alpha of the result is `alpha`.
ZUQ_CORE_API Colour fromHsl(ColourHsl const& hsl, std::uint8_t alpha = 255);

} // namespace zuq::attr
