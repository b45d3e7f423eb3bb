#include "MireluneAudioProcessor.h"

#include <gtest/gtest.h>
#include <random>

using namespace mirelune;

// The processor computes its LFO a run of samples at a time with polynomials.
// Here it is held against the chorus in its per-sample form: the LFO stepped
// and read through sineValue / triangleValue once per sample frame, feeding
// the same JUCE delay lines and filters. Ten seconds at the corners of the
// parameter space, through both entry points, must agree within 1e-12 of full
// scale.
namespace
{
    constexpr double pi = 3.141592653589793;
    constexpr double twoPi = 6.283185307179586;
    constexpr double tolerance = 1e-12;
    constexpr int blockSize = 500; // not a multiple of the LFO's run length
    constexpr double renderSeconds = 10.0;

    struct PerSampleChorus
    {
        explicit PerSampleChorus (double sampleRate)
            : rate (sampleRate)
        {
            const auto coefficients = juce::dsp::IIR::Coefficients<double>::makeLowPass (rate, 3200.0, 0.7071);

            for (size_t side = 0; side < 2; ++side)
            {
                lines[side].setMaximumDelayInSamples (96000);
                lines[side].prepare ({ rate, 512, 1 });
                filters[side].coefficients = coefficients;
                filters[side].reset();
            }
        }

        /** The settings the processor's per-block update gave its engine. */
        void takeSettings (const ChorusEngine& engine)
        {
            sine = engine.sineMode == 1;
            stereo = engine.stereo;
            depth = engine.depth;
            wet = engine.wet;
            lfo.asymmetry = engine.lfo.asymmetry;
            lfo.increment = engine.lfo.increment;
        }

        void process (double& left, double& right)
        {
            lfo.phase += lfo.increment;

            if (lfo.phase >= twoPi)
                lfo.phase -= twoPi;

            const auto read = [this] (double offset) { return sine ? lfo.sineValue (offset) : lfo.triangleValue (offset); };
            const auto lfoLeft = read (0.0);
            const auto lfoRight = stereo ? read (pi) : lfoLeft;

            left = processSide (0, left, lfoLeft);
            right = processSide (1, right, lfoRight);
        }

        double processSide (size_t side, double input, double lfoValue)
        {
            const auto delay = ((lfoValue * 0.5 + 0.5) * 4.0 * depth + 5.0) * (rate / 1000.0);
            lines[side].pushSample (0, input);
            const auto filtered = filters[side].processSample (lines[side].popSample (0, delay));
            return (1.0 - wet) * input + wet * filtered;
        }

        double rate;
        ChorusEngine::DelayLine lines[2];
        ChorusEngine::LowPass filters[2];
        AsymmetricLfo lfo;
        bool sine = true, stereo = true;
        double depth = 0.0, wet = 0.0;
    };

    struct Corner
    {
        bool sine, stereo;
        float depth, asymmetry, rate;
        double sampleRate;
    };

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

    /** Full-scale white noise, in values a float holds exactly, so that both
        entry points see the same input. */
    juce::AudioBuffer<float> fullScaleNoise (int length)
    {
        std::mt19937 generator (2024);
        std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
        juce::AudioBuffer<float> buffer (2, length);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, uniform (generator));

        return buffer;
    }

    struct Renders
    {
        juce::AudioBuffer<double> perSample;
        juce::AudioBuffer<double> viaDouble;
        juce::AudioBuffer<float> viaFloat;
    };

    template <typename Sample>
    juce::AudioBuffer<Sample> renderByProcessor (const Corner& corner, const juce::AudioBuffer<float>& input, PerSampleChorus* settingsFor)
    {
        MireluneAudioProcessor processor;
        juce::AudioProcessor::BusesLayout stereoLayout;
        stereoLayout.inputBuses.add (juce::AudioChannelSet::stereo());
        stereoLayout.outputBuses.add (juce::AudioChannelSet::stereo());
        processor.setBusesLayout (stereoLayout);
        processor.setRateAndBufferSizeDetails (corner.sampleRate, blockSize);
        processor.prepareToPlay (corner.sampleRate, blockSize);

        const auto set = [&] (const char* paramID, float value)
        {
            auto* parameter = processor.valueTreeState.getParameter (paramID);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        };

        set ("ChoSinus", corner.sine ? 1.0f : 0.0f);
        set ("ChoTriangle", corner.sine ? 0.0f : 1.0f);
        set ("ChoStereoMode", corner.stereo ? 1.0f : 0.0f);
        set ("ChoDepth", corner.depth);
        set ("ChoAsym", corner.asymmetry);
        set ("ChoLfoFreq", corner.rate);
        set ("ChoWetAmount", 1.0f); // the whole output through the swept line

        juce::MidiBuffer midi;
        juce::AudioBuffer<Sample> audio (2, input.getNumSamples());

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < input.getNumSamples(); ++i)
                audio.setSample (c, i, (Sample) input.getSample (c, i));

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            const auto length = std::min (blockSize, audio.getNumSamples() - start);
            juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), 2, start, length);
            processor.processBlock (block, midi);
        }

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
        PerSampleChorus perSample (corner.sampleRate);

        const auto viaDouble = renderByProcessor<double> (corner, input, &perSample);
        const auto viaFloat = renderByProcessor<float> (corner, input, nullptr);
        const auto expected = renderPerSample (perSample, input);

        double doubleDifference = 0.0;
        int floatOutsideTolerance = 0;

        for (int c = 0; c < 2; ++c)
        {
            for (int i = 0; i < input.getNumSamples(); ++i)
            {
                const auto reference = expected.getSample (c, i);
                doubleDifference = std::max (doubleDifference, std::abs (viaDouble.getSample (c, i) - reference));

                // The float output must be the rounding of a value within the tolerance.
                const auto out = viaFloat.getSample (c, i);
                if (out < (float) (reference - tolerance) || out > (float) (reference + tolerance))
                    ++floatOutsideTolerance;
            }
        }

        EXPECT_LE (doubleDifference, tolerance) << describe (corner);
        EXPECT_EQ (floatOutsideTolerance, 0) << describe (corner);
        largestDoubleDifference = std::max (largestDoubleDifference, doubleDifference);
    }

    RecordProperty ("largestDifference", std::to_string (largestDoubleDifference));
}
