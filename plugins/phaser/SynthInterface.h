#pragma once

#include "ControlPanel.h"
#include "SylvaranAudioProcessor.h"
#include "SylvaranLookAndFeel.h"

namespace sylvaran
{
    /** Sylvaran's control panel: six knob positions and the STEREO and SYNC
        buttons over the phaser's background picture. The rate position shows the
        free rate in hertz or, while SYNC is on, the tempo division, with the shown
        knob's range ends in the two labels beside it. */
    class SynthInterface : public ControlPanel
    {
    public:
        explicit SynthInterface (SylvaranAudioProcessor& processor);
        ~SynthInterface() override;

        void resized() override;

    private:
        /** The free rate's range ends in hertz. */
        static RangeTexts freeRateRange (const SylvaranAudioProcessor& phaser);

        /** The longest and the shortest division. */
        static RangeTexts syncedRateRange();

        CustomButton stereoButton;
        CustomButton syncButton;
        CustomSlider colorKnob;
        CustomSlider asymmetryKnob;
        CustomSlider stagesKnob;
        CustomSlider rateKnob;
        CustomSlider syncedRateKnob;
        CustomSlider wetKnob;
        CustomSlider spreadKnob;

        std::unique_ptr<SliderAttachment> colorAttachment;
        std::unique_ptr<SliderAttachment> asymmetryAttachment;
        std::unique_ptr<SliderAttachment> stagesAttachment;
        std::unique_ptr<SliderAttachment> rateAttachment;
        std::unique_ptr<SliderAttachment> syncedRateAttachment;
        std::unique_ptr<SliderAttachment> wetAttachment;
        std::unique_ptr<SliderAttachment> spreadAttachment;
        std::unique_ptr<ButtonAttachment> stereoAttachment;
        std::unique_ptr<ButtonAttachment> syncAttachment;

        juce::Label rangeMinLabel;
        juce::Label rangeMaxLabel;

        SyncedKnobPair ratePair;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthInterface)
    };
} // namespace sylvaran
