#pragma once

#include <algorithm>
#include <atomic>

/** One parameter's value as a block sees it: taken once per block, before the
    first sample, so that every sample of the block uses the same value. */
struct ParameterSnapshot
{
    double current = 0.0;
    double previous = 0.0;

    void update (const std::atomic<float>& raw) noexcept
    {
        previous = current;
        current = (double) raw.load (std::memory_order_relaxed);
    }
};

/** A setting limited to [low, high]. Written as "not at least low" so that a
    value that is not a number lands on low instead of reaching the DSP,
    where it would stay. */
inline double limited (double value, double low, double high) noexcept
{
    return ! (value >= low) ? low : std::min (value, high);
}
