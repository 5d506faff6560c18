#include "Platform/Windows/Window/AngleFactor.h"

#include "Core/Assert/Assert.h"
#include "Core/Unit/SiUnit.h"

#include <numbers>

namespace zuq::platform::windows
{
namespace
{

double lookUpFactor()
{
    unit::registerStandardQuantity<unit::Angle>();
    auto const* si = unit::SiUnit<unit::s_radian, unit::Angle>::get();
    if (!assert::check(si != nullptr, "Si unit not registered"))
        return 180.0 / std::numbers::pi;
    if (si->isSi)
        return 180.0 / std::numbers::pi;
    return 180.0 / si->fromSi(std::numbers::pi);
}

} // namespace

double degreesPerSiAngleUnit()
{
    // Looked up once per process; a throw leaves it to be tried again.
    static double const s_factor = lookUpFactor();
    return s_factor;
}

} // namespace zuq::platform::windows
