#pragma once

#include "FlangerEngine.h"
#include "ParameterSnapshot.h"
#include "StereoEffectProcessor.h"

namespace dravolin
{
    /** The flanger: two short delay lines swept by an asymmetric sine or
        triangle, with signed feedback and a wet/dry mix. */
    class DravolinAudioProcessor final : public StereoEffectProcessor<FlangerEngine>
    {
    public:
        DravolinAudioProcessor();
        ~DravolinAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        /** A typed feedback percentage of either sign, limited to -90..90 %. */
        static float feedbackFromText (const juce::String& text);

        juce::AudioProcessorEditor* createEditor() override;


        struct RawParameters
        {
            std::atomic<float>* lfoFrequency;
            std::atomic<float>* lfoAsymmetry;
            std::atomic<float>* color;
            std::atomic<float>* feedback;
            std::atomic<float>* sinus;
            std::atomic<float>* triangle; // shown as the other half of the wave choice; the DSP follows sinus alone
            std::atomic<float>* wetAmount;
            std::atomic<float>* stereoMode;
        };

        struct Snapshot
        {
            ParameterSnapshot lfoFrequency, lfoAsymmetry, color, feedback, sinus, triangle, wetAmount, stereoMode;
        };

        RawParameters raw;
        Snapshot snapshot;

    private:
        void updateParameterSnapshot() override;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DravolinAudioProcessor)
    };
} // namespace dravolin
