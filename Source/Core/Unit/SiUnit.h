#pragma once

#include "Core/Unit/Registry.h"

namespace zuq::unit
{

// The unit `Id` of quantity Q, which is expected to be Q's SI unit. Throws
// the C string "unit not registered" when Q has no such unit.
template<UnitId Id, typename Q> struct SiUnit
{
    static UnitInfo const* get()
    {
        auto const* unit = Registry::findUnit(Q::kind, Id);
        if (unit == nullptr)
            throw "unit not registered";
        return unit;
    }
};

// Registers Q with the library's standard description unless it is there.
template<typename Q> void registerStandardQuantity()
{
    if (!Registry::isRegistered(Q::kind))
        Registry::registerQuantity(Registry::standardQuantity(Q::kind));
}

} // namespace zuq::unit
