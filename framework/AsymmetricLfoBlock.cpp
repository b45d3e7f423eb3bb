#include "AsymmetricLfoBlock.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace
{
    constexpr double twoPi = AsymmetricLfo::twoPi;
    constexpr double twoOverPi = 0.6366197723675814;

    // Pi / 2 in two parts: the first has 33 significant bits, so a small whole
    // number of quarter turns times it is exact and the reduced angle keeps
    // every bit; the second is the rest, to 53 bits more.
    constexpr double halfPiHigh = 0x1.921fb544p+0;
    constexpr double halfPiLow = 0x1.0b4611a626331p-34;

    // Added to a double below 2^51 in magnitude, it leaves the nearest whole
    // number in the lowest bits of the sum; subtracted again, it gives that
    // number as a double.
    constexpr double roundingShift = 6755399441055744.0; // 1.5 * 2^52

    constexpr double inverseFactorial (int n)
    {
        double value = 1.0;

        for (int k = 2; k <= n; ++k)
            value /= k;

        return value;
    }

    /** c[0] + c[1] z + ... + c[7] z^7, in pairs (Estrin's scheme), so that the
        chain of dependent operations is short. */
    inline double polynomial (const std::array<double, 8>& c, double z) noexcept
    {
        const auto z2 = z * z;
        const auto z4 = z2 * z2;
        const auto low = (c[0] + c[1] * z) + z2 * (c[2] + c[3] * z);
        const auto high = (c[4] + c[5] * z) + z2 * (c[6] + c[7] * z);
        return low + z4 * high;
    }

    // The Taylor series of sin (r) = r + r z S (z) up to r^17 and of
    // cos (r) = 1 - z / 2 + z^2 C (z) up to r^18, z = r^2. For |r| <= pi / 4
    // the first term left out is below 1e-19.
    constexpr std::array<double, 8> sineSeries { -inverseFactorial (3), inverseFactorial (5), -inverseFactorial (7), inverseFactorial (9),
                                                 -inverseFactorial (11), inverseFactorial (13), -inverseFactorial (15), inverseFactorial (17) };
    constexpr std::array<double, 8> cosineSeries { inverseFactorial (4), -inverseFactorial (6), inverseFactorial (8), -inverseFactorial (10),
                                                   inverseFactorial (12), -inverseFactorial (14), inverseFactorial (16), -inverseFactorial (18) };

    /** sin (x + quarterTurns * pi / 2) for |x| up to a few cycles, without a
        branch, so that a loop over it vectorises. x is brought to the nearest
        quarter turn, r in [-pi/4, pi/4] beside it, and the quadrant picks
        sin (r) or cos (r) and the sign. */
    inline double sineQuarterTurnsAhead (double x, std::uint64_t quarterTurns) noexcept
    {
        const auto shifted = x * twoOverPi + roundingShift;
        const auto turns = shifted - roundingShift;
        const auto r = (x - turns * halfPiHigh) - turns * halfPiLow;
        const auto quadrant = std::bit_cast<std::uint64_t> (shifted) + quarterTurns; // in the lowest two bits

        const auto z = r * r;
        const auto sine = r + r * z * polynomial (sineSeries, z);
        const auto cosine = (1.0 - 0.5 * z) + z * z * polynomial (cosineSeries, z);

        // Selected and negated on the bits, as a comparison would keep the
        // compiler from evaluating several samples at once.
        const auto oddQuadrant = std::uint64_t (0) - (quadrant & 1); // all ones in the odd quadrants
        const auto chosen = (std::bit_cast<std::uint64_t> (cosine) & oddQuadrant) | (std::bit_cast<std::uint64_t> (sine) & ~oddQuadrant);
        return std::bit_cast<double> (chosen ^ ((quadrant & 2) << 62));
    }

    constexpr double pi = 3.141592653589793;

    // Each pass is a loop of its own over plain arrays, so that the compiler
    // evaluates two samples per instruction and the processor overlaps the
    // polynomials of neighbouring samples.

    void cosines (const double* angles, double* values, int length) noexcept
    {
        for (int i = 0; i < length; ++i)
            values[i] = sineQuarterTurnsAhead (angles[i], 1);
    }

    /** sin (theta + bend cos (theta)) from theta and its cosine. */
    void bentSines (const double* angles, const double* angleCosines, double bend, double* values, int length) noexcept
    {
        for (int i = 0; i < length; ++i)
            values[i] = sineQuarterTurnsAhead (angles[i] + bend * angleCosines[i], 0);
    }

    /** triangleValue's triangle at each angle. */
    void triangles (const double* angles, double asymmetry, double* values, int length) noexcept
    {
        const auto rising = juce::jlimit (0.01, 0.99, asymmetry);

        for (int i = 0; i < length; ++i)
        {
            // Below the peak's position the rising line is under +1 and the
            // falling one above it, and the other way round beyond: the
            // smaller of the two is the triangle, without a branch.
            const auto position = angles[i] / twoPi;
            const auto risingValue = 2.0 * (position / rising) - 1.0;
            const auto fallingValue = 1.0 - 2.0 * (position - rising) / (1.0 - rising);
            values[i] = std::min (risingValue, fallingValue);
        }
    }
}

void AsymmetricLfoBlock::advance (AsymmetricLfo& lfo, Waveform waveform, int length) noexcept
{
    stepPhases (lfo, length);

    if (waveform == Waveform::bentSine)
    {
        cosines (phases.data(), phaseCosines.data(), length);
        bentSines (phases.data(), phaseCosines.data(), lfo.asymmetry - 0.5, atZero.data(), length);
    }
    else
    {
        triangles (phases.data(), lfo.asymmetry, atZero.data(), length);
    }
}

void AsymmetricLfoBlock::advance (AsymmetricLfo& lfo, Waveform waveform, int length, double offset) noexcept
{
    jassert (offset >= 0.0 && offset < AsymmetricLfo::twoPi);

    stepPhases (lfo, length);

    // A phase in [0, 2 pi) plus an offset in [0, 2 pi) needs at most one wrap.
    for (int i = 0; i < length; ++i)
    {
        auto theta = phases[(size_t) i] + offset;

        if (theta >= AsymmetricLfo::twoPi)
            theta -= AsymmetricLfo::twoPi;

        offsetAngles[(size_t) i] = theta;
    }

    if (waveform == Waveform::bentSine)
    {
        const auto bend = lfo.asymmetry - 0.5;
        cosines (phases.data(), phaseCosines.data(), length);
        bentSines (phases.data(), phaseCosines.data(), bend, atZero.data(), length);

        // Half a cycle apart the cosine is the negated one, within the rounding
        // of the wrapped angle.
        if (offset == pi)
        {
            bentSines (offsetAngles.data(), phaseCosines.data(), -bend, atOffset.data(), length);
        }
        else
        {
            cosines (offsetAngles.data(), phaseCosines.data(), length);
            bentSines (offsetAngles.data(), phaseCosines.data(), bend, atOffset.data(), length);
        }
    }
    else
    {
        triangles (phases.data(), lfo.asymmetry, atZero.data(), length);
        triangles (offsetAngles.data(), lfo.asymmetry, atOffset.data(), length);
    }
}

void AsymmetricLfoBlock::stepPhases (AsymmetricLfo& lfo, int length) noexcept
{
    jassert (length > 0 && length <= maximumLength);

    auto phase = lfo.phase;

    for (int i = 0; i < length; ++i)
    {
        phase += lfo.increment;

        if (phase >= AsymmetricLfo::twoPi)
            phase -= AsymmetricLfo::twoPi;

        phases[(size_t) i] = phase;
    }

    lfo.phase = phase;
}
