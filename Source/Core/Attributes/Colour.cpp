#include "Core/Attributes/Colour.h"

#include <algorithm>
#include <cmath>

namespace zuq::attr
{

ColourHsl toHsl(Colour const& colour)
{
    double const r = colour.red() / 255.0, g = colour.green() / 255.0, b = colour.blue() / 255.0;
    double const maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    ColourHsl hsl;
    hsl.lightness = (maxC + minC) / 2.0;
    double const delta = maxC - minC;
    if (delta <= 0.0)
        return hsl;
    hsl.saturation = hsl.lightness > 0.5 ? delta / (2.0 - maxC - minC) : delta / (maxC + minC);
    double hue = 0.0;
    if (maxC == r)
        hue = (g - b) / delta + (g < b ? 6.0 : 0.0);
    else if (maxC == g)
        hue = (b - r) / delta + 2.0;
    else
        hue = (r - g) / delta + 4.0;
    hsl.hue = hue / 6.0;
    return hsl;
}

namespace
{

double hueToChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

std::uint8_t toByte(double v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

Colour fromHsl(ColourHsl const& hsl, std::uint8_t alpha)
{
    double const l = std::clamp(hsl.lightness, 0.0, 1.0);
    double const s = std::clamp(hsl.saturation, 0.0, 1.0);
    if (s <= 0.0)
        return Colour(toByte(l), toByte(l), toByte(l), alpha);
    double const q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    double const p = 2.0 * l - q;
    double const h = hsl.hue;
    return Colour(toByte(hueToChannel(p, q, h + 1.0 / 3.0)), toByte(hueToChannel(p, q, h)),
                  toByte(hueToChannel(p, q, h - 1.0 / 3.0)), alpha);
}

} // namespace zuq::attr
