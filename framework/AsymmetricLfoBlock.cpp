#include "AsymmetricLfoBlock.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
    constexpr double twoPi = AsymmetricLfo::twoPi;
    constexpr double twoOverPi = 0.6366197723675814;
    constexpr double halfCycle = 3.141592653589793;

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

    /** c[0] + c[1] z + c[2] z^2 + ..., in pairs (Estrin's scheme), so that
        the chain of dependent operations is short. */
    template <size_t numCoefficients>
    inline double polynomial (const std::array<double, numCoefficients>& c, double z) noexcept
    {
        static_assert (numCoefficients == 6 || numCoefficients == 8);
        const auto z2 = z * z;
        const auto z4 = z2 * z2;
        const auto low = (c[0] + c[1] * z) + z2 * (c[2] + c[3] * z);

        if constexpr (numCoefficients == 6)
            return low + z4 * (c[4] + c[5] * z);
        else
            return low + z4 * ((c[4] + c[5] * z) + z2 * (c[6] + c[7] * z));
    }

    // Taylor series of sin (r) = r + r z S (z) and cos (r) = 1 - z / 2 + z^2 C (z),
    // z = r^2. Up to r^17 and r^18 for the reduced angle (|r| <= pi / 4), up to
    // r^13 and r^14 for the bend (|r| <= 0.5, an asymmetry in [0, 1]): either way
    // the first term left out is below 1e-16 and the sum's rounding dominates.
    constexpr std::array<double, 8> sineSeries { -inverseFactorial (3), inverseFactorial (5), -inverseFactorial (7), inverseFactorial (9),
                                                 -inverseFactorial (11), inverseFactorial (13), -inverseFactorial (15), inverseFactorial (17) };
    constexpr std::array<double, 8> cosineSeries { inverseFactorial (4), -inverseFactorial (6), inverseFactorial (8), -inverseFactorial (10),
                                                   inverseFactorial (12), -inverseFactorial (14), inverseFactorial (16), -inverseFactorial (18) };
    constexpr std::array<double, 6> shortSineSeries { -inverseFactorial (3), inverseFactorial (5), -inverseFactorial (7),
                                                      inverseFactorial (9), -inverseFactorial (11), inverseFactorial (13) };
    constexpr std::array<double, 6> shortCosineSeries { inverseFactorial (4), -inverseFactorial (6), inverseFactorial (8),
                                                        -inverseFactorial (10), inverseFactorial (12), -inverseFactorial (14) };

    template <size_t numCoefficients>
    inline double seriesSine (double r, const std::array<double, numCoefficients>& series) noexcept
    {
        const auto z = r * r;
        return r + r * z * polynomial (series, z);
    }

    template <size_t numCoefficients>
    inline double seriesCosine (double r, const std::array<double, numCoefficients>& series) noexcept
    {
        const auto z = r * r;
        return (1.0 - 0.5 * z) + z * z * polynomial (series, z);
    }

    /** One of two values, or its negation, chosen by the two lowest bits of
        the quadrant: (quadrant & 1) picks the second, (quadrant & 2) negates.
        Done on the bits, as a comparison would keep the compiler from
        evaluating several samples at once. */
    inline double pickByQuadrant (double even, double odd, std::uint64_t quadrant) noexcept
    {
        const auto oddMask = std::uint64_t (0) - (quadrant & 1); // all ones in the odd quadrants
        const auto chosen = (std::bit_cast<std::uint64_t> (odd) & oddMask) | (std::bit_cast<std::uint64_t> (even) & ~oddMask);
        return std::bit_cast<double> (chosen ^ ((quadrant & 2) << 62));
    }

    // Each pass is a loop of its own over plain arrays, so that the compiler
    // evaluates two samples per instruction and the processor overlaps the
    // polynomials of neighbouring samples.

    /** sin and cos of angles of up to a few cycles: each angle is brought to
        the nearest quarter turn, r in [-pi/4, pi/4] beside it, and the
        quadrant picks sin (r) or cos (r) and the sign. */
    void sinesAndCosines (const double* angles, double* sines, double* cosines, int length) noexcept
    {
        for (int i = 0; i < length; ++i)
        {
            const auto x = angles[i];
            const auto shifted = x * twoOverPi + roundingShift;
            const auto turns = shifted - roundingShift;
            const auto r = (x - turns * halfPiHigh) - turns * halfPiLow;
            const auto quadrant = std::bit_cast<std::uint64_t> (shifted); // the turns, in the lowest two bits

            const auto sine = seriesSine (r, sineSeries);
            const auto cosine = seriesCosine (r, cosineSeries);
            sines[i] = pickByQuadrant (sine, cosine, quadrant);
            cosines[i] = pickByQuadrant (sine, cosine, quadrant + 1); // cos (x) = sin (x + pi / 2)
        }
    }

    /** The sine of theta + delta, delta = bend cos (theta), from sin (theta)
        and cos (theta): sin (theta) cos (delta) + cos (theta) sin (delta),
        the small angle's sine and cosine by the short series. */
    void bentSines (const double* sines, const double* cosines, double bend, double* values, int length) noexcept
    {
        for (int i = 0; i < length; ++i)
        {
            const auto delta = bend * cosines[i];
            values[i] = sines[i] * seriesCosine (delta, shortCosineSeries) + cosines[i] * seriesSine (delta, shortSineSeries);
        }
    }

    /** The same, and half a cycle later, where sin (theta) and cos (theta)
        are both negated and so is delta: cos (theta) sin (delta) -
        sin (theta) cos (delta). */
    void bentSinesHalfACycleApart (const double* sines, const double* cosines, double bend, double* values, double* laterValues, int length) noexcept
    {
        for (int i = 0; i < length; ++i)
        {
            const auto delta = bend * cosines[i];
            const auto sineTerm = sines[i] * seriesCosine (delta, shortCosineSeries);
            const auto cosineTerm = cosines[i] * seriesSine (delta, shortSineSeries);
            values[i] = sineTerm + cosineTerm;
            laterValues[i] = cosineTerm - sineTerm;
        }
    }

    /** sin and cos of each angle plus a fixed offset, from those of the
        angle: sin (x + a) = sin x cos a + cos x sin a, cos (x + a) = cos x cos a
        - sin x sin a. */
    void rotatedSinesAndCosines (const double* sines, const double* cosines, double offset,
                                 double* rotatedSines, double* rotatedCosines, int length) noexcept
    {
        const auto offsetSine = std::sin (offset);
        const auto offsetCosine = std::cos (offset);

        for (int i = 0; i < length; ++i)
        {
            rotatedSines[i] = sines[i] * offsetCosine + cosines[i] * offsetSine;
            rotatedCosines[i] = cosines[i] * offsetCosine - sines[i] * offsetSine;
        }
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
        sinesAndCosines (phases.data(), sines.data(), cosines.data(), length);
        bentSines (sines.data(), cosines.data(), lfo.asymmetry - 0.5, atZero.data(), length);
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

    if (waveform == Waveform::triangle)
    {
        wrapOffsetAngles (offset, length);
        triangles (phases.data(), lfo.asymmetry, atZero.data(), length);
        triangles (offsetAngles.data(), lfo.asymmetry, atOffset.data(), length);
        return;
    }

    const auto bend = lfo.asymmetry - 0.5;
    sinesAndCosines (phases.data(), sines.data(), cosines.data(), length);

    // Half a cycle apart, the sine and cosine follow from those at the phase
    // (within the rounding of the wrapped angle, which the library's sine of
    // it would see).
    if (offset == halfCycle)
    {
        bentSinesHalfACycleApart (sines.data(), cosines.data(), bend, atZero.data(), atOffset.data(), length);
        return;
    }

    // Any other offset turns the sine and cosine at the phase by it: far
    // cheaper than reducing the offset angles and summing the series again,
    // and as close, for the same reason.
    bentSines (sines.data(), cosines.data(), bend, atZero.data(), length);
    rotatedSinesAndCosines (sines.data(), cosines.data(), offset, offsetSines.data(), offsetCosines.data(), length);
    bentSines (offsetSines.data(), offsetCosines.data(), bend, atOffset.data(), length);
}

void AsymmetricLfoBlock::advanceSides (AsymmetricLfo& lfo, Waveform waveform, int length, bool stereo, double rightOffset) noexcept
{
    rightReadsOffset = stereo;

    if (stereo)
        advance (lfo, waveform, length, rightOffset);
    else
        advance (lfo, waveform, length);
}

void AsymmetricLfoBlock::wrapOffsetAngles (double offset, int length) noexcept
{
    // A phase in [0, 2 pi) plus an offset in [0, 2 pi) needs at most one wrap.
    for (int i = 0; i < length; ++i)
    {
        auto theta = phases[(size_t) i] + offset;

        if (theta >= AsymmetricLfo::twoPi)
            theta -= AsymmetricLfo::twoPi;

        offsetAngles[(size_t) i] = theta;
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
