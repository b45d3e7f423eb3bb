#pragma once

#include "ControlPanel.h"
#include "KestruneAudioProcessor.h"
#include "KestruneLookAndFeel.h"

namespace kestrune
{
    /** Kestrune's control panel: time, feedback, mix and flutter knobs and the
        STEREO and SYNC buttons over the delay's background picture. The time
        position shows the free time or, while SYNC is on, the tempo division,
        with the shown knob's range ends in the two labels beside it. */
    class SynthInterface : public ControlPanel
    {
    public:
        explicit SynthInterface (KestruneAudioProcessor& processor);
        ~SynthInterface() override;

        void resized() override;

    private:
        /** The free time's range ends: 15 ms and 1.5 s. */
        static RangeTexts freeTimeRange();

        /** The longest and the shortest division. */
        static RangeTexts syncedTimeRange();

        CustomSlider timeKnob;
        CustomSlider feedbackKnob;
        CustomSlider mixKnob;
        CustomSlider syncedTimeKnob;
        CustomSlider flutterKnob;
        CustomButton stereoButton;
        CustomButton syncButton;

        std::unique_ptr<SliderAttachment> timeAttachment;
        std::unique_ptr<SliderAttachment> feedbackAttachment;
        std::unique_ptr<SliderAttachment> mixAttachment;
        std::unique_ptr<SliderAttachment> syncedTimeAttachment;
        std::unique_ptr<SliderAttachment> flutterAttachment;
        std::unique_ptr<ButtonAttachment> stereoAttachment;
        std::unique_ptr<ButtonAttachment> syncAttachment;

        juce::Label rangeMinLabel;
        juce::Label rangeMaxLabel;

        SyncedKnobPair timePair;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthInterface)
    };
} // namespace kestrune
