#pragma once

#include "ChorusEngine.h"
#include "ParameterSnapshot.h"
#include "PluginProcessor.h"

namespace mirelune
{
    /** The chorus: two delay lines swept by a bent sine or an asymmetric
        triangle, the right side half a cycle apart in stereo mode, low-passed
        and mixed with the dry signal. */
    class MireluneAudioProcessor final : public PluginProcessor
    {
    public:
        MireluneAudioProcessor();
        ~MireluneAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        juce::AudioProcessorEditor* createEditor() override;

        ChorusEngine engine;

        struct RawParameters
        {
            std::atomic<float>* sinus;
            std::atomic<float>* triangle;
            std::atomic<float>* lfoFrequency;
            std::atomic<float>* depth;
            std::atomic<float>* wetAmount;
            std::atomic<float>* stereoMode;
            std::atomic<float>* asymmetry;
        };

        struct Snapshot
        {
            ParameterSnapshot sinus, triangle, lfoFrequency, depth, wetAmount, stereoMode, asymmetry;
        };

        RawParameters raw;
        Snapshot snapshot;

    private:
        void prepareEffect (double sampleRate, int blockSize) override;
        void processBlockDouble (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;

        /** Once per block, before the first sample: takes every parameter and
            turns them into the engine's settings. */
        void updateParameterSnapshot();

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MireluneAudioProcessor)
    };
} // namespace mirelune
