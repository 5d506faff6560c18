#pragma once

#include <chrono>
#include <cstdint>

namespace zuq::platform::windows::labeledit
{

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
// Room after an edit box's text, in pixels.
constexpr int textMargin = 15;

// Nanoseconds of the steady clock, for the editer's time stamps.
inline std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace zuq::platform::windows::labeledit
