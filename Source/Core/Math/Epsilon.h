#pragma once

#include "Core/Export.h"

namespace zuq::math
{

// The tolerance for comparing doubles, the same for the whole process:
// two values no farther apart than it count as equal.
class ZUQ_CORE_API Epsilon
{
public:
    static double current();
};

} // namespace zuq::math
