#include "Core/DateTime/DateTime.h"

#include <chrono>

namespace zuq::datetime
{
namespace
{

using namespace std::chrono;

constexpr int tmYearBase = 1900;
constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerDay = 86400;
constexpr int monthsPerYear = 12;

// Floor division, so that times before 1970 fall into the right day.
constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

DateTime::DateTime(std::tm const& utc)
{
    // Months out of range carry into the year; days, hours and seconds are
    // added as durations, so that they carry too.
    std::int64_t const monthCount = static_cast<std::int64_t>(utc.tm_year) * monthsPerYear + utc.tm_mon;
    std::int64_t const year = floorDivide(monthCount, monthsPerYear) + tmYearBase;
    auto const month =
        static_cast<unsigned>(monthCount - floorDivide(monthCount, monthsPerYear) * monthsPerYear) + 1;
    sys_days const firstOfMonth =
        year_month_day{std::chrono::year(static_cast<int>(year)), std::chrono::month(month), day(1)};
    std::int64_t const seconds = firstOfMonth.time_since_epoch().count() * secondsPerDay +
                                 (static_cast<std::int64_t>(utc.tm_mday) - 1) * secondsPerDay +
                                 utc.tm_hour * secondsPerHour + utc.tm_min * secondsPerMinute + utc.tm_sec;
    m_ticks = seconds * ticksPerSecond;
}

std::tm DateTime::toUtcCalendarTime() const
{
    std::int64_t const seconds = floorDivide(m_ticks, ticksPerSecond);
    std::int64_t const days = floorDivide(seconds, secondsPerDay);
    std::int64_t const inDay = seconds - days * secondsPerDay;
    sys_days const date{std::chrono::days(days)};
    year_month_day const ymd{date};
    year_month_day const newYear{ymd.year(), January, day(1)};

    std::tm utc{};
    utc.tm_year = static_cast<int>(ymd.year()) - tmYearBase;
    utc.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    utc.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    utc.tm_hour = static_cast<int>(inDay / secondsPerHour);
    utc.tm_min = static_cast<int>(inDay % secondsPerHour / secondsPerMinute);
    utc.tm_sec = static_cast<int>(inDay % secondsPerMinute);
    utc.tm_wday = static_cast<int>(weekday(date).c_encoding());
    utc.tm_yday = static_cast<int>((date - sys_days(newYear)).count());
    utc.tm_isdst = 0;
    return utc;
}

} // namespace zuq::datetime
