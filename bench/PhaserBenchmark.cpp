#include "SylvaranAudioProcessor.h"

#include <benchmark/benchmark.h>
#include <random>


// Sylvaran at its most expensive settings (eight stages per chain, stereo,
// colour 1, spread 2) against JUCE's own phaser on the same audio. The
// counter "realtime_factor" is seconds of audio per second of CPU time.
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

    std::unique_ptr<sylvaran::SylvaranAudioProcessor> mostExpensiveSylvaran()
    {
        auto processor = std::make_unique<sylvaran::SylvaranAudioProcessor>();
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

        set ("PhaseNbStageActive", 8.0f);
        set ("PhaseStereo", 1.0f);
        set ("PhaseColor", 1.0f);
        set ("PhaseSpread", 2.0f);
        set ("PhaseLfoAsymetry", 0.66f);
        set ("PhaseLfoFrequency", 0.5f);
        return processor;
    }

    template <typename Sample>
    void sylvaranWorstCase (benchmark::State& state)
    {
        const auto processor = mostExpensiveSylvaran();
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

    void juceDspPhaser (benchmark::State& state)
    {
        juce::dsp::Phaser<float> phaser;
        phaser.prepare ({ sampleRate, (juce::uint32) blockSize, (juce::uint32) channels });
        phaser.setRate (0.5f);
        phaser.setDepth (1.0f);
        phaser.setCentreFrequency (1300.0f);
        phaser.setFeedback (0.7f);
        phaser.setMix (0.5f);

        const auto input = noise<float>();
        auto buffer = input;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            juce::dsp::AudioBlock<float> block (buffer);
            phaser.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }
}

BENCHMARK (sylvaranWorstCase<float>)->Name ("Sylvaran/float");
BENCHMARK (sylvaranWorstCase<double>)->Name ("Sylvaran/double");
BENCHMARK (juceDspPhaser)->Name ("JuceDspPhaser/float");
