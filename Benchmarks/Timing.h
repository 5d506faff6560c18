/*
 * Times one call of a callable on the steady clock, which adjustments of the system time don't
 * move.
 */
#pragma once

#include <chrono>

namespace zuq::bench
{

// Milliseconds that `work` takes.
template<typename F> double millisecondsOf(F&& work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace zuq::bench
