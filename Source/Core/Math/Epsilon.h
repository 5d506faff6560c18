#pragma once

#include "Core/Export.h"

namespace zuq::math
{

// The tolerance for comparing doubles, process-wide.
class ZUQ_CORE_API Epsilon
{
public:
    static double current();
    static void setCurrent(double epsilon);
};

} // namespace zuq::math
