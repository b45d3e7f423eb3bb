#include "AsymmetricLfo.h"

#include <cmath>

namespace
{
    // Beyond this many cycles, stepping down one cycle at a time would take
    // long (or forever, once 2 pi is below the angle's resolution): reduce
    // with one exact remainder first. Angles below it keep the step-wise
    // result bit for bit.
    constexpr double stepwiseWrapLimit = 64.0 * AsymmetricLfo::twoPi;
}

double AsymmetricLfo::sineValue (double offset) const noexcept
{
    auto theta = offset + phase;

    if (! (std::abs (theta) < stepwiseWrapLimit))
        theta = std::fmod (theta, twoPi); // NaN for an infinite angle: the loops below then end at once

    while (theta >= twoPi)
        theta -= twoPi;

    while (theta < 0.0)
        theta += twoPi;

    if (asymmetry == 0.5)
        return std::sin (theta);

    return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
}
