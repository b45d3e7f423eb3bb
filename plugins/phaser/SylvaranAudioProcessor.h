#pragma once

#include "ParameterSnapshot.h"
#include "PhaserEngine.h"
#include "StereoEffectProcessor.h"

#include <array>

namespace sylvaran
{
    /** The phaser: two chains of up to eight allpass stages swept by an
        asymmetric sine LFO, free-running or synced to the host tempo. */
    class SylvaranAudioProcessor final : public StereoEffectProcessor<PhaserEngine>
    {
    public:
        SylvaranAudioProcessor();
        ~SylvaranAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        /** The note values of the synced rate, longest first (the choices of "PhaseLfoFrequencySynced"). */
        static const juce::StringArray tempoDivisions;

        /** Period of a tempo division in milliseconds; the index is limited to the table. */
        static double syncDivisionToMs (int divisionIndex, double bpm);

        static juce::String integerToText (float value, int maximumLength);
        static float stageCountFromText (const juce::String& text);

        juce::AudioProcessorEditor* createEditor() override;

        double tempo = 120.0; // beats per minute, read from the host at the start of every block

        struct RawParameters
        {
            std::atomic<float>* color;
            std::atomic<float>* stereo;
            std::atomic<float>* lfoAsymmetry;
            std::atomic<float>* stageCount;
            std::atomic<float>* lfoFrequency;
            std::atomic<float>* lfoFrequencySynced;
            std::atomic<float>* wetAmount;
            std::atomic<float>* spread;
            std::atomic<float>* sync;
        };

        struct Snapshot
        {
            ParameterSnapshot color, stereo, lfoAsymmetry, stageCount, lfoFrequency,
                              lfoFrequencySynced, wetAmount, spread, sync;
        };

        RawParameters raw;
        Snapshot snapshot;

    private:
        void beforeStateRestore() override;

        void updateParameterSnapshot() override;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SylvaranAudioProcessor)
    };
} // namespace sylvaran
