#pragma once

#include "Core/Export.h"
#include "Core/Unit/Quantity.h"

#include <string>
#include <vector>

namespace zuq::unit
{

// One unit of a quantity. A value v in SI units is v x factor + offset in
// this unit. Exactly one unit of a quantity is its SI unit.
struct UnitInfo
{
    UnitId id = 0;
    std::string name;   // UTF-8
    std::string symbol; // UTF-8
    double factor = 1.0;
    double offset = 0.0;
    bool isSi = false;

    double fromSi(double si) const { return si * factor + offset; }
    double toSi(double value) const { return (value - offset) / factor; }
};

struct QuantityInfo
{
    QuantityKind kind = 0;
    std::string name;
    std::string description;
    std::string xmlName;
    std::vector<UnitInfo> units;
};

// The process-wide register of quantities and their units. Quantities are
// registered once and never removed; the pointers answered stay valid.
class ZUQ_CORE_API Registry
{
public:
    // Answers false (and changes nothing) when the kind is registered.
    static bool registerQuantity(QuantityInfo info);
    static bool isRegistered(QuantityKind kind);
    // Null when the kind or the unit is not registered.
    static QuantityInfo const* findQuantity(QuantityKind kind);
    static UnitInfo const* findUnit(QuantityKind kind, UnitId id);

    // The library's own description of a kind it knows (name, description,
    // XML name and units); an empty record with kind 0 for others.
    static QuantityInfo standardQuantity(QuantityKind kind);
};

} // namespace zuq::unit
