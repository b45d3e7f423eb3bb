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
        lfo.prepare (spec);

        const auto coefficients = juce::dsp::IIR::Coefficients<double>::makeLowPass (spec.sampleRate, lowPassCutoff, lowPassQ);

        for (size_t side = 0; side < 2; ++side)
        {
            delayLines[side].setMaximumDelayInSamples (maximumDelaySamples);

            lowPassFilters[side].setCoefficients (*coefficients);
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

    void ChorusEngine::processBlock (double* left, double* right, int numSamples) noexcept
    {
        const auto waveform = sineMode == 1 ? AsymmetricLfoBlock::Waveform::bentSine : AsymmetricLfoBlock::Waveform::triangle;

        for (int start = 0; start < numSamples; start += AsymmetricLfoBlock::maximumLength)
        {
            const auto length = std::min (numSamples - start, AsymmetricLfoBlock::maximumLength);
            lfoRun.advanceSides (lfo, waveform, length, stereo, pi);
            lfoRun.mapSides (length, [this] (double lfoValue) { return delayInSamples (lfoValue); }, delays[0], delays[1]);
            delayLines[0].computeReads (delays[0].data(), length, reads[0]);
            delayLines[1].computeReads (delays[1].data(), length, reads[1]);

            // The filters in locals for the run, so that their states stay in
            // registers: as far as the compiler knows, the stores of the
            // samples and of the lines could otherwise change them.
            auto filters = lowPassFilters;
            const auto wetShare = wet;

            // Both sides in one loop: each line's read and write positions and
            // each filter's state form a chain from sample to sample, and the
            // two sides' chains can then overlap.
            for (int i = 0; i < length; ++i)
            {
                left[start + i] = processSide (0, filters[0], wetShare, left[start + i], i);
                right[start + i] = processSide (1, filters[1], wetShare, right[start + i], i);
            }

            lowPassFilters = filters;
        }
    }

    double ChorusEngine::processSide (size_t side, LowPass& filter, double wetShare, double input, int i) noexcept
    {
        auto& line = delayLines[side];

        line.pushSample (input);
        const auto filtered = filter.processSample (line.popSample (reads[side], i));

        // A NaN or infinite input reaches the filter through the line and would
        // stay in its state for good: clear it, so that the output recovers
        // once the bad samples have left the line. Finite results never take
        // this branch.
        if (! std::isfinite (filtered)) [[unlikely]]
            filter.reset();

        return (1.0 - wetShare) * input + wetShare * filtered;
    }
} // namespace mirelune
