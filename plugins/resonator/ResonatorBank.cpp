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
            bands[i].setCutoffFrequency (frequencies[i]);
            bands[i].setResonance (resonanceFor (frequencies[i]));
        }
    }

    int ResonatorBank::patternRow (double patternValue) noexcept
    {
        // "Not at least 0" also catches NaN, which no integer conversion may see.
        if (! (patternValue >= 0.0))
            return 0;

        return (int) std::min (patternValue, (double) lastPatternRow);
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
