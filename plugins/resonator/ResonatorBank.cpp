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

    namespace
    {
        // Two bands in one SSE2 vector, which every x86-64 processor has: the
        // low and the mid band in one, the high band and an idle lane that
        // stays at zero in the other. Wider vectors would not shorten the
        // chain from sample to sample, which sets the pace.
        using Pair = double __attribute__ ((vector_size (2 * sizeof (double))));

        struct BandPair
        {
            Pair g, gPlusR2, h;      // the coefficients
            Pair state1, state2;     // the integrators
            Pair bandPass;           // the latest output

            /** JUCE's state-variable filter step, in its order of operations, for both lanes. */
            [[gnu::always_inline]] void step (Pair input) noexcept
            {
                const auto highPass = h * (input - state1 * gPlusR2 - state2);
                bandPass = highPass * g + state1;
                state1 = highPass * g + bandPass;
                const auto lowPass = bandPass * g + state2;
                state2 = bandPass * g + lowPass;
            }
        };

        BandPair pairOf (const BandPassFilter& first, const BandPassFilter& second, Pair outputs) noexcept
        {
            const Pair g { first.g, second.g };
            return { g, g + Pair { first.r2, second.r2 }, Pair { first.h, second.h },
                     Pair { first.state1, second.state1 }, Pair { first.state2, second.state2 }, outputs };
        }
    }

    void ResonatorBank::process (double* samples, int numSamples) noexcept
    {
        // Locals, so that the loop keeps everything in registers; the low
        // band's weight follows its centre, fixed per block.
        const auto lowGain = bandGains[0] * lowBandWeightFor (bands[0].getCutoffFrequency());
        const auto midGain = bandGains[1];
        const auto highGain = bandGains[2];
        const auto wet = dryWet;

        // The idle lane's coefficients are all zero: with a zero input it stays at zero.
        const BandPassFilter idle;
        auto lowAndMid = pairOf (bands[0], bands[1], Pair { lastBandOutputs[0], lastBandOutputs[1] });
        auto high = pairOf (bands[2], idle, Pair { lastBandOutputs[2], 0.0 });

        for (int i = 0; i < numSamples; ++i)
        {
            const auto input = samples[i];
            lowAndMid.step (Pair { input, input });
            high.step (Pair { input, 0.0 });

            const auto resonated = lowAndMid.bandPass[0] * lowGain + lowAndMid.bandPass[1] * midGain + high.bandPass[0] * highGain;
            samples[i] = (1.0 - wet) * input + wet * resonated;
        }

        for (size_t b = 0; b < bands.size(); ++b)
        {
            const auto& pair = b < 2 ? lowAndMid : high;
            const auto lane = (int) b % 2;
            bands[b].state1 = pair.state1[lane];
            bands[b].state2 = pair.state2[lane];
            lastBandOutputs[b] = pair.bandPass[lane];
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
