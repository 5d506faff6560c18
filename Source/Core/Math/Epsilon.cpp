/*
 * Gives callers one fixed tolerance, 1e-9, through a function.
 */
#include "Core/Math/Epsilon.h"

namespace zuq::math
{
namespace
{
constexpr double s_epsilon = 1e-9;
}

double Epsilon::current()
{
    return s_epsilon;
}

} // namespace zuq::math
