#include "SylvaranAudioProcessor.h"

#include <benchmark/benchmark.h>

using namespace sylvaran;

namespace
{
    // One 512-sample stereo block at 48 kHz, with the given number of mapped
    // controller messages in its MIDI buffer; the difference to the block
    // without any is what MIDI learn costs the audio thread.
    void MidiLearnBlockWithMappedControllers (benchmark::State& state)
    {
        constexpr int blockSize = 512;
        const auto numControllers = (int) state.range (0);

        SylvaranAudioProcessor processor;
        processor.enableAllBuses();
        processor.prepareToPlay (48000.0, blockSize);

        // Mapped to parameters whose value does not change the DSP's work.
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            for (int key = 20; key < 28; ++key)
                processor.midiMap[key] = { key % 2 == 0 ? "PhaseWetAmount" : "PhaseColor", 128, 127 };
        }

        juce::MidiBuffer midi;
        for (int i = 0; i < numControllers; ++i)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 20 + i % 8, (i * 13) % 128), i * (blockSize / 64));

        juce::AudioBuffer<float> buffer (2, blockSize);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, std::sin ((float) i * 0.05f + (float) channel) * 0.5f);

        for (auto _ : state)
        {
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getWritePointer (0));
            benchmark::ClobberMemory();
        }

        state.SetItemsProcessed (state.iterations() * blockSize);
        state.counters["realtime_factor"] = benchmark::Counter ((double) blockSize / 48000.0,
                                                                 benchmark::Counter::kIsIterationInvariantRate);
    }
}

BENCHMARK (MidiLearnBlockWithMappedControllers)->ArgName ("controllers")->Arg (0)->Arg (64);
