#include "ResonatorBank.h"

namespace corvessa
{
    namespace
    {
        constexpr int defaultPatternRow = 3;
        constexpr double defaultSampleRate = 48000.0;
        constexpr int defaultBlockSize = 8192;
    }

    ResonatorBank::ResonatorBank()
    {
        prepare (defaultSampleRate, defaultBlockSize);
    }

    void ResonatorBank::prepare (double sampleRate, int maximumBlockSize)
    {
        const juce::dsp::ProcessSpec oneChannel { sampleRate, (juce::uint32) maximumBlockSize, 1 };

        for (auto& band : bands)
        {
            band.prepare (oneChannel);
            band.setType (juce::dsp::StateVariableTPTFilterType::bandpass);
        }

        const auto& defaults = formantPatterns[(size_t) defaultPatternRow];
        setBandFrequencies (defaults[0], defaults[1], defaults[2]);
        bandGains = { 1.0, 1.0, 1.0 };
        dryWet = 0.5;
        lastBandOutputs = { 0.0, 0.0, 0.0 };
    }

    void ResonatorBank::setBandFrequencies (double low, double mid, double high)
    {
        const Frequencies frequencies { low, mid, high };

        for (size_t i = 0; i < bands.size(); ++i)
        {
            const auto resonance = resonanceFor (frequencies[i]);

            // The coefficients follow from centre and resonance (prepare keeps
            // them in step with the sample rate): a band already tuned so
            // costs no tangent in the next block.
            if (bands[i].getCutoffFrequency() == frequencies[i] && bands[i].getResonance() == resonance)
                continue;

            bands[i].setCutoffFrequency (frequencies[i]);
            bands[i].setResonance (resonance);
        }
    }

    int ResonatorBank::patternRow (double patternValue) noexcept
    {
        // "Not at least 0" also catches NaN, which no integer conversion may see.
        if (! (patternValue >= 0.0))
            return 0;

        return (int) std::min (patternValue, (double) lastPatternRow);
    }

    void ResonatorBank::process (double* samples, int numSamples) noexcept
    {
        // Locals, so that the loop does not read the settings back after every
        // band step; the low band's weight follows its centre, fixed per block.
        const auto lowGain = bandGains[0] * lowBandWeightFor (bands[0].getCutoffFrequency());
        const auto midGain = bandGains[1];
        const auto highGain = bandGains[2];
        const auto wet = dryWet;
        auto outputs = lastBandOutputs;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto input = samples[i];
            outputs = { bands[0].processSample (0, input), bands[1].processSample (0, input),
                        bands[2].processSample (0, input) };

            const auto resonated = outputs[0] * lowGain + outputs[1] * midGain + outputs[2] * highGain;
            samples[i] = (1.0 - wet) * input + wet * resonated;
        }

        lastBandOutputs = outputs;
    }

    void ResonatorBank::clearNonFiniteBands() noexcept
    {
        for (size_t i = 0; i < bands.size(); ++i)
        {
            if (! std::isfinite (lastBandOutputs[i]))
            {
                bands[i].reset();
                lastBandOutputs[i] = 0.0;
            }
        }
    }
} // namespace corvessa
