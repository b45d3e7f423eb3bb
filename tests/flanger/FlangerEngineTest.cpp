/*
 * Drives the flanger engine directly, with no processor around it, and checks its sweep range, dry
 * path, feedback loop, stereo offset and handling of non-finite input. The fixture prepares the
 * engine at 48 kHz; a test may prepare it again at another rate before configure writes the
 * settings into its fields. Samples then pass one stereo pair at a time through
 * processStereoSample, which overwrites both arguments. The impulse tests run at 40 kHz, where the
 * delays they use are whole numbers of samples.
 */
#include "FlangerEngine.h"
#include "support/EngineDriving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace dravolin;
using namespace EngineDriving;

namespace
{
    struct Settings
    {
        // A rate of 0 leaves the LFO still, so a test that doesn't set one gets a constant delay
        // on each side.
        double colour = 0.8, feedback = 0.9, wet = 1.0, asymmetry = 0.5, rate = 0.0;
        bool sine = false, stereo = true;
    };

    struct PreparedEngine : testing::Test
    {
        FlangerEngine engine;

        void prepare (double sampleRate)
        {
            engine.prepare ({ sampleRate, 8192, 2 });
        }

        void configure (const Settings& s)
        {
            engine.color = s.colour;
            engine.feedback = s.feedback;
            engine.wet = s.wet;
            engine.lfo.asymmetry = s.asymmetry;
            engine.setRate (s.rate);
            engine.sineMode = s.sine ? 1 : 0;
            engine.stereo = s.stereo;
        }

        void SetUp() override
        {
            prepare (48000.0);
        }
    };
}

TEST (FlangerEngineSweep, RunsFromTheMinimumDelayToTheColoursTop)
{
    struct Case
    {
        double colour, lfoValue, expectedMs;
    };

    // The expected delay is 0.8 + 2.5 x colour x (lfo + 1) / 2 ms. Colour 0.3 at lfo -0.5 gives
    // 0.8 + 0.625 x 0.3 = 0.9875 ms, or 47.4 samples at 48 kHz.
    const Case cases[] = {
        { 0.1, -1.0, 0.8 }, { 0.1, 1.0, 1.05 }, { 0.8, -1.0, 0.8 }, { 0.8, 1.0, 2.8 },
        { 0.45, 0.0, 0.8 + 1.25 * 0.45 }, { 0.3, -0.5, 0.8 + 0.625 * 0.3 },
    };

    for (const auto& c : cases)
    {
        // This engine is not prepared, so the factor 48 below also pins its default sample rate of
        // 48 kHz.
        FlangerEngine engine;
        engine.color = c.colour;
        EXPECT_NEAR (engine.delayInSamples (c.lfoValue), c.expectedMs * 48.0, 1e-9) << "colour " << c.colour << ", lfo " << c.lfoValue;
    }

    FlangerEngine engine;
    engine.color = 0.1;
    EXPECT_NEAR (engine.delayInSamples (-1.0), 38.4, 1e-12);
    EXPECT_NEAR (engine.delayInSamples (1.0), 50.4, 1e-12);
    engine.color = 0.8;
    EXPECT_NEAR (engine.delayInSamples (1.0), 134.4, 1e-12);
}

TEST (FlangerEngineSweep, StaysInsideTheLinesForAnySampleRate)
{
    FlangerEngine engine;
    engine.color = 0.8;

    // At 1 GHz the 2.8 ms would be 2.8 million samples, so the result has to be capped at the
    // 96000 the lines can hold.
    engine.prepare ({ 1.0e9, 8192, 2 });
    EXPECT_EQ (engine.delayInSamples (1.0), 96000.0);

    engine.prepare ({ 0.0, 8192, 2 });
    EXPECT_EQ (engine.delayInSamples (1.0), 0.0);
    // NaN times the zero rate is still NaN, so the 0 here has to come from the limiting and not
    // from the multiplication.
    EXPECT_EQ (engine.delayInSamples (std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST_F (PreparedEngine, WetZeroGivesTheInputExactly)
{
    configure ({ .colour = 0.8, .feedback = 0.9, .wet = 0.0, .asymmetry = 0.7, .rate = 3.0, .sine = true });
    expectInputPassesExactly (engine);

    EXPECT_NE (engine.lastOutput[0], 0.0); // the lines kept running
}

TEST_F (PreparedEngine, FeedbackRecirculatesTheLinesOutputWithItsSign)
{
    // A still LFO at the triangle's trough holds the delay at 0.8 ms, 32 whole
    // samples at 40 kHz, where the interpolation reads one stored sample.
    // An impulse then comes back every 33 samples, once more multiplied by
    // the feedback: y[n] = x[n - 32] + g y[n - 33].
    for (const auto g : { 0.9, -0.73, 0.48, 0.0, -0.9 })
    {
        // Preparing again for each gain empties the lines, so the tail of one run can't leak into
        // the next.
        prepare (40000.0);
        configure ({ .colour = 0.5, .feedback = g, .wet = 0.6, .stereo = false });
        ASSERT_EQ (engine.delayInSamples (engine.lfo.triangleValue (0.0)), 32.0);

        std::vector<double> delayed (200, 0.0);

        for (int n = 0; n < 200; ++n)
        {
            const double input = n == 0 ? 1.0 : 0.0;
            // The extra sample in 33 is there because the loop adds the previous output to the
            // input. With g = 0.9 the values are 1 at n = 32, 0.9 at 65, 0.81 at 98, and 0 between
            // them.
            delayed[(size_t) n] = (n == 32 ? 1.0 : 0.0) + (n >= 33 ? g * delayed[(size_t) n - 33] : 0.0);

            auto l = input, r = input;
            engine.processStereoSample (l, r);
            ASSERT_NEAR (l, 0.4 * input + 0.6 * delayed[(size_t) n], 1e-15) << "feedback " << g << ", sample " << n;
            ASSERT_EQ (l, r);
        }

        EXPECT_NEAR (delayed[32 + 33 * 3], g * g * g, 1e-15);
    }
}

TEST_F (PreparedEngine, RightSideReadsTheLfoAnEighthOfACycleAhead)
{
    // Still LFO at phase 0, symmetric triangle: the left side reads -1 (0.8 ms),
    // the right side the triangle at pi/4, -0.5: 0.8 + 0.25 x 2.5 x 0.8 = 1.3 ms.
    prepare (40000.0);
    configure ({ .colour = 0.8, .feedback = 0.0, .wet = 1.0 });
    int leftPeak = -1, rightPeak = -1;

    for (int n = 0; n < 100; ++n)
    {
        auto l = n == 0 ? 1.0 : 0.0, r = l;
        engine.processStereoSample (l, r);

        if (std::abs (l - 1.0) < 1e-9) leftPeak = n;
        if (std::abs (r - 1.0) < 1e-9) rightPeak = n;
    }

    EXPECT_EQ (leftPeak, 32);
    EXPECT_EQ (rightPeak, 52);

    // Stereo off: the right side reads the left side's value.
    prepare (40000.0);
    configure ({ .colour = 0.8, .feedback = 0.6, .wet = 0.8, .asymmetry = 0.66, .rate = 2.0, .sine = true, .stereo = false });

    // 4800 samples at 40 kHz are 0.12 s, about a quarter of the 2 Hz cycle, so the sides are
    // compared while the delay moves.
    for (const auto sample : noise (4800, 3))
    {
        auto l = sample, r = sample;
        engine.processStereoSample (l, r);
        ASSERT_EQ (l, r);
    }
}

TEST_F (PreparedEngine, ANonFiniteInputSampleIsSilenceToTheLoop)
{
    // The engine fed a bad sample must go on exactly as one fed silence in
    // its place, from the next sample on; before it, and on the other side,
    // nothing changes.
    for (const auto bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity() })
    {
        for (const auto g : { 0.9, 0.0, -0.9 })
        {
            prepare (48000.0);
            configure ({ .colour = 0.8, .feedback = g, .wet = 0.5, .asymmetry = 0.6, .rate = 1.5, .sine = true });
            // Copied after prepare and configure, so both engines start from the same phase,
            // settings and empty lines.
            FlangerEngine silenced = engine;
            const auto left = noise (3000, 4);
            const auto right = noise (3000, 5);

            // By sample 1000 the lines are full of signal, as the longest delay is 134.4 samples,
            // and the 2000 samples that follow give a disturbance many trips round the loop to
            // show.
            for (size_t i = 0; i < left.size(); ++i)
            {
                auto l = i == 1000 ? bad : left[i], r = right[i];
                auto cleanLeft = i == 1000 ? 0.0 : left[i], cleanRight = right[i];
                engine.processStereoSample (l, r);
                silenced.processStereoSample (cleanLeft, cleanRight);

                if (i != 1000)
                {
                    ASSERT_EQ (l, cleanLeft) << bad << ", feedback " << g << ", at " << i;
                }

                ASSERT_EQ (r, cleanRight) << bad << ", feedback " << g << ", at " << i;
            }
        }
    }
}
