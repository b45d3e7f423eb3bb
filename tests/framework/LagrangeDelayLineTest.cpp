/*
 * Runs LagrangeDelayLine in step with JUCE's line on the same input and delays and compares every
 * read. The line is used in runs: computeReads takes the delays of a whole run before any of its
 * samples are pushed, then popSample is called by index once per sample, alongside one pushSample.
 * Further tests compare reads at delays below zero or not a number with reads at zero, and check
 * that resetting and resizing leave silence behind.
 */
#include "LagrangeDelayLine.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>
#include <limits>
#include <random>

// The delay and the flanger and chorus read their lines as JUCE's
// Lagrange-interpolated DelayLine reads them; their sound depends on it bit
// for bit, at the ends of the history too: a pop before the push at a delay
// below 2 finds the oldest sample where JUCE's circular buffer keeps it, and
// a read at the longest delay reaches round to the newest.
namespace
{
    using JuceLine = juce::dsp::DelayLine<double, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;

    // One delay movement to compare. The delay depends only on the absolute sample number, so the
    // same case can be cut into runs of different lengths without changing what is asked for.
    struct LineCase
    {
        const char* name;
        int maximumDelay;
        bool pushFirst;
        std::function<double (int)> delayAt; // the delay asked for at sample n
    };

    /** The first sample at which the two lines' reads differ, or -1. */
    int firstDifference (const LineCase& c, int length, int runLength)
    {
        JuceLine juceLine;
        juceLine.setMaximumDelayInSamples (c.maximumDelay);
        juceLine.prepare ({ 48000.0, 512, 1 });

        LagrangeDelayLine line;
        line.setMaximumDelayInSamples (c.maximumDelay);
        LagrangeDelayLine::Reads reads;

        // The fixed seed gives every case and run length the same input, so a reported sample
        // number can be reproduced.
        std::mt19937 generator (11);
        std::uniform_real_distribution<double> uniform (-1.0, 1.0);
        // Holds one run, so runLength must not exceed maximumRunLength.
        std::array<double, LagrangeDelayLine::maximumRunLength> delays {};

        for (int start = 0; start < length; start += runLength)
        {
            // The last run may be shorter: 4000 samples in runs of 7 make 571 full runs and one of
            // 3.
            const auto count = std::min (runLength, length - start);

            for (int i = 0; i < count; ++i)
                delays[(size_t) i] = c.delayAt (start + i);

            // Computed before the run's first push, so read i has to allow for the samples pushed
            // between this call and its own pop.
            line.computeReads (delays.data(), count, reads);

            for (int i = 0; i < count; ++i)
            {
                const auto input = uniform (generator);
                double expected, actual;

                if (c.pushFirst)
                {
                    juceLine.pushSample (0, input);
                    line.pushSample (input);
                    expected = juceLine.popSample (0, delays[(size_t) i]);
                    actual = line.popSample (reads, i);
                }
                else
                {
                    // JUCE's popSample also moves its read position on, so it must be called
                    // exactly once per push, in this branch as in the other.
                    expected = juceLine.popSample (0, delays[(size_t) i]);
                    actual = line.popSample (reads, i);
                    juceLine.pushSample (0, input);
                    line.pushSample (input);
                }

                // Bit for bit, signed zeros aside.
                if (! (actual == expected))
                    return start + i;
            }
        }

        // Not reached if a read is not a number: such a value equals nothing, so the comparison
        // above reports it as a difference.
        return -1;
    }

    std::vector<LineCase> lineCases()
    {
        const auto swept = [] (double low, double high, double period)
        {
            // A raised cosine that starts at low and reaches high after half a period: swept (0.0,
            // 2.0, 777.0) gives 0 at sample 0, 1 near sample 194 and 2 near sample 388.
            return [=] (int n) { return low + (high - low) * 0.5 * (1.0 - std::cos (6.283185307179586 * n / period)); };
        };
        const auto fixed = [] (double delay) { return [=] (int) { return delay; }; };

        std::vector<LineCase> cases;

        for (const auto pushFirst : { true, false })
        {
            cases.push_back ({ "swept 0 to 2", 96000, pushFirst, swept (0.0, 2.0, 777.0) });
            cases.push_back ({ "swept 1 to 3", 96000, pushFirst, swept (1.0, 3.0, 901.0) });
            cases.push_back ({ "swept 38 to 135", 96000, pushFirst, swept (38.4, 134.4, 48000.0 / 3.3) });
            cases.push_back ({ "swept over the whole history", 300, pushFirst, swept (0.0, 300.0, 1234.5) });
            // Asks for up to 320 samples from a line set to 300, so both lines must limit the
            // delay alike.
            cases.push_back ({ "swept past the longest", 300, pushFirst, swept (0.0, 320.0, 999.0) });
            cases.push_back ({ "the longest delay", 300, pushFirst, fixed (300.0) });
            cases.push_back ({ "just below the longest", 300, pushFirst, fixed (299.75) });
            cases.push_back ({ "two below the longest", 300, pushFirst, fixed (298.5) });
            cases.push_back ({ "a whole delay", 300, pushFirst, fixed (17.0) });
            cases.push_back ({ "1", 300, pushFirst, fixed (1.0) });
            cases.push_back ({ "between 1 and 2", 300, pushFirst, fixed (1.375) });
            cases.push_back ({ "between 0 and 1", 300, pushFirst, fixed (0.625) });
            cases.push_back ({ "0", 300, pushFirst, fixed (0.0) });
            cases.push_back ({ "the shortest history", 0, pushFirst, swept (0.0, 3.0, 50.0) });
            cases.push_back ({ "a history of 5", 4, pushFirst, swept (0.0, 5.0, 61.0) });
        }

        return cases;
    }
}

TEST (LagrangeDelayLine, ReadsWhatJucesLagrangeLineReadsBitForBit)
{
    for (const auto& c : lineCases())
    {
        for (const auto runLength : { 1, 7, LagrangeDelayLine::maximumRunLength })
        {
            // Long enough that the history wraps round several times.
            const auto length = std::max (4000, 3 * c.maximumDelay + 500);
            // For a maximum of 300 the length is 4000 samples, about 13 times round; for 96000 it
            // is 288500, about three times round.
            EXPECT_EQ (firstDifference (c, length, runLength), -1)
                << c.name << (c.pushFirst ? ", push first" : ", pop first") << ", runs of " << runLength;
        }
    }
}

TEST (LagrangeDelayLine, ANegativeOrNotANumberDelayReadsAtZero)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    // Mixes the odd delay with an ordinary one, so a bad delay that upset the line's later reads
    // would show up in the samples after it as well.
    const auto everyThird = [] (int n, double delay) { return n % 3 == 0 ? delay : 5.5; };

    for (const auto outside : { std::numeric_limits<double>::quiet_NaN(), -3.5, -infinity })
    {
        LagrangeDelayLine line, reference;
        line.setMaximumDelayInSamples (300);
        reference.setMaximumDelayInSamples (300);
        LagrangeDelayLine::Reads reads, referenceReads;
        std::array<double, 1> delay {}, referenceDelay {};

        for (int n = 0; n < 1000; ++n)
        {
            delay[0] = everyThird (n, outside);
            referenceDelay[0] = everyThird (n, 0.0);
            line.computeReads (delay.data(), 1, reads);
            reference.computeReads (referenceDelay.data(), 1, referenceReads);

            const auto input = std::sin (0.1 * n);
            line.pushSample (input);
            reference.pushSample (input);

            // Exact equality also fails if a read comes out as not a number, since that would not
            // equal even itself.
            ASSERT_EQ (line.popSample (reads, 0), reference.popSample (referenceReads, 0)) << "delay " << outside << ", sample " << n;
        }
    }
}

TEST (LagrangeDelayLine, ResetAndResizingEmptyTheLine)
{
    LagrangeDelayLine line;
    line.setMaximumDelayInSamples (100);
    EXPECT_EQ (line.getMaximumDelayInSamples(), 100);

    LagrangeDelayLine::Reads reads;
    const std::array<double, 3> delays { 10.0, 50.5, 99.0 };
    const auto fillWithOnes = [&]
    {
        // 150 pushes are more than the longest delay of 100, so ones fill the history and anything
        // left over after emptying would be read as non-zero.
        for (int n = 0; n < 150; ++n)
        {
            line.computeReads (delays.data(), 1, reads);
            line.popSample (reads, 0);
            line.pushSample (1.0);
        }
    };

    // The second way sets the size the line already has, so emptying must not depend on the size
    // changing.
    for (const auto& empty : { std::function<void()> ([&] { line.reset(); }),
                              std::function<void()> ([&] { line.setMaximumDelayInSamples (100); }) })
    {
        fillWithOnes();
        empty();
        line.computeReads (delays.data(), 3, reads);

        for (int i = 0; i < 3; ++i)
        {
            // The ones pushed in this loop stay out of reach: at most two have gone in when the
            // last delay, 99, is read.
            EXPECT_EQ (line.popSample (reads, i), 0.0) << "delay " << delays[(size_t) i];
            line.pushSample (1.0);
        }
    }

    // As JUCE's, a history of at least four samples.
    line.setMaximumDelayInSamples (0);
    // The maximum reported is one less than the four samples held.
    EXPECT_EQ (line.getMaximumDelayInSamples(), 3);
}
