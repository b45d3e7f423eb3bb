#pragma once

#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <memory>
#include <random>

// What every effect's suite shares: 48 kHz stereo in 512-sample blocks, the
// same noise, a processor prepared as a DAW prepares it, and the counter
// "realtime_factor", seconds of audio per second of CPU time.
namespace BenchmarkSupport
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

    inline void reportRealTimeFactor (benchmark::State& state)
    {
        const auto audioSeconds = (double) state.iterations() * blockSize / sampleRate;
        state.counters["realtime_factor"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    }

    /** A new processor on stereo buses, prepared for the benchmark's rate and block size. */
    template <typename Processor>
    std::unique_ptr<Processor> preparedStereo()
    {
        auto processor = std::make_unique<Processor>();
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        processor->setBusesLayout (stereo);
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        return processor;
    }

    /** Sets a parameter in its own units, as a host would. */
    inline void set (juce::AudioProcessorValueTreeState& state, const char* paramID, float value)
    {
        auto* parameter = state.getParameter (paramID);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** Runs the processor on the same noise block for every iteration. */
    template <typename Sample, typename Processor>
    void runBlocks (benchmark::State& state, Processor& processor)
    {
        const auto input = noise<Sample>();
        auto buffer = input;
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }

    /** Runs one of JUCE's own juce::dsp processors on the same noise. */
    template <typename DspProcessor>
    void runJuceDsp (benchmark::State& state, DspProcessor& dsp)
    {
        const auto input = noise<float>();
        auto buffer = input;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            juce::dsp::AudioBlock<float> block (buffer);
            dsp.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }
}
