/*
 * Keeps one process-wide map from a quantity's kind to an immutable record of the quantity and its
 * units. Registration stamps the kind into the units and stores the record; lookups take the mutex
 * only to search the map, and callers then read the record without it, since entries are not
 * replaced or erased. The standard length and angle records are built afresh on request, and a
 * caller has to register them.
 */
#include "Core/Unit/Registry.h"

#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace zuq::unit
{
namespace
{

// Node-based, so that answered pointers survive later registrations.
struct State
{
    std::mutex mutex;
    std::map<QuantityKind, std::unique_ptr<QuantityInfo const>> quantities;
};

State& state()
{
    // Constructed on the first call, so registering also works while other files' static objects
    // are being initialised.
    static State s;
    return s;
}

QuantityInfo lengthQuantity()
{
    // Factors are units per metre, hence the reciprocals below: 0.0254 m x (1 / 0.0254) gives 1
    // inch.
    constexpr double metresPerInch = 0.0254;
    constexpr double metresPerFoot = 0.3048;
    return {s_lengthKind,
            "Length",
            "Length",
            "length",
            {{s_metre, "metre", "m", 1.0, 0.0, true},
             {s_millimetre, "millimetre", "mm", 1e3, 0.0, false},
             {s_centimetre, "centimetre", "cm", 1e2, 0.0, false},
             {s_kilometre, "kilometre", "km", 1e-3, 0.0, false},
             {s_micrometre, "micrometre", "\xC2\xB5m", 1e6, 0.0, false},
             {s_inch, "inch", "in", 1.0 / metresPerInch, 0.0, false},
             {s_foot, "foot", "ft", 1.0 / metresPerFoot, 0.0, false}}};
}

QuantityInfo angleQuantity()
{
    return {s_angleKind,
            "Angle",
            "Plane angle",
            "angle",
            {{s_radian, "radian", "rad", 1.0, 0.0, true},
             {s_degree, "degree", "\xC2\xB0", 180.0 / std::numbers::pi, 0.0, false, 0, true}}};
}

} // namespace

bool Registry::registerQuantity(QuantityInfo info)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto const kind = info.kind;
    // Has to happen before the record is stored: from then on it is const.
    for (auto& unit : info.units)
        unit.kind = kind;
    // For a kind already present the map keeps its old record, and the new one is destroyed.
    return s.quantities.try_emplace(kind, std::make_unique<QuantityInfo const>(std::move(info))).second;
}

bool Registry::isRegistered(QuantityKind kind)
{
    return findQuantity(kind) != nullptr;
}

QuantityInfo const* Registry::findQuantity(QuantityKind kind)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.quantities.find(kind);
    return it != s.quantities.end() ? it->second.get() : nullptr;
}

UnitBase const* Registry::findUnit(QuantityKind kind, UnitId id)
{
    // Takes and releases the lock itself; holding it around this call would lock a non-recursive
    // mutex twice.
    auto const* quantity = findQuantity(kind);
    if (quantity == nullptr)
        return nullptr;
    for (auto const& unit : quantity->units)
        if (unit.id == id)
            return &unit;
    return nullptr;
}

QuantityInfo Registry::standardQuantity(QuantityKind kind)
{
    if (kind == s_lengthKind)
        return lengthQuantity();
    if (kind == s_angleKind)
        return angleQuantity();
    return {};
}

} // namespace zuq::unit
