#pragma once

#include "ParameterSnapshot.h"
#include "PluginProcessor.h"
#include "ResonatorBank.h"

namespace corvessa
{
    /** The formant resonator: three band-passes tuned to one of thirteen
        formant patterns, run on the first channel and sent to both outputs. */
    class CorvessaAudioProcessor final : public PluginProcessor
    {
    public:
        CorvessaAudioProcessor();
        ~CorvessaAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        static juce::String gainToText (float value, int maximumLength);
        static juce::String patternToText (float value, int maximumLength);
        static float patternFromText (const juce::String& text);

        juce::AudioProcessorEditor* createEditor() override;

        ResonatorBank engine;

        struct RawParameters
        {
            std::atomic<float>* lowGain;
            std::atomic<float>* midGain;
            std::atomic<float>* highGain;
            std::atomic<float>* dryWet;
            std::atomic<float>* pattern;
        };

        struct Snapshot
        {
            ParameterSnapshot lowGain, midGain, highGain, dryWet, pattern;
        };

        RawParameters raw;
        Snapshot snapshot;

    private:
        void prepareEffect (double sampleRate, int blockSize) override;
        void processBlockDouble (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;

        /** Once per block, before the first sample: takes every parameter and
            turns them into the bank's gains, mix and band frequencies. */
        void updateParameterSnapshot();

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CorvessaAudioProcessor)
    };
} // namespace corvessa
