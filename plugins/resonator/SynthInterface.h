#pragma once

#include "ControlPanel.h"
#include "CorvessaAudioProcessor.h"
#include "CorvessaLookAndFeel.h"

namespace corvessa
{
    /** Corvessa's control panel: the pattern knob above a row of four knobs
        (low, mid and high band gain, dry/wet) over the resonator's background
        picture. */
    class SynthInterface : public ControlPanel
    {
    public:
        explicit SynthInterface (CorvessaAudioProcessor& processor);
        ~SynthInterface() override;

        void resized() override;

    private:
        CustomSlider lowGainKnob;
        CustomSlider midGainKnob;
        CustomSlider highGainKnob;
        CustomSlider dryWetKnob;
        CustomSlider patternKnob;

        std::unique_ptr<SliderAttachment> lowGainAttachment;
        std::unique_ptr<SliderAttachment> midGainAttachment;
        std::unique_ptr<SliderAttachment> highGainAttachment;
        std::unique_ptr<SliderAttachment> dryWetAttachment;
        std::unique_ptr<SliderAttachment> patternAttachment;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthInterface)
    };
} // namespace corvessa
