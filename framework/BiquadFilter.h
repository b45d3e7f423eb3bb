#pragma once

#include <juce_dsp/juce_dsp.h>

/** One second-order IIR section, computed exactly as
    juce::dsp::IIR::Filter<double> computes a second-order one: transposed
    direct form II, the same products summed in the same order, so that it
    gives the same output bit for bit. Unlike JUCE's filter it is inlined,
    holds its five coefficients by value and checks no filter order per
    sample. Allocates nothing. */
class BiquadFilter
{
public:
    /** Takes the coefficients of a second-order juce::dsp::IIR::Coefficients
        (b0, b1, b2, a1, a2, normalised by a0); the state is kept. */
    void setCoefficients (const juce::dsp::IIR::Coefficients<double>& coefficients) noexcept
    {
        jassert (coefficients.getFilterOrder() == 2);
        const auto* raw = coefficients.getRawCoefficients();
        b0 = raw[0];
        b1 = raw[1];
        b2 = raw[2];
        a1 = raw[3];
        a2 = raw[4];
    }

    /** Clears the state, as after silence. */
    void reset() noexcept
    {
        state1 = 0.0;
        state2 = 0.0;
    }

    double processSample (double sample) noexcept
    {
        const auto output = (b0 * sample) + state1;
        state1 = (b1 * sample) - (a1 * output) + state2;
        state2 = (b2 * sample) - (a2 * output);
        return output;
    }

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0; // a pass-through until coefficients are set
    double state1 = 0.0, state2 = 0.0;
};
