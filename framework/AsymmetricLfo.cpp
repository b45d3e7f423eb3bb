/*
 * Evaluates both waveforms from the wrapped angle without advancing the phase.
 */
#include "AsymmetricLfo.h"

#include <cmath>

double AsymmetricLfo::sineValue (double offset) const noexcept
{
    const auto theta = wrappedAngle (offset);

    if (asymmetry == 0.5)
        return std::sin (theta);

    return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
}

double AsymmetricLfo::triangleValue (double offset) const noexcept
{
    const auto position = wrappedAngle (offset) / twoPi;
    // The limits keep both divisors nonzero. At 0.25, positions 0.125 (rising) and 0.625 (falling)
    // both give 0.
    const auto rising = juce::jlimit (0.01, 0.99, asymmetry);

    if (position < rising)
        return 2.0 * (position / rising) - 1.0;

    return 1.0 - 2.0 * (position - rising) / (1.0 - rising);
}
