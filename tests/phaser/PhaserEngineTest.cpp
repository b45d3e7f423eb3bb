/*
 * Drives the phaser engine directly, without a processor, and compares its sweep, mix, spread,
 * cutoff limits and recovery with formulas written out here. The fixture prepares the engine and
 * gives it a full set of settings, which most tests replace through configure() before processing
 * sample by sample. Much is checked on the engine's own state after a sample: each call to
 * processStereoSample moves the sweep on, sets the cutoffs of the active stages and leaves the
 * unmixed chain outputs in lastOutputs.
 */
#include "PhaserEngine.h"
#include "support/EngineDriving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace sylvaran;
using namespace EngineDriving;

namespace
{
    constexpr double pi = 3.141592653589793;

    // The sweep written out: exponential from the bottom to the top of the
    // colour's range, the top raised by a depth that grows with the colour.
    double expectedSweep (double colour, double lfoValue)
    {
        // At colour 0 the ends are 300 and 2500 Hz and the top is 300 * (2500 / 300)^0.4 = 700.57
        // Hz. At colour 1 they are 80 and 6000 Hz with the top at 3896.2 Hz. An LFO value of 0
        // lands on the geometric mean, about 458 Hz at colour 0.
        const auto low = 300.0 - 220.0 * colour;
        const auto high = 2500.0 + 3500.0 * colour;
        const auto top = low * std::pow (high / low, 0.4 + 0.5 * colour);
        return low * std::pow (top / low, (lfoValue + 1.0) * 0.5);
    }

    double expectedLfo (double theta, double asymmetry)
    {
        theta = std::fmod (theta, 2.0 * pi);
        // Asymmetry 0.5 removes the cosine term and leaves a plain sine. At 0.66 the curve is
        // bent, so at theta 0 it gives sin (0.16), about 0.159, and not 0.
        return std::sin (theta + (asymmetry - 0.5) * std::cos (theta));
    }

    struct PreparedEngine : testing::Test
    {
        PhaserEngine engine;

        void prepare (double sampleRate)
        {
            engine.prepare ({ sampleRate, 8192, 2 });
        }

        void SetUp() override
        {
            prepare (48000.0);
            configure (0.6, 0.66, 8, 1.5, 2, true, 1.0);
        }

        // Asymmetry is stored twice, in the engine and in its LFO, and both have to agree. The
        // spread row must be 0, 1 or 2. Nothing here resets the sweep or the filter states; that
        // is left to prepare().
        void configure (double colour, double asymmetry, int stages, double rate, int spreadRow, bool stereo, double wet)
        {
            engine.colour = colour;
            engine.asymmetry = asymmetry;
            engine.lfo.asymmetry = asymmetry;
            engine.setActiveStages (stages);
            engine.setRate (rate);
            engine.stageMultipliers = PhaserEngine::spreadRows[(size_t) spreadRow];
            engine.stereo = stereo;
            engine.wet = wet;
        }
    };
}

TEST (PhaserEngineSweep, RunsExponentiallyBetweenTheColoursEnds)
{
    struct Case
    {
        double colour, lfoValue;
    };

    const Case cases[] = { { 0.0, -1.0 }, { 0.0, 1.0 }, { 0.0, 0.0 }, { 1.0, -1.0 }, { 1.0, 1.0 },
                           { 0.35, -0.4 }, { 0.8, 0.9 } };

    // A new engine serves each case without being prepared: lfoToCutoff is asked for a cutoff from
    // the colour alone, with no sample rate involved.
    for (const auto& c : cases)
    {
        PhaserEngine engine;
        engine.colour = c.colour;
        EXPECT_NEAR (engine.lfoToCutoff (c.lfoValue), expectedSweep (c.colour, c.lfoValue), 1e-9)
            << "colour " << c.colour << ", lfo " << c.lfoValue;
    }

    // Fixed numbers as well, so that a mistake shared by the engine and expectedSweep would still
    // show. The first two rely on a new engine having colour 0.
    PhaserEngine engine;
    EXPECT_NEAR (engine.lfoToCutoff (-1.0), 300.0, 1e-9);
    EXPECT_NEAR (engine.lfoToCutoff (1.0), 700.57, 0.01);
    engine.colour = 1.0;
    EXPECT_NEAR (engine.lfoToCutoff (-1.0), 80.0, 1e-9);
    EXPECT_NEAR (engine.lfoToCutoff (1.0), 3896.2, 0.1);
}

TEST_F (PreparedEngine, WetZeroGivesTheInputExactly)
{
    configure (0.9, 0.7, 8, 3.0, 2, true, 0.0);
    expectInputPassesExactly (engine);
}

TEST_F (PreparedEngine, WetMixesTheInputWithHalfInputHalfChainOutput)
{
    for (const auto wet : { 1.0, 0.3 })
    {
        configure (0.5, 0.55, 6, 0.7, 1, true, wet);
        const auto left = noise (2400, 3);
        const auto right = noise (2400, 4);

        // The chain outputs must be read right after each call, as the next sample replaces them.
        // With wet 0.3, an input of 1 and a chain output of 0 the mix is 0.3 * 0.5 + 0.7 = 0.85.
        for (size_t i = 0; i < left.size(); ++i)
        {
            auto l = left[i], r = right[i];
            engine.processStereoSample (l, r);
            const auto leftChain = engine.lastOutputs[0];
            const auto rightChain = engine.lastOutputs[1];
            ASSERT_NEAR (l, wet * 0.5 * (left[i] + leftChain) + (1.0 - wet) * left[i], 1e-15) << wet << " at " << i;
            ASSERT_NEAR (r, wet * 0.5 * (right[i] + rightChain) + (1.0 - wet) * right[i], 1e-15) << wet << " at " << i;
        }

        EXPECT_NE (engine.lastOutputs[0], left.back()); // the chain really filters
    }
}

TEST_F (PreparedEngine, StereoOffWithoutSpreadGivesEqualChannelsForEqualInput)
{
    const auto maximumDifference = [this] (int spreadRow)
    {
        // Preparing again makes both runs start from the same state, so the spread row is the only
        // thing that differs between them.
        prepare (48000.0);
        configure (0.7, 0.6, 8, 2.0, spreadRow, false, 1.0);
        double largest = 0.0;

        for (const auto sample : noise (4800, 5))
        {
            auto l = sample, r = sample;
            engine.processStereoSample (l, r);
            largest = std::max (largest, std::abs (l - r));
        }

        return largest;
    };

    // Without spread both chains do the same arithmetic on the same numbers, so the difference has
    // to be exactly zero and not merely small.
    EXPECT_EQ (maximumDifference (0), 0.0);

    // Spread detunes the chains in opposite directions. With an even stage
    // count both chains hold the same set of cutoffs in another order, so
    // only the sweep's time variance tells them apart.
    EXPECT_GT (maximumDifference (2), 0.0);
    // Relies on the last call having left the engine on row 2 with its phase where the final
    // sample put it. Stage 1 has the multiplier 2.0, which the first chain multiplies by and the
    // second divides by.
    const auto sweep = engine.lfoToCutoff (engine.lfo.sineValue (0.0));
    EXPECT_DOUBLE_EQ (engine.stages[0][1].cutoffFrequency, 2.0 * sweep);
    EXPECT_DOUBLE_EQ (engine.stages[1][1].cutoffFrequency, 0.5 * sweep);
}

TEST_F (PreparedEngine, SetsEveryActiveStageFromTheSweepAndTheSpread)
{
    configure (0.3, 0.66, 6, 1.25, 1, true, 1.0);
    // Index 6 is the first stage beyond the six in use. Its cutoff is noted before processing, to
    // show that inactive stages are left alone.
    const auto inactiveCutoff = engine.stages[0][6].cutoffFrequency;
    const auto increment = 1.25 * 2.0 * pi / 48000.0;
    double left = 0.1, right = -0.2;

    // Frames count from 1 because the engine moves the phase on before it uses it, so the first
    // sample already sees one increment. The outputs are fed back in as inputs, which does no harm
    // as only the cutoffs are checked.
    for (int frame = 1; frame <= 3000; ++frame)
    {
        engine.processStereoSample (left, right);

        if (frame % 500 != 0)
            continue;

        const auto phase = frame * increment;
        const auto sweepLeft = expectedSweep (0.3, expectedLfo (phase, 0.66));
        const auto sweepRight = expectedSweep (0.3, expectedLfo (phase + pi / 2.0, 0.66)); // a quarter cycle ahead

        for (size_t i = 0; i < 6; ++i)
        {
            // Row 1 alternates 0.75 and 1.33. For a sweep at 1000 Hz on both sides, stage 0 stands
            // at 750 Hz on the left and about 1333 Hz on the right.
            const auto multiplier = i % 2 == 0 ? 0.75 : 1.33;
            EXPECT_NEAR (engine.stages[0][i].cutoffFrequency, sweepLeft * multiplier, 1e-6) << frame << ", stage " << i;
            EXPECT_NEAR (engine.stages[1][i].cutoffFrequency, sweepRight / multiplier, 1e-6) << frame << ", stage " << i;
        }

        EXPECT_EQ (engine.stages[0][6].cutoffFrequency, inactiveCutoff);
    }
}

TEST_F (PreparedEngine, HoldsTheCutoffsBelowTheLimitAtLowSampleRates)
{
    prepare (8000.0);
    // All eight stages are active, so no cutoff left over from an earlier setting gets into the
    // extremes. At 10 Hz and 8000 samples a second the cycle takes exactly 800 frames.
    configure (1.0, 0.5, 8, 10.0, 2, true, 1.0);
    double highest = 0.0, lowest = std::numeric_limits<double>::max();

    for (int frame = 0; frame < 800; ++frame) // one LFO cycle
    {
        double left = 0.0, right = 0.0;
        engine.processStereoSample (left, right);

        for (const auto& row : engine.stages)
        {
            for (const auto& stage : row)
            {
                highest = std::max (highest, stage.cutoffFrequency);
                lowest = std::min (lowest, stage.cutoffFrequency);
            }
        }
    }

    EXPECT_EQ (highest, 0.49 * 8000.0); // 3920 Hz: twice the sweep's top would be beyond it
    // The sweep's bottom at colour 1 is 80 Hz, and the smallest factor of 0.5 brings it to about
    // 40 Hz, still above this bound.
    EXPECT_GE (lowest, 20.0);
}

TEST_F (PreparedEngine, RecoversFromNonFiniteInputAtTheNextSample)
{
    for (const auto bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity() })
    {
        prepare (48000.0);
        configure (0.8, 0.66, 8, 1.5, 2, true, 0.7);
        // Copied after preparing and configuring, so both engines start out equal and differ only
        // through the one bad sample.
        PhaserEngine clean = engine;
        const auto left = noise (3000, 6);
        const auto right = noise (3000, 7);

        for (size_t i = 0; i < left.size(); ++i)
        {
            auto l = i == 1000 ? bad : left[i], r = right[i];
            auto cleanLeft = left[i], cleanRight = right[i];
            engine.processStereoSample (l, r);
            clean.processStereoSample (cleanLeft, cleanRight);

            // The left output of the bad sample itself is not judged, since at wet 0.7 the dry
            // share passes the bad input on. From the next sample on a NaN would fail the
            // comparison, as it is never less than or equal to 10.
            if (i != 1000)
            {
                ASSERT_LE (std::abs (l), 10.0) << bad << " at " << i; // finite, and not blown up
            }

            ASSERT_EQ (r, cleanRight) << "the right chain never saw the bad sample, at " << i;
        }
    }
}
