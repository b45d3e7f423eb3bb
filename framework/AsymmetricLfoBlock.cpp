#include "AsymmetricLfoBlock.h"

#include "VectorMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
    constexpr double twoPi = AsymmetricLfo::twoPi;
    constexpr double halfCycle = 3.141592653589793;

    // Each pass is a loop of its own over plain arrays, and the sines and
    // cosines are VectorMath's coarse ones, several samples at once: 3.5
    // units in the last place of a sweep's value move a delay or a cutoff
    // by far less than anyone can hear.

    /** sin (theta + bend cos (theta)) of each angle theta; scratch holds
        the cosines. A bend of 0 reads the plain sine, as sineValue does. */
    void bentSines (const double* angles, double bend, double* values, double* scratch, int length) noexcept
    {
        if (bend == 0.0)
        {
            VectorMath::coarseSin (angles, values, length);
            return;
        }

        VectorMath::coarseCos (angles, scratch, length);

        for (int i = 0; i < length; ++i)
            values[i] = angles[i] + bend * scratch[i];

        VectorMath::coarseSin (values, values, length);
    }

    /** The same, and half a cycle later, where the cosine is negated and
        so is the sine: -sin (theta - bend cos (theta)), from the same
        cosines. */
    void bentSinesHalfACycleApart (const double* angles, double bend, double* values, double* laterValues, double* scratch,
                                   int length) noexcept
    {
        if (bend == 0.0)
        {
            VectorMath::coarseSin (angles, values, length);

            for (int i = 0; i < length; ++i)
                laterValues[i] = -values[i];

            return;
        }

        VectorMath::coarseCos (angles, scratch, length);

        for (int i = 0; i < length; ++i)
        {
            values[i] = angles[i] + bend * scratch[i];
            laterValues[i] = angles[i] - bend * scratch[i];
        }

        VectorMath::coarseSin (values, values, length);
        VectorMath::coarseSin (laterValues, laterValues, length);

        for (int i = 0; i < length; ++i)
            laterValues[i] = -laterValues[i];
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
        bentSines (phases.data(), lfo.asymmetry - 0.5, atZero.data(), scratch.data(), length);
    else
        triangles (phases.data(), lfo.asymmetry, atZero.data(), length);
}

void AsymmetricLfoBlock::advance (AsymmetricLfo& lfo, Waveform waveform, int length, double offset) noexcept
{
    jassert (offset >= 0.0 && offset < AsymmetricLfo::twoPi);

    stepPhases (lfo, length);
    const auto bend = lfo.asymmetry - 0.5;

    // Half a cycle apart, the values follow from the cosines at the phase
    // (within the rounding of the wrapped angle, which sineValue would see).
    if (waveform == Waveform::bentSine && offset == halfCycle)
    {
        bentSinesHalfACycleApart (phases.data(), bend, atZero.data(), atOffset.data(), scratch.data(), length);
        return;
    }

    wrapOffsetAngles (offset, length);

    if (waveform == Waveform::triangle)
    {
        triangles (phases.data(), lfo.asymmetry, atZero.data(), length);
        triangles (offsetAngles.data(), lfo.asymmetry, atOffset.data(), length);
        return;
    }

    if (bend == 0.0)
    {
        VectorMath::coarseSin (phases.data(), atZero.data(), length);
        VectorMath::coarseSin (offsetAngles.data(), atOffset.data(), length);
        return;
    }

    // The cosine at the offset angle turned from the sine and cosine at the
    // phase, cos (x + a) = cos x cos a - sin x sin a: one sine and cosine
    // together instead of two cosines, off by a few units in the last place,
    // as a cosine of the rounded offset angle would be.
    VectorMath::coarseSinCos (phases.data(), atOffset.data(), scratch.data(), length);
    const auto offsetSine = std::sin (offset);
    const auto offsetCosine = std::cos (offset);

    for (int i = 0; i < length; ++i)
    {
        const auto index = (size_t) i;
        const auto sine = atOffset[index];
        const auto cosine = scratch[index];
        atZero[index] = phases[index] + bend * cosine;
        atOffset[index] = offsetAngles[index] + bend * (cosine * offsetCosine - sine * offsetSine);
    }

    VectorMath::coarseSin (atZero.data(), atZero.data(), length);
    VectorMath::coarseSin (atOffset.data(), atOffset.data(), length);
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
