#pragma once

#include <cmath>
#include <juce_dsp/juce_dsp.h>

namespace corvessa
{
    /** One band of the resonator: the settings, coefficients and state of a
        topology-preserving state-variable band-pass, the coefficients computed
        as juce::dsp::StateVariableTPTFilter<double> computes them. They are
        plain members, so that ResonatorBank can run its three bands through
        JUCE's equations as the lanes of one vector. Allocates nothing. */
    struct BandPassFilter
    {
        /** Takes the sample rate, clears the state and recomputes the coefficients. */
        void prepare (double newSampleRate) noexcept
        {
            sampleRate = newSampleRate;
            reset();
            update();
        }

        void setCutoffFrequency (double frequency) noexcept
        {
            cutoffFrequency = frequency;
            update();
        }

        void setResonance (double newResonance) noexcept
        {
            resonance = newResonance;
            update();
        }

        double getCutoffFrequency() const noexcept { return cutoffFrequency; }
        double getResonance() const noexcept { return resonance; }

        /** The one response it has, in the terms of JUCE's filter. */
        static constexpr juce::dsp::StateVariableTPTFilterType getType() noexcept { return juce::dsp::StateVariableTPTFilterType::bandpass; }

        /** Clears the state, as after silence. */
        void reset() noexcept
        {
            state1 = 0.0;
            state2 = 0.0;
        }

        // The coefficients, from the cutoff, the resonance and the sample rate
        // (all zero until prepared).
        double g = 0.0;  // the prewarped gain, tan (pi cutoff / sample rate)
        double r2 = 0.0; // one over the resonance
        double h = 0.0;  // 1 / (1 + r2 g + g^2)

        // The two integrators.
        double state1 = 0.0;
        double state2 = 0.0;

    private:
        void update() noexcept
        {
            g = std::tan (juce::MathConstants<double>::pi * cutoffFrequency / sampleRate);
            r2 = 1.0 / resonance;
            h = 1.0 / (1.0 + r2 * g + g * g);
        }

        double sampleRate = 48000.0;
        double cutoffFrequency = 1000.0;
        double resonance = 1.0 / std::sqrt (2.0);
    };
} // namespace corvessa
