#include "AsymmetricLfoBlock.h"

#include <gtest/gtest.h>

namespace
{
    constexpr double twoPi = 6.283185307179586;
    constexpr double pi = 3.141592653589793;

    struct RunCase
    {
        AsymmetricLfoBlock::Waveform waveform;
        double asymmetry, offset, increment;
    };

    /** The largest difference between a run and the LFO stepped and read once
        per sample, over many runs of every length; the phases must match bit
        for bit. */
    double largestDifferenceFromPerSampleReads (const RunCase& c)
    {
        AsymmetricLfo run, perSample;
        run.asymmetry = perSample.asymmetry = c.asymmetry;
        run.increment = perSample.increment = c.increment;
        run.phase = perSample.phase = 6.2; // the first run wraps at once

        AsymmetricLfoBlock block;
        const auto sine = c.waveform == AsymmetricLfoBlock::Waveform::bentSine;
        const auto read = [&] (double offset) { return sine ? perSample.sineValue (offset) : perSample.triangleValue (offset); };
        double largest = 0.0;

        for (int repeat = 0; repeat < 40; ++repeat)
        {
            for (int length = 1; length <= AsymmetricLfoBlock::maximumLength; ++length)
            {
                block.advance (run, c.waveform, length, c.offset);

                for (int i = 0; i < length; ++i)
                {
                    perSample.phase += perSample.increment;

                    if (perSample.phase >= twoPi)
                        perSample.phase -= twoPi;

                    largest = std::max ({ largest, std::abs (block.atZero[(size_t) i] - read (0.0)),
                                          std::abs (block.atOffset[(size_t) i] - read (c.offset)) });
                }

                EXPECT_EQ (run.phase, perSample.phase);
            }
        }

        return largest;
    }
}

TEST (AsymmetricLfoBlock, GivesThePerSampleWaveformsOverRunsOfEveryLength)
{
    using W = AsymmetricLfoBlock::Waveform;
    std::vector<RunCase> cases;

    // Every bend the framework's users give, both ends of [0, 1], the offsets
    // of the phaser, the flanger and the chorus, slow and fast sweeps.
    for (const auto waveform : { W::bentSine, W::triangle })
        for (const auto asymmetry : { 0.0, 0.3, 0.45, 0.5, 0.66, 0.8, 0.85, 1.0 })
            for (const auto offset : { 0.0, pi / 4.0, pi / 2.0, pi, 5.5 })
                for (const auto increment : { twoPi * 0.01 / 44100.0, twoPi * 10.0 / 48000.0, 0.37 })
                    cases.push_back ({ waveform, asymmetry, offset, increment });

    for (const auto& c : cases)
    {
        // A few units in the last place of the angle: sineValue rounds phase
        // plus offset (up to 8.9e-16 for a sum near 4 pi) and the bent angle
        // (up to 4.4e-16 near 2 pi) to doubles before the library's sine, and
        // the bend's slope reaches 1.5; the run reads the exact angles.
        const auto tolerance = c.waveform == W::bentSine ? 3e-15 : 0.0;
        EXPECT_LE (largestDifferenceFromPerSampleReads (c), tolerance)
            << (c.waveform == W::bentSine ? "sine" : "triangle") << ", asymmetry " << c.asymmetry
            << ", offset " << c.offset << ", increment " << c.increment;
    }
}

TEST (AsymmetricLfoBlock, WithoutAnOffsetReadsOneSide)
{
    AsymmetricLfo lfo;
    lfo.asymmetry = 0.7;
    lfo.increment = 0.01;

    AsymmetricLfoBlock block;
    block.advance (lfo, AsymmetricLfoBlock::Waveform::bentSine, 16);

    AsymmetricLfo reference = lfo;
    reference.phase = 0.0;

    for (int i = 0; i < 16; ++i)
    {
        reference.phase += reference.increment;
        EXPECT_NEAR (block.atZero[(size_t) i], reference.sineValue (0.0), 1e-15) << i;
    }

    EXPECT_DOUBLE_EQ (lfo.phase, 0.16);
}

TEST (AsymmetricLfoBlock, TwoSidesReadTheOffsetInStereoAndTheLeftValuesInMono)
{
    AsymmetricLfo lfo, reference;
    lfo.asymmetry = reference.asymmetry = 0.3;
    lfo.increment = reference.increment = 0.05;
    lfo.phase = reference.phase = 6.2; // the first run wraps at once

    // The same block switched back and forth: the right side follows the latest call.
    AsymmetricLfoBlock block;
    std::array<double, AsymmetricLfoBlock::maximumLength> left {}, right {};
    const auto mapping = [] (double value) { return 2.0 * value + 1.0; };

    // Within a few units in the last place of the per-sample reads, as over the runs above.

    for (const auto stereo : { true, false, true })
    {
        block.advanceSides (lfo, AsymmetricLfoBlock::Waveform::bentSine, 20, stereo, pi / 2.0);
        block.mapSides (20, mapping, left, right);

        for (int i = 0; i < 20; ++i)
        {
            reference.phase += reference.increment;

            if (reference.phase >= twoPi)
                reference.phase -= twoPi;

            const auto expectedLeft = reference.sineValue (0.0);
            const auto expectedRight = stereo ? reference.sineValue (pi / 2.0) : expectedLeft;
            EXPECT_NEAR (block.rightSide()[(size_t) i], expectedRight, 3e-15) << "stereo " << stereo << ", " << i;
            EXPECT_NEAR (left[(size_t) i], 2.0 * expectedLeft + 1.0, 1e-14) << "stereo " << stereo << ", " << i;
            EXPECT_NEAR (right[(size_t) i], 2.0 * expectedRight + 1.0, 1e-14) << "stereo " << stereo << ", " << i;
        }
    }

    EXPECT_DOUBLE_EQ (lfo.phase, reference.phase);
}
