#include "AsymmetricLfo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{
    constexpr double twoPi = 6.283185307179586;
    constexpr double pi = 3.141592653589793;

    AsymmetricLfo lfoAt (double phase, double asymmetry)
    {
        AsymmetricLfo lfo;
        lfo.phase = phase;
        lfo.asymmetry = asymmetry;
        return lfo;
    }

    // The bend written out: the phase moves forward by up to |a - 0.5| where
    // the cosine is positive and back where it is negative.
    double bentSine (double theta, double asymmetry)
    {
        return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
    }

    struct SineCase
    {
        double phase, asymmetry, offset, expected;
    };
}

TEST (AsymmetricLfo, StartsAsAPlainSineAtOneHertz)
{
    const AsymmetricLfo lfo;
    EXPECT_EQ (lfo.processSetup.sampleRate, 48000.0);
    EXPECT_EQ (lfo.frequency, 1.0);
    EXPECT_EQ (lfo.phase, 0.0);
    EXPECT_EQ (lfo.increment, 0.0);
    EXPECT_EQ (lfo.asymmetry, 0.5);
}

TEST (AsymmetricLfo, ReadsTheBentSineAtPhasePlusOffset)
{
    const SineCase cases[] = {
        { 0.0, 0.5, 0.0, 0.0 },
        { 0.0, 0.5, pi / 2.0, 1.0 },
        { 0.0, 1.0, 0.0, std::sin (0.5) },                   // cos(0) = 1: a full half-radian forward
        { pi / 2.0, 0.85, 0.0, 1.0 },                        // the peak stays where it was
        { 3.0 * pi / 2.0, 0.45, 0.0, -1.0 },                 // and so does the trough
        { 1.0, 0.66, 0.5, bentSine (1.5, 0.66) },
        { 4.0, 0.45, 0.25, bentSine (4.25, 0.45) },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (lfoAt (c.phase, c.asymmetry).sineValue (c.offset), c.expected, 1e-15)
            << "phase " << c.phase << ", asymmetry " << c.asymmetry << ", offset " << c.offset;
}

TEST (AsymmetricLfo, IsTheLibrarySineBitForBitAtHalfAsymmetry)
{
    for (double phase = 0.0; phase < twoPi; phase += 0.0137)
    {
        const auto theta = 0.3 + phase;
        EXPECT_EQ (lfoAt (phase, 0.5).sineValue (0.3), std::sin (theta >= twoPi ? theta - twoPi : theta)) << phase;
    }
}

TEST (AsymmetricLfo, WrapsTheAngleIntoOneCycleBeforeBending)
{
    // Bent values are not periodic in an unwrapped angle's rounding, so the
    // wrapped angle is computed here step by step, as the wave defines it.
    const SineCase cases[] = {
        { 6.0, 0.7, pi, bentSine (6.0 + pi - twoPi, 0.7) },
        { 0.5, 0.7, -2.0, bentSine (0.5 - 2.0 + twoPi, 0.7) },
        { 1.0, 0.6, 3.0 * twoPi, bentSine (1.0 + 3.0 * twoPi - twoPi - twoPi - twoPi, 0.6) },
        { 1.0, 0.6, -3.0 * twoPi, bentSine (1.0 - 3.0 * twoPi + twoPi + twoPi + twoPi, 0.6) },
        { 0.0, 0.5, twoPi, std::sin (twoPi - twoPi) },
    };

    for (const auto& c : cases)
        EXPECT_EQ (lfoAt (c.phase, c.asymmetry).sineValue (c.offset), c.expected)
            << "phase " << c.phase << ", offset " << c.offset;
}

TEST (AsymmetricLfo, WrapsHugeAndNonFiniteOffsetsWithoutHanging)
{
    const auto lfo = lfoAt (0.25, 0.7);

    // The wave is periodic, so the unwrapped angle gives the same value up to
    // the rounding of the angle itself (about 1e-10 at a million radians).
    for (const auto offset : { 1.0e6, -1.0e6 })
        EXPECT_NEAR (lfo.sineValue (offset), bentSine (offset + 0.25, 0.7), 1e-9) << offset;

    for (const auto offset : { 1.0e300, -1.0e300, 1.0e30 })
    {
        const auto value = lfo.sineValue (offset);
        EXPECT_GE (value, -1.0) << offset;
        EXPECT_LE (value, 1.0) << offset;
    }

    EXPECT_TRUE (std::isnan (lfo.sineValue (std::numeric_limits<double>::infinity())));
    EXPECT_TRUE (std::isnan (lfo.sineValue (std::numeric_limits<double>::quiet_NaN())));
}

TEST (AsymmetricLfo, SpendsMoreOfTheCycleAboveZeroAboveHalfAsymmetry)
{
    const auto fractionAboveZero = [] (double asymmetry)
    {
        constexpr int steps = 100000;
        int above = 0;

        for (int i = 0; i < steps; ++i)
            above += lfoAt (twoPi * i / steps, asymmetry).sineValue (0.0) > 0.0 ? 1 : 0;

        return (double) above / steps;
    };

    EXPECT_NEAR (fractionAboveZero (0.5), 0.5, 1e-4);
    EXPECT_GT (fractionAboveZero (0.85), 0.55);
    EXPECT_LT (fractionAboveZero (0.45), 0.5);
}

namespace
{
    // The triangle written out from the position in the cycle: rising from -1
    // to +1 over the fraction c, falling back over the rest.
    double expectedTriangle (double position, double rising)
    {
        return position < rising ? -1.0 + 2.0 * position / rising
                                 : 1.0 - 2.0 * (position - rising) / (1.0 - rising);
    }
}

TEST (AsymmetricLfoTriangle, RisesOverTheAsymmetryAndFallsOverTheRest)
{
    const SineCase cases[] = {
        { 0.0, 0.5, 0.0, -1.0 },
        { pi / 2.0, 0.5, 0.0, 0.0 },
        { pi, 0.5, 0.0, 1.0 },
        { 3.0 * pi / 2.0, 0.5, 0.0, 0.0 },
        { 0.8 * twoPi, 0.8, 0.0, 1.0 },                                  // the peak at the asymmetry, on the falling branch
        { 0.9 * twoPi, 0.8, 0.0, 0.0 },
        { 0.4 * twoPi, 0.8, 0.0, 0.0 },                                  // half way up
        { 0.3 * twoPi, 0.45, 0.0, expectedTriangle (0.3, 0.45) },        // rising
        { 0.7 * twoPi, 0.45, 0.0, expectedTriangle (0.7, 0.45) },        // falling
        { 1.0, 0.62, 0.5, expectedTriangle (1.5 / twoPi, 0.62) },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (lfoAt (c.phase, c.asymmetry).triangleValue (c.offset), c.expected, 1e-12)
            << "phase " << c.phase << ", asymmetry " << c.asymmetry << ", offset " << c.offset;
}

TEST (AsymmetricLfoTriangle, LimitsTheAsymmetryToOneHundredthFromEitherEnd)
{
    struct Case
    {
        double asymmetry, limit;
    };

    for (const auto& c : { Case { 0.0, 0.01 }, Case { -3.0, 0.01 }, Case { 0.005, 0.01 },
                           Case { 1.0, 0.99 }, Case { 7.0, 0.99 }, Case { 0.995, 0.99 } })
    {
        for (const auto position : { 0.0, 0.004, 0.01, 0.2, 0.5, 0.985, 0.99, 0.999 })
        {
            const auto lfo = lfoAt (position * twoPi, c.asymmetry);
            EXPECT_NEAR (lfo.triangleValue (0.0), expectedTriangle (position, c.limit), 1e-9)
                << "asymmetry " << c.asymmetry << " at " << position;
            EXPECT_EQ (lfo.triangleValue (0.0), lfoAt (position * twoPi, c.limit).triangleValue (0.0));
        }
    }

    // Inside the limits the asymmetry is taken as it is.
    EXPECT_NEAR (lfoAt (0.011 * twoPi, 0.011).triangleValue (0.0), 1.0, 1e-12);
    EXPECT_NEAR (lfoAt (0.989 * twoPi, 0.989).triangleValue (0.0), 1.0, 1e-12);
}

TEST (AsymmetricLfoTriangle, WrapsTheOffsetIntoOneCycle)
{
    const SineCase cases[] = {
        { 1.5 * pi, 0.5, pi, expectedTriangle (0.25, 0.5) },               // the right side of a stereo pair
        { 6.0, 0.7, pi, expectedTriangle ((6.0 + pi - twoPi) / twoPi, 0.7) },
        { 0.5, 0.7, -2.0, expectedTriangle ((0.5 - 2.0 + twoPi) / twoPi, 0.7) },
        { 1.0, 0.6, 3.0 * twoPi, expectedTriangle ((1.0 + 3.0 * twoPi - 3.0 * twoPi) / twoPi, 0.6) },
        { 1.0, 0.6, -5.0 * twoPi, expectedTriangle ((1.0 - 5.0 * twoPi + 5.0 * twoPi) / twoPi, 0.6) },
        { 0.0, 0.5, twoPi, -1.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (lfoAt (c.phase, c.asymmetry).triangleValue (c.offset), c.expected, 1e-12)
            << "phase " << c.phase << ", offset " << c.offset;

    const auto lfo = lfoAt (0.25, 0.7);

    for (const auto offset : { 1.0e300, -1.0e300 })
    {
        const auto value = lfo.triangleValue (offset);
        EXPECT_GE (value, -1.0) << offset;
        EXPECT_LE (value, 1.0) << offset;
    }

    EXPECT_TRUE (std::isnan (lfo.triangleValue (std::numeric_limits<double>::quiet_NaN())));
}
