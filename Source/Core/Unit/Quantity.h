#pragma once

#include <cstdint>

namespace zuq::unit
{

using QuantityKind = std::int32_t;
using UnitId = std::int32_t;

// A kind of quantity: its number in the unit library and its dimension as
// exponents of the seven SI base quantities (length, mass, time, electric
// current, temperature, amount of substance, luminous intensity).
template<QuantityKind Kind, int Length, int Mass, int Time, int Current, int Temperature, int Amount,
         int Luminosity>
struct Quantity
{
    static constexpr QuantityKind kind = Kind;
};

// Length, kind 1.
inline constexpr QuantityKind s_lengthKind = 1;
using Length = Quantity<s_lengthKind, 1, 0, 0, 0, 0, 0, 0>;

// Units of the length quantity; the metre is its SI unit.
inline constexpr UnitId s_metre = 1;
inline constexpr UnitId s_millimetre = 2;
inline constexpr UnitId s_centimetre = 3;
inline constexpr UnitId s_kilometre = 4;
inline constexpr UnitId s_micrometre = 5;
inline constexpr UnitId s_inch = 6;
inline constexpr UnitId s_foot = 7;

// Plane angle: dimensionless, kind 5.
inline constexpr QuantityKind s_angleKind = 5;
using Angle = Quantity<s_angleKind, 0, 0, 0, 0, 0, 0, 0>;

// Units of the angle quantity.
inline constexpr UnitId s_radian = 17;
inline constexpr UnitId s_degree = 18;

} // namespace zuq::unit
