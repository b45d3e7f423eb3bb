#include "AsymmetricLfo.h"

#include <cmath>

namespace
{
    // Beyond this many cycles, stepping down one cycle at a time would take
    // long (or forever, once 2 pi is below the angle's resolution): reduce
    // with one exact remainder first. Angles below it keep the step-wise
    // result bit for bit.
    constexpr double stepwiseWrapLimit = 64.0 * AsymmetricLfo::twoPi;

    /** The angle brought into [0, 2 pi). */
    double wrappedAngle (double theta) noexcept
    {
        if (! (std::abs (theta) < stepwiseWrapLimit))
            theta = std::fmod (theta, AsymmetricLfo::twoPi); // NaN for an infinite angle: the loops below then end at once

        while (theta >= AsymmetricLfo::twoPi)
            theta -= AsymmetricLfo::twoPi;

        while (theta < 0.0)
            theta += AsymmetricLfo::twoPi;

        return theta;
    }
}

double AsymmetricLfo::sineValue (double offset) const noexcept
{
    const auto theta = wrappedAngle (offset + phase);

    if (asymmetry == 0.5)
        return std::sin (theta);

    return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
}

double AsymmetricLfo::triangleValue (double offset) const noexcept
{
    const auto position = wrappedAngle (offset + phase) / twoPi;
    const auto rising = juce::jlimit (0.01, 0.99, asymmetry);

    if (position < rising)
        return 2.0 * (position / rising) - 1.0;

    return 1.0 - 2.0 * (position - rising) / (1.0 - rising);
}
