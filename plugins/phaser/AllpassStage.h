#pragma once

/** One first-order allpass stage in the topology-preserving transform form
    (the equations of juce::dsp::FirstOrderTPTFilter of type allpass), kept as
    plain data so that a chain of them inlines into one loop.

    The cutoff and G are those of the last sample processed; G is
    t / (1 + t) with t = tan (pi cutoff / sample rate). */
struct AllpassStage
{
    /** The allpass step: v = G (x - s), y = v + s, s becomes y + v, and the
        result is 2 y - x. */
    static double process (double coefficient, double& state, double input) noexcept
    {
        const auto v = coefficient * (input - state);
        const auto y = v + state;
        state = y + v;
        return 2.0 * y - input;
    }

    /** G for a cutoff, from its tangent. */
    static double coefficientFromTangent (double t) noexcept { return t / (1.0 + t); }

    double cutoffFrequency = 1000.0; // Hz
    double coefficient = 0.0;        // G
    double state = 0.0;              // s
};
