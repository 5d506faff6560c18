#pragma once

namespace zuq::platform::windows
{

// Degrees per unit of the unit library's SI angle unit, for GDI+, which
// takes degrees. Registers the angle quantity on first use when it is not
// registered; throws the C string "unit not registered" when the unit is
// missing.
double degreesPerSiAngleUnit();

} // namespace zuq::platform::windows
