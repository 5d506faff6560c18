#pragma once

#include "Ui/Export.h"

namespace zuq::unit
{
class QppSettings;
struct UnitBase;
} // namespace zuq::unit

namespace zuq::ui
{

// A unit quantity attached to a double-valued property: the value is kept in
// the quantity's internal unit and shown and typed in `unit` with the number
// settings. Handed to the property through a unique pointer, which then owns
// the record; the unit and the settings are not owned and must outlive it.
class ZUQ_UI_API PropertyGridQuantity
{
public:
    PropertyGridQuantity() = default;
    PropertyGridQuantity(double value, unit::UnitBase const* unit, unit::QppSettings const* settings)
        : value(value)
        , unit(unit)
        , settings(settings)
    {
    }
    virtual ~PropertyGridQuantity();

    double value = 0.0;
    unit::UnitBase const* unit = nullptr;
    unit::QppSettings const* settings = nullptr;
};

} // namespace zuq::ui
