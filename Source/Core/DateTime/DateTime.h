#pragma once

#include "Core/Export.h"

#include <cstdint>
#include <ctime>

namespace zuq::datetime
{

// A point in time, held as 100-nanosecond ticks since 1970-01-01 00:00 UTC
// (negative before). Calendar times are UTC, in the fields of a std::tm
// (year since 1900, month 0 to 11); the proleptic Gregorian calendar.
class ZUQ_CORE_API DateTime
{
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks)
        : m_ticks(ticks)
    {
    }
    // Fields out of their ranges carry over, as with timegm; the day of the
    // week and of the year are not read.
    explicit DateTime(std::tm const& utc);

    std::int64_t getTicks() const { return m_ticks; }
    // Whole seconds, rounded down; all fields filled.
    std::tm toUtcCalendarTime() const;

    friend bool operator==(DateTime const&, DateTime const&) = default;

private:
    std::int64_t m_ticks = 0;
};

} // namespace zuq::datetime
