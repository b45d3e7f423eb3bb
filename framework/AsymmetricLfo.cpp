#include "AsymmetricLfo.h"

#include <cmath>

double AsymmetricLfo::sineValue (double offset) const noexcept
{
    const auto theta = wrappedAngle (offset);

    if (asymmetry == 0.5)
        return std::sin (theta);

    return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
}
