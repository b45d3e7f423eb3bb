#pragma once

#include "DelayEngine.h"
#include "ParameterSnapshot.h"
#include "StereoEffectProcessor.h"

namespace kestrune
{
    /** The tape-style delay: two interpolating lines with a gliding, fluttering
        time, free or synced to the host tempo, filtered and soft-clipped
        feedback, ping-pong or straight. */
    class KestruneAudioProcessor final : public StereoEffectProcessor<DelayEngine>
    {
    public:
        KestruneAudioProcessor();
        ~KestruneAudioProcessor() override;

        static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

        /** The note values of the synced time, longest first (the choices of "DelayTimeSynced"). */
        static const juce::StringArray tempoDivisions;

        /** Period of a tempo division in milliseconds; an index below 0 gives
            the first division, past the end the last. */
        static double syncDivisionToMs (int divisionIndex, double bpm);

        /** The time in whole milliseconds, halves to even: "400 ms". */
        static juce::String delayTimeToText (float value, int maximumLength);

        /** The typed number of milliseconds, limited to the time's range. */
        static float delayTimeFromText (const juce::String& text);

        juce::AudioProcessorEditor* createEditor() override;

        double bpm = 120.0; // host tempo, read at the start of every block

        struct RawParameters
        {
            std::atomic<float>* time;
            std::atomic<float>* feedback;
            std::atomic<float>* mixAmount;
            std::atomic<float>* stereo;
            std::atomic<float>* timeSynced;
            std::atomic<float>* flutter;
            std::atomic<float>* sync;
        };

        struct Snapshot
        {
            ParameterSnapshot time, feedback, mixAmount, stereo, timeSynced, flutter, sync;
        };

        RawParameters raw;
        Snapshot snapshot;

    private:
        void updateParameterSnapshot() override;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestruneAudioProcessor)
    };
} // namespace kestrune
