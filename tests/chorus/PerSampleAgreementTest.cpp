/*
 * Renders the same noise through the whole processor and through a plain per-sample chorus, and
 * compares the results. For each corner the processor renders once in double and once in float.
 * The double render also hands its engine's settings to the PerSampleChorus, which must happen
 * before that chorus renders. The largest difference over all corners is recorded at the end.
 */
#include "MireluneAudioProcessor.h"
#include "support/PerSampleAgreement.h"
#include "support/PerSampleSidesLfo.h"

#include <gtest/gtest.h>

using namespace mirelune;
using namespace PerSampleAgreement;
using namespace ProcessorDriving;

// The processor computes its LFO a run of samples at a time with polynomials.
// Here it is held against the chorus in its per-sample form: the LFO stepped
// and read through sineValue / triangleValue once per sample frame, feeding
// the same JUCE delay lines and filters. Ten seconds at the corners of the
// parameter space, through both entry points, must agree within 1e-12 of full
// scale.
namespace
{
    constexpr double pi = 3.141592653589793;
    constexpr double renderSeconds = 10.0;

    // The chorus written out one frame at a time, with a line and a filter for each side and one
    // LFO that serves both. It starts with depth and wet at 0, so takeSettings must come before
    // process.
    struct PerSampleChorus
    {
        explicit PerSampleChorus (double sampleRate)
            : rate (sampleRate)
        {
            const auto coefficients = juce::dsp::IIR::Coefficients<double>::makeLowPass (rate, 3200.0, 0.7071);

            for (size_t side = 0; side < 2; ++side)
            {
                // Far more than needed: the longest delay tested is 9 ms, which is 864 samples at
                // 96 kHz.
                lines[side].setMaximumDelayInSamples (96000);
                lines[side].prepare ({ rate, 512, 1 });
                // Both filters point to the same coefficients, while each keeps its own state.
                filters[side].coefficients = coefficients;
                filters[side].reset();
            }
        }

        /** The settings the processor's per-block update gave its engine. */
        void takeSettings (const ChorusEngine& engine)
        {
            lfo.takeSettings (engine.sineMode == 1, engine.stereo, engine.lfo);
            depth = engine.depth;
            wet = engine.wet;
        }

        void process (double& left, double& right)
        {
            // One step per frame yields the values for both sides; stepping once per side would
            // double the LFO's speed.
            const auto [lfoLeft, lfoRight] = lfo.step();

            left = processSide (0, left, lfoLeft);
            right = processSide (1, right, lfoRight);
        }

        double processSide (size_t side, double input, double lfoValue)
        {
            // At 96 kHz and depth 1 the delay runs from 480 samples at LFO -1 to 864 at LFO 1. At
            // depth 0 it stays at 480.
            const auto delay = ((lfoValue * 0.5 + 0.5) * 4.0 * depth + 5.0) * (rate / 1000.0);
            // The push comes before the pop, so the delay counts back from the current input. The
            // other order would shift the output by a sample.
            lines[side].pushSample (0, input);
            const auto filtered = filters[side].processSample (lines[side].popSample (0, delay));
            return (1.0 - wet) * input + wet * filtered;
        }

        double rate;
        JuceLagrangeLine lines[2];
        juce::dsp::IIR::Filter<double> filters[2];
        PerSampleSidesLfo lfo { pi };
        double depth = 0.0, wet = 0.0;
    };

    struct Corner
    {
        bool sine, stereo;
        float depth, asymmetry, rate;
        double sampleRate;
    };

    // Two values for each of six settings give 64 corners. In ten seconds the slow rate covers a
    // tenth of a cycle and the fast one a hundred cycles.
    std::vector<Corner> corners()
    {
        std::vector<Corner> all;

        for (const auto sine : { true, false })
            for (const auto stereo : { true, false })
                for (const auto depth : { 0.0f, 1.0f })
                    for (const auto asymmetry : { 0.45f, 0.85f })
                        for (const auto rate : { 0.01f, 10.0f })
                            for (const auto sampleRate : { 44100.0, 96000.0 })
                                all.push_back ({ sine, stereo, depth, asymmetry, rate, sampleRate });

        return all;
    }

    std::string describe (const Corner& c)
    {
        return std::string (c.sine ? "sine" : "triangle") + (c.stereo ? " stereo" : " mono-LFO") + " depth " + std::to_string (c.depth)
               + " asymmetry " + std::to_string (c.asymmetry) + " rate " + std::to_string (c.rate) + " at " + std::to_string (c.sampleRate);
    }

    // Sample selects the entry point, double or float. The input is float either way, so both
    // start from the same values.
    template <typename Sample>
    juce::AudioBuffer<Sample> renderByProcessor (const Corner& corner, const juce::AudioBuffer<float>& input, PerSampleChorus* settingsFor)
    {
        MireluneAudioProcessor processor;
        prepare (processor, corner.sampleRate, juce::AudioChannelSet::stereo(), blockSize);

        // The waveform has two switches, so both are written and exactly one is on.
        setParameter (processor, "ChoSinus", corner.sine ? 1.0f : 0.0f);
        setParameter (processor, "ChoTriangle", corner.sine ? 0.0f : 1.0f);
        setParameter (processor, "ChoStereoMode", corner.stereo ? 1.0f : 0.0f);
        setParameter (processor, "ChoDepth", corner.depth);
        setParameter (processor, "ChoAsym", corner.asymmetry);
        setParameter (processor, "ChoLfoFreq", corner.rate);
        setParameter (processor, "ChoWetAmount", 1.0f); // the whole output through the swept line

        auto audio = renderInBlocks<Sample> (processor, input, [] (int) {}, [] (int, int) {});

        // The settings reach the engine while blocks are processed, so they are read after
        // rendering, and before the processor goes out of scope. Taking them from the engine
        // rather than the corner gives both sides the very same numbers, including any rounding on
        // the way through the parameters.
        if (settingsFor != nullptr)
            settingsFor->takeSettings (processor.engine);

        return audio;
    }

    juce::AudioBuffer<double> renderPerSample (PerSampleChorus& chorus, const juce::AudioBuffer<float>& input)
    {
        const juce::ScopedNoDenormals noDenormals; // as the processor's entry points run
        juce::AudioBuffer<double> audio (2, input.getNumSamples());

        for (int i = 0; i < input.getNumSamples(); ++i)
        {
            // Widening float to double is exact, so the input adds no difference of its own.
            auto left = (double) input.getSample (0, i), right = (double) input.getSample (1, i);
            chorus.process (left, right);
            audio.setSample (0, i, left);
            audio.setSample (1, i, right);
        }

        return audio;
    }
}

TEST (MirelunePerSampleAgreement, RunWiseLfoGivesThePerSampleOutputWithinOneInATrillion)
{
    double largestDoubleDifference = 0.0;

    for (const auto& corner : corners())
    {
        const auto input = fullScaleNoise ((int) (renderSeconds * corner.sampleRate));
        // New for each corner, so that lines, filters and LFO start fresh, as the processors do.
        PerSampleChorus perSample (corner.sampleRate);

        // This must stand before renderPerSample, because it fills in the settings. The float
        // render passes nullptr, as they are already taken by then.
        const auto viaDouble = renderByProcessor<double> (corner, input, &perSample);
        const auto viaFloat = renderByProcessor<float> (corner, input, nullptr);
        const auto expected = renderPerSample (perSample, input);

        const auto d = difference (expected, viaDouble, viaFloat);
        // EXPECT rather than ASSERT lets the remaining corners run, so one failure still shows
        // which others fail too.
        EXPECT_LE (d.largestDouble, tolerance) << describe (corner);
        EXPECT_EQ (d.floatOutside, 0) << describe (corner);
        largestDoubleDifference = std::max (largestDoubleDifference, d.largestDouble);
    }

    // Only the double renders feed this figure, since float output is rounded far more coarsely
    // than the tolerance.
    recordLargestDifference (largestDoubleDifference);
}
