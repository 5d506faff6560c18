#include "Core/Math/Epsilon.h"

namespace zuq::math
{
namespace
{
double s_epsilon = 1e-9;
}

double Epsilon::current()
{
    return s_epsilon;
}

void Epsilon::setCurrent(double epsilon)
{
    s_epsilon = epsilon;
}

} // namespace zuq::math
