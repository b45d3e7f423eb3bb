#pragma once

#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <random>

/** What every effect's benchmark shares: 48 kHz stereo in 512-sample blocks
    of the same noise, the processor prepared as a host prepares it, and the
    counter "realtime_factor", seconds of audio per second of CPU time. */
namespace EffectBenchmark
{
    inline constexpr double sampleRate = 48000.0;
    inline constexpr int blockSize = 512;
    inline constexpr int channels = 2;

    /** What JUCE's own juce::dsp processors, the peers, are prepared with. */
    inline const juce::dsp::ProcessSpec stereoSpec { sampleRate, (juce::uint32) blockSize, (juce::uint32) channels };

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

    /** Stereo in and out, prepared for the benchmark's rate and block size. */
    inline void prepareStereo (juce::AudioProcessor& processor)
    {
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        processor.setBusesLayout (stereo);
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** Sets a parameter to a value in its own units, notifying the host. */
    inline void setParameter (juce::AudioProcessorValueTreeState& tree, const char* paramID, float value)
    {
        auto* parameter = tree.getParameter (paramID);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** Times the processor's block entry for Sample on the same noise block. */
    template <typename Sample>
    void runProcessor (benchmark::State& state, juce::AudioProcessor& processor)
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

    /** Times one of JUCE's own juce::dsp processors, the peer, on the same noise block. */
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
