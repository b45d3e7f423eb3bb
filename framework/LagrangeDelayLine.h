#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

/** One channel of delay, read with third-order Lagrange interpolation exactly
    as juce::dsp::DelayLine<double, Lagrange3rd> reads it: the same history of
    maximumDelay + 1 samples (at least 4), the same read position after the
    delay is set (one sample nearer whenever the delay allows, so that the four
    points straddle it), the same weights, summed in the same order. Delays
    beyond maximumDelay are limited to it as there; a negative or NaN delay
    reads at 0 (JUCE's line keeps its last delay for a negative one, which
    none of our effects asks for).

    Unlike JUCE's line it is inlined, its buffer is a power of two long and
    indexed with a mask instead of a modulo, and the interpolation of a run
    of reads is computed ahead in one pass over plain arrays (computeReads),
    which the compiler vectorises, before the reads and writes that need it.

    Each sample, push once and pop once, in either order (the order decides
    whether a read at the shortest delay sees the sample just pushed, as in
    JUCE's line). setMaximumDelayInSamples allocates: call it in prepare only;
    the rest allocates nothing. */
class LagrangeDelayLine
{
public:
    /** The longest run computeReads handles. */
    static constexpr int maximumRunLength = 64;

    /** The interpolation of a run of reads: where each starts and its weights. */
    struct Reads
    {
        std::array<int, maximumRunLength> nearest {};     // the sample nearest the write position that is read, in samples back
        std::array<double, maximumRunLength> fraction {}; // the delay beyond it, in [0, 2)
        std::array<double, maximumRunLength> weight1 {};  // the four Lagrange weights, nearest point first
        std::array<double, maximumRunLength> weight2 {};
        std::array<double, maximumRunLength> weight3 {};
        std::array<double, maximumRunLength> weight4 {};
    };

    /** Sizes the line for delays up to maximumDelay samples and clears it. Allocates. */
    void setMaximumDelayInSamples (int maximumDelay)
    {
        historyLength = std::max (4, maximumDelay + 1);
        buffer.assign (std::bit_ceil ((size_t) historyLength), 0.0);
        mask = buffer.size() - 1;
        reset();
    }

    /** The longest delay a read reaches, in samples. */
    int getMaximumDelayInSamples() const noexcept { return historyLength - 1; }

    /** Empties the line: every read then finds silence until samples are pushed. */
    void reset() noexcept
    {
        std::fill (buffer.begin(), buffer.end(), 0.0);
        pushed = 0;
        popped = 0;
    }

    /** Writes the next sample. */
    void pushSample (double sample) noexcept
    {
        buffer[pushed & mask] = sample;
        ++pushed;
    }

    /** The interpolation of count (1..maximumRunLength) reads at delays[i]
        samples into reads, for the popSample calls that follow. Reads and
        writes nothing else. */
    void computeReads (const double* delays, int count, Reads& reads) const noexcept
    {
        const auto longest = (double) (historyLength - 1);

        for (int i = 0; i < count; ++i)
        {
            // Limited as JUCE limits it; "not at least 0" takes a NaN to 0 too.
            const auto delay = delays[i] >= 0.0 ? std::min (delays[i], longest) : 0.0;

            // The delay is not negative: truncation is the floor JUCE takes,
            // and unlike it, vectorises.
            auto whole = (int) delay;
            auto fraction = delay - (double) whole;

            // Read from one sample nearer where there is one, so that the
            // delay falls between the second and the third point.
            const auto nearer = whole >= 1;
            fraction = nearer ? fraction + 1.0 : fraction;
            whole = nearer ? whole - 1 : whole;

            const auto d1 = fraction - 1.0;
            const auto d2 = fraction - 2.0;
            const auto d3 = fraction - 3.0;

            reads.nearest[(size_t) i] = whole;
            reads.fraction[(size_t) i] = fraction;
            reads.weight1[(size_t) i] = -d1 * d2 * d3 / 6.0;
            reads.weight2[(size_t) i] = d2 * d3 * 0.5;
            reads.weight3[(size_t) i] = -d1 * d3 * 0.5;
            reads.weight4[(size_t) i] = d1 * d2 / 6.0;
        }
    }

    /** The read i of the last computeReads. */
    double popSample (const Reads& reads, int i) noexcept
    {
        const auto index = (size_t) i;
        const auto nearest = reads.nearest[index];
        const auto ahead = (int) (pushed - popped); // 1 when this sample was pushed first, else 0
        const auto newest = popped - (size_t) nearest;
        ++popped;

        double v1, v2, v3, v4;

        // All four points within the history, none of them at its ends:
        // the ordinary case whatever the delay, short of the extremes.
        if (nearest >= 1 - ahead && nearest + 3 <= historyLength - ahead) [[likely]]
        {
            v1 = buffer[newest & mask];
            v2 = buffer[(newest - 1) & mask];
            v3 = buffer[(newest - 2) & mask];
            v4 = buffer[(newest - 3) & mask];
        }
        else
        {
            v1 = pointAtHistoryEnd (newest, nearest, ahead);
            v2 = pointAtHistoryEnd (newest - 1, nearest + 1, ahead);
            v3 = pointAtHistoryEnd (newest - 2, nearest + 2, ahead);
            v4 = pointAtHistoryEnd (newest - 3, nearest + 3, ahead);
        }

        return v1 * reads.weight1[index]
             + reads.fraction[index] * (v2 * reads.weight2[index] + v3 * reads.weight3[index] + v4 * reads.weight4[index]);
    }

private:
    /** A point samplesBack behind the read position, at the ends of the
        history, where JUCE's circular buffer of historyLength samples finds
        the sample historyLength older (the one a pop before the push finds
        at 0 back) or newer (the one beyond the end) in its place. */
    double pointAtHistoryEnd (size_t position, int samplesBack, int ahead) const noexcept
    {
        if (samplesBack < 1 - ahead)
            position -= (size_t) historyLength;
        else if (samplesBack > historyLength - ahead)
            position += (size_t) historyLength;

        return buffer[position & mask];
    }

    std::vector<double> buffer = std::vector<double> (4, 0.0); // sample n at n & mask
    size_t mask = 3;
    int historyLength = 4; // JUCE's buffer length: the longest delay plus one
    size_t pushed = 0;     // samples pushed since the last reset
    size_t popped = 0;     // samples popped since the last reset
};
