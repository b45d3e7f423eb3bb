#pragma once

#include "AsymmetricLfo.h"

#include <utility>

/** The LFO of a two-sided effect in its per-sample form, for the agreement
    tests: stepped once a sample frame and read through sineValue or
    triangleValue, the left side at offset 0 and, in stereo, the right side at
    its own offset (in mono it takes the left's value). */
struct PerSampleSidesLfo
{
    explicit PerSampleSidesLfo (double rightSideOffset) : rightOffset (rightSideOffset) {}

    /** The waveform and the LFO's settings as the processor gave its engine. */
    void takeSettings (bool sineWave, bool stereoSides, const AsymmetricLfo& engineLfo)
    {
        sine = sineWave;
        stereo = stereoSides;
        lfo.asymmetry = engineLfo.asymmetry;
        lfo.increment = engineLfo.increment;
    }

    /** One step; the left and the right side's values after it. */
    std::pair<double, double> step()
    {
        constexpr double twoPi = 6.283185307179586;
        lfo.phase += lfo.increment;

        if (lfo.phase >= twoPi)
            lfo.phase -= twoPi;

        const auto read = [this] (double offset) { return sine ? lfo.sineValue (offset) : lfo.triangleValue (offset); };
        const auto left = read (0.0);
        return { left, stereo ? read (rightOffset) : left };
    }

    AsymmetricLfo lfo;
    double rightOffset;
    bool sine = true, stereo = true;
};
