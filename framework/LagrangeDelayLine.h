#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <emmintrin.h>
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
    of reads is computed ahead, two reads at a time, in one pass over plain
    arrays (computeReads), before the reads and writes that need it.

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
        std::array<double, maximumRunLength> nearest {};  // how far back the newest of the four points lies, whole samples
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
        // Two reads at a time in SSE2, which every x86-64 processor has: the
        // comparisons a plain loop needs would keep the compiler from
        // vectorising it while floating-point exceptions are honoured.
        const auto longest = _mm_set1_pd ((double) (historyLength - 1));
        int i = 0;

        for (; i + 2 <= count; i += 2)
            storeReads (weightsFor (_mm_loadu_pd (delays + i), longest), reads, i, [] (double* to, __m128d two) { _mm_storeu_pd (to, two); });

        if (i < count)
            storeReads (weightsFor (_mm_load_sd (delays + i), longest), reads, i, [] (double* to, __m128d one) { _mm_store_sd (to, one); });
    }

    /** The read i of the last computeReads. */
    double popSample (const Reads& reads, int i) noexcept
    {
        const auto index = (size_t) i;
        const auto nearest = (int) reads.nearest[index];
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
    struct Weights
    {
        __m128d nearest, fraction, weight1, weight2, weight3, weight4;
    };

    /** JUCE's read position and weights for two delays. */
    static Weights weightsFor (__m128d asked, __m128d longest) noexcept
    {
        const auto one = _mm_set1_pd (1.0);
        const auto negate = _mm_set1_pd (-0.0);

        // Limited as JUCE limits it; the maximum comes first, as it takes a
        // NaN to 0.
        const auto delay = _mm_min_pd (_mm_max_pd (asked, _mm_setzero_pd()), longest);

        // Truncation is the floor JUCE takes, the delay not being negative.
        const auto whole = _mm_cvtepi32_pd (_mm_cvttpd_epi32 (delay));

        // Read from one sample nearer where there is one, so that the delay
        // falls between the second and the third point.
        const auto nearer = _mm_and_pd (_mm_cmpge_pd (delay, one), one);
        const auto fraction = _mm_add_pd (_mm_sub_pd (delay, whole), nearer);

        const auto d1 = _mm_sub_pd (fraction, one);
        const auto d2 = _mm_sub_pd (fraction, _mm_set1_pd (2.0));
        const auto d3 = _mm_sub_pd (fraction, _mm_set1_pd (3.0));
        const auto minusD1 = _mm_xor_pd (d1, negate);
        const auto six = _mm_set1_pd (6.0);
        const auto half = _mm_set1_pd (0.5);

        return { _mm_sub_pd (whole, nearer),
                 fraction,
                 _mm_div_pd (_mm_mul_pd (_mm_mul_pd (minusD1, d2), d3), six),
                 _mm_mul_pd (_mm_mul_pd (d2, d3), half),
                 _mm_mul_pd (_mm_mul_pd (minusD1, d3), half),
                 _mm_div_pd (_mm_mul_pd (d1, d2), six) };
    }

    template <typename Store>
    static void storeReads (const Weights& w, Reads& reads, int i, Store store) noexcept
    {
        const auto index = (size_t) i;
        store (reads.nearest.data() + index, w.nearest);
        store (reads.fraction.data() + index, w.fraction);
        store (reads.weight1.data() + index, w.weight1);
        store (reads.weight2.data() + index, w.weight2);
        store (reads.weight3.data() + index, w.weight3);
        store (reads.weight4.data() + index, w.weight4);
    }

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
