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

    void ResonatorBank::prepare (double sampleRate, int)
    {
        for (auto& band : bands)
            band.prepare (sampleRate);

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
        // Four doubles: the three bands and one lane that stays at zero. On a
        // processor without AVX the compiler makes two SSE2 vectors of it.
        using Lanes = double __attribute__ ((vector_size (4 * sizeof (double))));

        // Locals, so that the loop keeps everything in registers; the low
        // band's weight follows its centre, fixed per block.
        const auto lowGain = bandGains[0] * lowBandWeightFor (bands[0].getCutoffFrequency());
        const auto midGain = bandGains[1];
        const auto highGain = bandGains[2];
        const auto wet = dryWet;

        const Lanes g { bands[0].g, bands[1].g, bands[2].g, 0.0 };
        const Lanes gPlusR2 = g + Lanes { bands[0].r2, bands[1].r2, bands[2].r2, 0.0 };
        const Lanes h { bands[0].h, bands[1].h, bands[2].h, 0.0 };
        Lanes state1 { bands[0].state1, bands[1].state1, bands[2].state1, 0.0 };
        Lanes state2 { bands[0].state2, bands[1].state2, bands[2].state2, 0.0 };
        Lanes bandPass { lastBandOutputs[0], lastBandOutputs[1], lastBandOutputs[2], 0.0 };

        for (int i = 0; i < numSamples; ++i)
        {
            const auto input = samples[i];
            const Lanes x { input, input, input, 0.0 };

            // JUCE's state-variable filter step, in its order of operations, per band.
            const auto highPass = h * (x - state1 * gPlusR2 - state2);
            bandPass = highPass * g + state1;
            state1 = highPass * g + bandPass;
            const auto lowPass = bandPass * g + state2;
            state2 = bandPass * g + lowPass;

            const auto resonated = bandPass[0] * lowGain + bandPass[1] * midGain + bandPass[2] * highGain;
            samples[i] = (1.0 - wet) * input + wet * resonated;
        }

        for (size_t b = 0; b < bands.size(); ++b)
        {
            bands[b].state1 = state1[b];
            bands[b].state2 = state2[b];
            lastBandOutputs[b] = bandPass[b];
        }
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
