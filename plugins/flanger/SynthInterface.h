#pragma once

#include "ControlPanel.h"
#include "DravolinAudioProcessor.h"
#include "DravolinLookAndFeel.h"

namespace dravolin
{
    /** Dravolin's control panel: five knobs in two rows, and at the left the
        SINUS / TRIANGLE radio pair that chooses the wave above the STEREO
        toggle, over the flanger's background picture. */
    class SynthInterface : public ControlPanel
    {
    public:
        explicit SynthInterface (DravolinAudioProcessor& processor);
        ~SynthInterface() override;

        void resized() override;

        /** The radio group of SINUS and TRIANGLE. */
        static constexpr int waveRadioGroup = 100;

    private:
        CustomSlider rateKnob;
        CustomSlider asymmetryKnob;
        CustomSlider colorKnob;
        CustomSlider feedbackKnob;
        CustomSlider wetKnob;
        CustomButton sinusButton;
        CustomButton triangleButton;
        CustomButton stereoButton;

        std::unique_ptr<SliderAttachment> rateAttachment;
        std::unique_ptr<SliderAttachment> asymmetryAttachment;
        std::unique_ptr<SliderAttachment> colorAttachment;
        std::unique_ptr<SliderAttachment> feedbackAttachment;
        std::unique_ptr<SliderAttachment> wetAttachment;
        std::unique_ptr<ButtonAttachment> sinusAttachment;
        std::unique_ptr<ButtonAttachment> triangleAttachment;
        std::unique_ptr<ButtonAttachment> stereoAttachment;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthInterface)
    };
} // namespace dravolin
