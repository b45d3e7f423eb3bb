#include "ChorusEngine.h"

#include <cmath>

namespace mirelune
{
    ChorusEngine::ChorusEngine()
    {
        prepare (spec);
    }

    void ChorusEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
    {
        spec = newSpec;
        lfo.processSetup = spec;
        lfo.phase = 0.0;

        const auto coefficients = juce::dsp::IIR::Coefficients<double>::makeLowPass (spec.sampleRate, lowPassCutoff, lowPassQ);
        const juce::dsp::ProcessSpec oneChannel { spec.sampleRate, spec.maximumBlockSize, 1 };

        for (size_t side = 0; side < 2; ++side)
        {
            delayLines[side].setMaximumDelayInSamples (maximumDelaySamples);
            delayLines[side].prepare (oneChannel);
            delayLines[side].reset();

            lowPassFilters[side].reset();
            lowPassFilters[side].coefficients = new juce::dsp::IIR::Coefficients<double> (*coefficients);
            lowPassFilters[side].reset();
        }
    }

    double ChorusEngine::delayInSamples (double lfoValue) const noexcept
    {
        auto t = lfoValue * 0.5 + 0.5;
        t = t * 4.0;
        t = t * depth;
        t = t + 5.0;
        return t * (spec.sampleRate / 1000.0);
    }

    void ChorusEngine::processStereoSample (double& left, double& right) noexcept
    {
        lfo.phase += lfo.increment;

        if (lfo.phase >= twoPi)
            lfo.phase -= twoPi;

        double lfoLeft, lfoRight;

        if (sineMode == 1)
        {
            lfoLeft = lfo.sineValue (0.0);
            lfoRight = stereo ? lfo.sineValue (pi) : lfoLeft;
        }
        else
        {
            lfoLeft = lfo.triangleValue (0.0);
            lfoRight = stereo ? lfo.triangleValue (pi) : lfoLeft;
        }

        left = processSide (0, left, lfoLeft);
        right = processSide (1, right, lfoRight);
    }

    double ChorusEngine::processSide (int side, double input, double lfoValue) noexcept
    {
        auto& line = delayLines[(size_t) side];
        auto& filter = lowPassFilters[(size_t) side];

        line.pushSample (0, input);
        const auto filtered = filter.processSample (line.popSample (0, delayInSamples (lfoValue)));

        // A NaN or infinite input reaches the filter through the line and would
        // stay in its state for good: clear it, so that the output recovers
        // once the bad samples have left the line. Finite results never take
        // this branch.
        if (! std::isfinite (filtered)) [[unlikely]]
            filter.reset();

        return (1.0 - wet) * input + wet * filtered;
    }
} // namespace mirelune
