#include "MireluneAudioProcessor.h"

#include <benchmark/benchmark.h>
#include <random>

// Mirelune at its most expensive settings (sine, stereo, depth 1) against
// JUCE's own chorus on the same audio. The counter "realtime_factor" is
// seconds of audio per second of CPU time.
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int channels = 2;

    template <typename Sample>
    juce::AudioBuffer<Sample> noise()
    {
        std::mt19937 generator (7);
        std::uniform_real_distribution<float> uniform (-0.5f, 0.5f);
        juce::AudioBuffer<Sample> buffer (channels, blockSize);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (c, i, (Sample) uniform (generator));

        return buffer;
    }

    void reportRealTimeFactor (benchmark::State& state)
    {
        const auto audioSeconds = (double) state.iterations() * blockSize / sampleRate;
        state.counters["realtime_factor"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    }

    std::unique_ptr<mirelune::MireluneAudioProcessor> mostExpensiveMirelune()
    {
        auto processor = std::make_unique<mirelune::MireluneAudioProcessor>();
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        processor->setBusesLayout (stereo);
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);

        const auto set = [&] (const char* paramID, float value)
        {
            auto* parameter = processor->valueTreeState.getParameter (paramID);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        };

        // The bent sine costs a cosine beyond the plain one.
        set ("ChoSinus", 1.0f);
        set ("ChoTriangle", 0.0f);
        set ("ChoStereoMode", 1.0f);
        set ("ChoDepth", 1.0f);
        set ("ChoAsym", 0.7f);
        set ("ChoLfoFreq", 1.5f);
        set ("ChoWetAmount", 0.5f);
        return processor;
    }

    template <typename Sample>
    void mireluneWorstCase (benchmark::State& state)
    {
        const auto processor = mostExpensiveMirelune();
        const auto input = noise<Sample>();
        auto buffer = input;
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            processor->processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }

    void juceDspChorus (benchmark::State& state)
    {
        juce::dsp::Chorus<float> chorus;
        chorus.prepare ({ sampleRate, (juce::uint32) blockSize, (juce::uint32) channels });
        chorus.setRate (1.5f);
        chorus.setDepth (1.0f);
        chorus.setCentreDelay (7.0f);
        chorus.setFeedback (0.0f);
        chorus.setMix (0.5f);

        const auto input = noise<float>();
        auto buffer = input;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            juce::dsp::AudioBlock<float> block (buffer);
            chorus.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }
}

BENCHMARK (mireluneWorstCase<float>)->Name ("Mirelune/float");
BENCHMARK (mireluneWorstCase<double>)->Name ("Mirelune/double");
BENCHMARK (juceDspChorus)->Name ("MirelunePeer/float");
