/*
 * Compares FeedbackTanh::evaluate with std::tanh over a dense sweep and at chosen magnitudes, then
 * checks infinities and NaN.
 */
#include "FeedbackTanh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST (FeedbackTanh, StaysWithinItsBoundOfTheLibraryTanh)
{
    // Densely over the range where tanh is not yet 1, and beyond it.
    double largest = 0.0;

    for (double x = -25.0; x <= 25.0; x += 0.000731)
        largest = std::max (largest, std::abs (FeedbackTanh::evaluate (x) - std::tanh (x)));

    EXPECT_LE (largest, 3e-16);

    for (const auto x : { 0.0, 1e-300, 1e-9, 0.0054, 0.5, 1.0, 3.0, 19.06, 20.0, 1e300 })
    {
        EXPECT_NEAR (FeedbackTanh::evaluate (x), std::tanh (x), 3e-16) << x;
        // Odd symmetry must hold exactly, not merely within 3e-16. At x = 0.0 the comparison
        // passes whichever sign the zero has, since 0.0 equals -0.0.
        EXPECT_EQ (FeedbackTanh::evaluate (-x), -FeedbackTanh::evaluate (x)) << x;
    }
}

TEST (FeedbackTanh, SaturatesAtInfinityAndPassesNaNOn)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ (FeedbackTanh::evaluate (infinity), 1.0);
    EXPECT_EQ (FeedbackTanh::evaluate (-infinity), -1.0);
    EXPECT_TRUE (std::isnan (FeedbackTanh::evaluate (std::numeric_limits<double>::quiet_NaN())));
}
