/*
 * Converts between the UTC DateTime values of the program and the local SYSTEMTIME that a Win32
 * date-time picker holds, and exchanges them with the control by window messages. Reading fetches
 * the picker's time and passes it through getDateTimeFromSystemTime; writing runs
 * getSystemTimeFromDateTime first and sends its result. Both conversions go through FILETIME
 * ticks, shifted between the 1601 and 1970 starting points. No state is kept, so the handle comes
 * with each call that talks to a control.
 */
#include "Platform/Windows/Window/Controls/DateTimePicker/DateTimePickerImpl.h"

#include "Core/Assert/Assert.h"

#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

using zuq::datetime::DateTime;

// FILETIME counts 100-nanosecond ticks from 1601-01-01 UTC.
constexpr std::int64_t ticksFrom1601To1970 = 116'444'736'000'000'000;

bool attached(WindowHandle const& handle)
{
    return assert::check(handle.isValid(), "Not attached to date time picker control.");
}

std::int64_t ticksOf(FILETIME const& time)
{
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. High 1 and low 5 give 4294967301.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

} // namespace

std::optional<DateTime> DateTimePickerImpl::getDateTimeFromSystemTime(SYSTEMTIME const& local)
{
    SYSTEMTIME localSeconds = local;
    // Dropped so that a value read here is in whole seconds, like one written by
    // getSystemTimeFromDateTime.
    localSeconds.wMilliseconds = 0;
    // The time zone rules of that date, daylight saving included.
    SYSTEMTIME utc{};
    FILETIME file{};
    // The null argument selects the time zone currently set in Windows. The second call needs the
    // first one's result, so the order matters.
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &localSeconds, &utc) || !SystemTimeToFileTime(&utc, &file))
        return std::nullopt;
    // One second after the start of 1970 is 116444736010000000 in FILETIME ticks, which leaves
    // 10000000 here.
    return DateTime(ticksOf(file) - ticksFrom1601To1970);
}

std::optional<SYSTEMTIME> DateTimePickerImpl::getSystemTimeFromDateTime(DateTime const& value)
{
    // Whole seconds, truncated towards zero.
    std::int64_t const ticks =
        value.getTicks() / DateTime::ticksPerSecond * DateTime::ticksPerSecond + ticksFrom1601To1970;
    // A negative count would become a huge unsigned number when split into the two halves below.
    if (ticks < 0)
        return std::nullopt;
    // FILETIME holds the low half first, then the high half.
    FILETIME const file{static_cast<DWORD>(static_cast<std::uint64_t>(ticks)),
                        static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32)};
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&file, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return std::nullopt;
    local.wMilliseconds = 0;
    return local;
}

bool DateTimePickerImpl::getDateTime(DateTime& out, WindowHandle const& handle)
{
    if (!attached(handle))
        return false;
    SYSTEMTIME local{};
    auto const answer = SendMessageW(handle.get(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&local));
    // An unticked picker answers GDT_NONE and a failure GDT_ERROR; in both cases local holds no
    // usable date.
    if (answer != GDT_VALID)
        return false;
    auto const value = getDateTimeFromSystemTime(local);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool DateTimePickerImpl::setDateTime(DateTime const& value, WindowHandle const& handle)
{
    if (!attached(handle))
        return false;
    auto local = getSystemTimeFromDateTime(value);
    if (!local)
        return false;
    return SendMessageW(handle.get(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&*local)) != 0;
}

void DateTimePickerImpl::setNone(WindowHandle const& handle)
{
    if (!attached(handle))
        return;
    // Windows ignores the time with GDT_NONE; Wine refuses the message
    // without one.
    SYSTEMTIME ignored{};
    SendMessageW(handle.get(), DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&ignored));
}

} // namespace zuq::platform::windows
