#pragma once

#include "Core/Unit/Quantity.h"

#include <string>

namespace zuq::unit
{

// One unit of a quantity. A value v in the quantity's internal unit (its SI
// unit) is v x factor + offset in this unit. Exactly one unit of a quantity
// is its SI unit. The registry fills in `kind` when the quantity is
// registered.
struct UnitBase
{
    UnitId id = 0;
    std::string name;   // UTF-8
    std::string symbol; // UTF-8
    double factor = 1.0;
    double offset = 0.0;
    bool isSi = false;
    QuantityKind kind = 0;
    // The symbol follows the number without a space ("90°").
    bool symbolAttached = false;

    double fromSi(double si) const { return si * factor + offset; }
    double toSi(double value) const { return (value - offset) / factor; }
};

// The name under which the register first knew its units.
using UnitInfo = UnitBase;

} // namespace zuq::unit
