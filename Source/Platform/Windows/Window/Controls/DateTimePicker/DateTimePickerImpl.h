#pragma once

#include "Core/DateTime/DateTime.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>

#include <optional>

namespace zuq::platform::windows
{

// The Win32 work of date-time pickers ("SysDateTimePick32"). The picker
// holds local time; values cross in UTC, to the second.
class ZUQ_PLATFORM_API DateTimePickerImpl
{
public:
    // False (out unchanged) without a date, on the picker's error, or when
    // its value cannot be converted.
    static bool getDateTime(zuq::datetime::DateTime& out, WindowHandle const& handle);
    static bool setDateTime(zuq::datetime::DateTime const& value, WindowHandle const& handle);
    static void setNone(WindowHandle const& handle);

    // Local time to UTC; none when the local time is not a valid date.
    static std::optional<zuq::datetime::DateTime> getDateTimeFromSystemTime(SYSTEMTIME const& local);
    // UTC to local time, milliseconds 0; none outside the range Windows
    // can show (before 1601).
    static std::optional<SYSTEMTIME> getSystemTimeFromDateTime(zuq::datetime::DateTime const& value);
};

} // namespace zuq::platform::windows
