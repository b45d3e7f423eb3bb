#pragma once

#include <cmath>
#include <juce_dsp/juce_dsp.h>

/** A low-frequency sine that can be bent: at an asymmetry of 0.5 it is a plain
    sine; away from 0.5 it keeps its peak and trough but spends more of each
    cycle on one side of zero than on the other.

    A plain structure: the effect that owns it prepares it with the sample
    rate, sets the frequency and the asymmetry, and advances the phase itself,
    once per sample (phase += increment, minus 2 pi once when it reaches 2 pi). */
struct AsymmetricLfo
{
    /** Takes the sample rate and restarts at phase 0. The increment stays
        as it was until the next setFrequency. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        processSetup = spec;
        phase = 0.0;
    }

    /** Sets the frequency (Hz) and the increment it gives at the prepared
        sample rate; the phase is left where it is, so the sweep does not jump. */
    void setFrequency (double hz) noexcept
    {
        frequency = hz;
        increment = twoPi * hz / processSetup.sampleRate;
    }

    /** The bent sine, in [-1, 1], at the current phase plus offset (radians).
        Any finite offset is wrapped into one cycle first. Reads only. */
    double sineValue (double offset) const noexcept;

    /** The current phase plus offset (radians), wrapped into one cycle
        [0, 2 pi): the angle sineValue bends. Reads only. */
    double wrappedAngle (double offset) const noexcept
    {
        auto theta = offset + phase;

        if (! (std::abs (theta) < stepwiseWrapLimit)) [[unlikely]]
            theta = std::fmod (theta, twoPi); // NaN for an infinite angle: the loops below then end at once

        while (theta >= twoPi)
            theta -= twoPi;

        while (theta < 0.0)
            theta += twoPi;

        return theta;
    }

    /** A triangle, in [-1, 1], at the current phase plus offset (radians):
        rising from -1 to +1 over the fraction of the cycle the asymmetry
        gives (limited to 0.01..0.99), falling back over the rest. Reads only. */
    double triangleValue (double offset) const noexcept;

    juce::dsp::ProcessSpec processSetup { 48000.0, 0, 0 }; // only the sample rate is used
    double frequency = 1.0;                                   // Hz
    double phase = 0.0;                                       // radians, in [0, 2 pi)
    double increment = 0.0;                                   // radians per sample: 2 pi frequency / sample rate
    double asymmetry = 0.5;                                   // 0.5 gives a plain sine

    static constexpr double twoPi = 6.283185307179586;

    // Beyond this many cycles, stepping down one cycle at a time would take
    // long (or forever, once 2 pi is below the angle's resolution): reduce
    // with one exact remainder first. Angles below it keep the step-wise
    // result bit for bit.
    static constexpr double stepwiseWrapLimit = 64.0 * twoPi;
};
