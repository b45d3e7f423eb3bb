/*
 * Checks the chorus engine on its own, one stereo frame at a time, without the processor around
 * it. Most tests set the engine up through the PreparedEngine fixture and compare its output with
 * ReferenceChorus, with exact values worked out by hand, or with a second engine that got
 * undisturbed input. The engine keeps delay lines, filters and an LFO phase between frames, so a
 * test that starts a new run prepares the engine first and then writes the settings.
 */
#include "AllocationCounter.h"
#include "ChorusEngine.h"
#include "ReferenceChorus.h"
#include "support/EngineDriving.h"

#include <gtest/gtest.h>
#include <limits>

using namespace mirelune;
using namespace EngineDriving;

namespace
{
    constexpr double pi = 3.141592653589793;
    constexpr double twoPi = 6.283185307179586;

    /** The settings as the processor's per-block update writes them. */
    void configure (ChorusEngine& engine, const ReferenceChorus::Settings& s)
    {
        // sineMode is a number in the engine, where 1 selects the sine; the triangle is written as
        // 0.
        engine.sineMode = s.sine ? 1 : 0;
        engine.stereo = s.stereo;
        engine.depth = s.depth;
        engine.wet = s.wet;
        engine.lfo.asymmetry = s.asymmetry;
        // The LFO's increment depends on the sample rate, and prepare leaves the old increment
        // standing, so this must run after prepare whenever the rate changes.
        engine.lfo.setFrequency (s.rate);
    }

    // Gives each test a fresh engine at 48 kHz with working settings. The tests override what they
    // need, and those that loop over cases call prepare again to start from silence and phase 0.
    struct PreparedEngine : testing::Test
    {
        ChorusEngine engine;

        void prepare (double sampleRate)
        {
            engine.prepare ({ sampleRate, 8192, 2 });
        }

        void SetUp() override
        {
            prepare (48000.0);
            // The order of the values is sine, stereo, rate in Hz, depth, wet, asymmetry.
            configure ({ false, true, 1.3, 0.8, 0.6, 0.7 });
        }

        // This member hides the free function of the same name, so the body and any test that
        // configures another engine must write ::configure.
        void configure (const ReferenceChorus::Settings& s)
        {
            ::configure (engine, s);
        }
    };
}

TEST (ChorusEngineSweep, RunsFromFiveToFivePlusFourTimesDepthMilliseconds)
{
    struct Case
    {
        double sampleRate, depth, lfoValue, expectedSamples;
    };

    // The delay in milliseconds is 5 + 4 * depth * (lfo + 1) / 2. Depth 0.5 with the LFO at 0
    // gives 6 ms, which is 288 samples at 48 kHz. Depth 1 with the LFO at 1 gives 9 ms, which is
    // 432 samples at 48 kHz and 396.9 at 44.1 kHz, so fractions of a sample must survive.
    for (const auto& c : { Case { 48000.0, 0.0, 1.0, 240.0 },
                           Case { 48000.0, 0.0, -1.0, 240.0 },
                           Case { 48000.0, 1.0, -1.0, 240.0 },
                           Case { 48000.0, 1.0, 1.0, 432.0 },
                           Case { 48000.0, 0.5, 0.0, 288.0 },
                           Case { 44100.0, 1.0, 1.0, 396.9 },
                           Case { 96000.0, 0.25, 0.5, 96.0 * (5.0 + 4.0 * 0.25 * 0.75) } })
    {
        ChorusEngine engine;
        engine.prepare ({ c.sampleRate, 512, 2 });
        engine.depth = c.depth;
        EXPECT_NEAR (engine.delayInSamples (c.lfoValue), c.expectedSamples, 1e-9)
            << c.sampleRate << " Hz, depth " << c.depth << ", lfo " << c.lfoValue;
    }
}

TEST (ChorusEngineSetup, PreparesLinesOfTheFixedMaximumAndRestartsTheLfo)
{
    ChorusEngine engine;
    // The maximum already holds before prepare is called, and the loop at the end checks that
    // prepare does not change it.
    EXPECT_EQ (engine.delayLines[0].getMaximumDelayInSamples(), ChorusEngine::maximumDelaySamples);

    // Values that no setup would leave behind, so that the checks below can tell what prepare
    // resets from what it keeps.
    engine.lfo.phase = 2.0;
    engine.lfo.increment = 0.01;
    engine.lfo.frequency = 3.0;
    engine.prepare ({ 96000.0, 8192, 2 });

    EXPECT_EQ (engine.lfo.phase, 0.0);
    EXPECT_EQ (engine.lfo.processSetup.sampleRate, 96000.0);
    EXPECT_EQ (engine.lfo.increment, 0.01); // the next block sets rate and increment
    EXPECT_EQ (engine.lfo.frequency, 3.0);

    for (const auto& line : engine.delayLines)
        EXPECT_EQ (line.getMaximumDelayInSamples(), ChorusEngine::maximumDelaySamples); // JUCE keeps one sample of storage beyond it
}

TEST_F (PreparedEngine, FollowsTheEquationsSampleBySample)
{
    const ReferenceChorus::Settings cases[] = {
        { false, true, 1.3, 0.8, 0.6, 0.7 },
        { false, false, 4.0, 1.0, 1.0, 0.5 },
        { true, true, 2.5, 1.0, 0.5, 0.8 },
        { true, true, 0.7, 0.35, 0.9, 0.5 },
        { true, false, 9.0, 0.6, 0.3, 0.45 },
    };

    for (const auto& settings : cases)
    {
        for (const auto sampleRate : { 48000.0, 44100.0 })
        {
            // The engine is reused for all ten runs while the reference is new each time, so
            // agreement from the first sample also needs prepare to clear the lines, the filters
            // and the phase.
            prepare (sampleRate);
            configure (settings);
            ReferenceChorus reference (sampleRate);
            reference.settings = settings;

            const auto left = noise (6000, 11);
            const auto right = noise (6000, 12);

            for (size_t i = 0; i < left.size(); ++i)
            {
                // Both process calls overwrite their arguments, so each gets its own copy of the
                // input.
                auto l = left[i], r = right[i];
                auto expectedL = left[i], expectedR = right[i];
                engine.processStereoSample (l, r);
                reference.process (expectedL, expectedR);
                ASSERT_NEAR (l, expectedL, 1e-9) << "sine " << settings.sine << " stereo " << settings.stereo << " at " << i;
                ASSERT_NEAR (r, expectedR, 1e-9) << "sine " << settings.sine << " stereo " << settings.stereo << " at " << i;
            }
        }
    }
}

TEST_F (PreparedEngine, WetZeroGivesTheInputExactly)
{
    for (const auto sine : { false, true })
    {
        // Rate and depth are high, so the swept line is busy and only the wet share of 0 can keep
        // it out of the output.
        configure ({ sine, true, 8.0, 1.0, 0.0, 0.8 });
        expectInputPassesExactly (engine);
    }
}

TEST_F (PreparedEngine, DepthZeroDelaysAnImpulseByFiveMillisecondsOnBothSides)
{
    // Depth 0 multiplies the LFO away, so both sides stay at 5 ms although stereo is on. Wet 1
    // removes the dry impulse, which would otherwise show at sample 0.
    configure ({ true, true, 3.0, 0.0, 1.0, 0.6 });
    ReferenceChorus reference (48000.0);
    reference.settings = { true, true, 3.0, 0.0, 1.0, 0.6 };

    for (int i = 0; i < 400; ++i)
    {
        auto l = i == 0 ? 1.0 : 0.0, r = l;
        auto expectedL = l, expectedR = r;
        engine.processStereoSample (l, r);
        reference.process (expectedL, expectedR);

        if (i < 240)
        {
            ASSERT_EQ (l, 0.0) << i; // nothing before the delay's 240 samples
            ASSERT_EQ (r, 0.0) << i;
        }

        ASSERT_NEAR (l, expectedL, 1e-12) << i;
        ASSERT_NEAR (r, l, 1e-15) << i;
    }
}

TEST_F (PreparedEngine, StereoSymmetricTriangleHasTheRightDelayLongestWhereTheLeftIsShortest)
{
    // Asymmetry 0.5 makes the triangle rise and fall in equal times, so its peak lies exactly half
    // a cycle after its lowest point. The right side is read at that distance, pi, from the left.
    configure ({ false, true, 1.0, 1.0, 1.0, 0.5 });
    engine.lfo.phase = 0.0;

    const auto left = engine.delayInSamples (engine.lfo.triangleValue (0.0));
    const auto right = engine.delayInSamples (engine.lfo.triangleValue (pi));
    // The triangle is -1 at phase 0, giving 5 ms, and 1 at pi, giving 9 ms.
    EXPECT_NEAR (left, 240.0, 1e-9);
    EXPECT_NEAR (right, 432.0, 1e-9);
}

TEST_F (PreparedEngine, StereoOffGivesEqualSidesForEqualInput)
{
    for (const auto sine : { false, true })
    {
        prepare (48000.0);
        configure ({ sine, false, 2.0, 1.0, 0.7, 0.75 });

        for (const auto sample : noise (4800, 5))
        {
            auto l = sample, r = sample;
            engine.processStereoSample (l, r);
            // Exact equality is right here: with one LFO value for both sides, the same arithmetic
            // runs on the same numbers.
            ASSERT_EQ (l, r);
        }
    }
}

TEST_F (PreparedEngine, TheFirstSampleAfterPrepareIsAtOneIncrement)
{
    configure ({ true, true, 5.0, 1.0, 0.5, 0.6 });
    auto l = 0.1, r = 0.2;
    engine.processStereoSample (l, r);
    // The phase starts at 0 and moves once per frame, not once per side: 5 * 2 pi / 48000 is about
    // 0.000654 radians.
    EXPECT_DOUBLE_EQ (engine.lfo.phase, 5.0 * twoPi / 48000.0);
}

//==============================================================================
namespace
{
    struct BadSample
    {
        const char* name;
        double value;
    };

    const BadSample badSamples[] = {
        { "NaN", std::numeric_limits<double>::quiet_NaN() },
        { "+inf", std::numeric_limits<double>::infinity() },
        { "-inf", -std::numeric_limits<double>::infinity() },
    };

    // The longest delay at 48 kHz (9 ms) and the interpolation's samples beyond it.
    constexpr int samplesUntilTheLinesAreClean = 432 + 3;
}

TEST_F (PreparedEngine, RecoversFromBadInputOnceItHasLeftTheLines)
{
    for (const auto& bad : badSamples)
    {
        for (const auto sine : { false, true })
        {
            const ReferenceChorus::Settings settings { sine, true, 6.0, 1.0, 0.7, 0.8 };
            // The second engine gets the same settings and the same number of frames, so its LFO
            // stays in step and later differences can come only from the bad samples.
            ChorusEngine clean;
            clean.prepare ({ 48000.0, 8192, 2 });
            prepare (48000.0);

            configure (settings);
            ::configure (clean, settings);

            const auto input = noise (12000, 21);
            // Samples 3000 to 3004 are bad. Checking resumes at 3004 + 435 = 3439; the output in
            // between may be anything.
            constexpr int badAt = 3000, badLength = 5;
            double largestLateDifference = 0.0;

            for (int i = 0; i < (int) input.size(); ++i)
            {
                const auto isBad = i >= badAt && i < badAt + badLength;
                auto l = isBad ? bad.value : input[(size_t) i], r = l;
                auto cleanL = input[(size_t) i], cleanR = cleanL;

                // Built just before the call and read just after it, so neither the other engine
                // nor the test's own work is counted.
                const AllocationCounter counter;
                engine.processStereoSample (l, r);
                ASSERT_EQ (counter.allocations(), 0u);
                clean.processStereoSample (cleanL, cleanR);

                if (i < badAt)
                {
                    ASSERT_EQ (l, cleanL) << i; // finite results untouched
                    ASSERT_EQ (r, cleanR) << i;
                }
                else if (i >= badAt + badLength - 1 + samplesUntilTheLinesAreClean)
                {
                    // A recursive filter that has taken in a NaN keeps it in its state for good,
                    // so finite output here shows that the filters were restarted and not merely
                    // that the lines ran empty.
                    ASSERT_TRUE (std::isfinite (l) && std::isfinite (r)) << bad.name << " sine " << sine << " at " << i;
                    ASSERT_LT (std::abs (l), 4.0) << i;
                    ASSERT_LT (std::abs (r), 4.0) << i;

                    // A restarted filter needs time to settle, so closeness to the undisturbed
                    // engine is asked for only after sample 5000.
                    if (i > badAt + 2000)
                        largestLateDifference = std::max ({ largestLateDifference, std::abs (l - cleanL), std::abs (r - cleanR) });
                }
            }

            // The lines hold the same signal again, and the filters forget their restart.
            EXPECT_LT (largestLateDifference, 1e-9) << bad.name << " sine " << sine;
        }
    }
}
