#pragma once

#include "ChorusEngine.h"
#include "ParameterSnapshot.h"
#include "StereoEffectProcessor.h"

namespace mirelune
{
    /** The chorus: two delay lines swept by a bent sine or an asymmetric
        triangle, the right side half a cycle apart in stereo mode, low-passed
        and mixed with the dry signal. */
    class MireluneAudioProcessor final : public StereoEffectProcessor<ChorusEngine>
    {
    public:
        MireluneAudioProcessor();
        ~MireluneAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        juce::AudioProcessorEditor* createEditor() override;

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
        void updateParameterSnapshot() override;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MireluneAudioProcessor)
    };
} // namespace mirelune
