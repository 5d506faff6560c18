#pragma once

#include "Core/Export.h"
#include "Core/Unit/Quantity.h"
#include "Core/Unit/UnitBase.h"

#include <string>
#include <vector>

namespace zuq::unit
{

struct QuantityInfo
{
    QuantityKind kind = 0;
    std::string name;
    std::string description;
    std::string xmlName;
    std::vector<UnitBase> units;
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
    static UnitBase const* findUnit(QuantityKind kind, UnitId id);

    // The library's own description of a kind it knows (name, description,
    // XML name and units); an empty record with kind 0 for others.
    static QuantityInfo standardQuantity(QuantityKind kind);
};

} // namespace zuq::unit
