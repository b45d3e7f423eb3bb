#pragma once

#include "ControlPanel.h"
#include "MireluneAudioProcessor.h"
#include "MireluneLookAndFeel.h"

namespace mirelune
{
    /** Mirelune's control panel: four knobs in a square, and in a column on
        the left the SINUS / TRIANGLE radio pair that picks the waveform and
        the STEREO toggle, over the chorus's background picture. */
    class SynthInterface : public ControlPanel
    {
    public:
        explicit SynthInterface (MireluneAudioProcessor& processor);
        ~SynthInterface() override;

        void resized() override;

        /** The radio group of SINUS and TRIANGLE. */
        static constexpr int waveformGroup = 101;

    private:
        CustomSlider rateKnob;
        CustomSlider depthKnob;
        CustomSlider wetKnob;
        CustomSlider asymmetryKnob;
        CustomButton sinusButton;
        CustomButton triangleButton;
        CustomButton stereoButton;

        std::unique_ptr<SliderAttachment> rateAttachment;
        std::unique_ptr<SliderAttachment> depthAttachment;
        std::unique_ptr<SliderAttachment> wetAttachment;
        std::unique_ptr<SliderAttachment> asymmetryAttachment;
        std::unique_ptr<ButtonAttachment> sinusAttachment;
        std::unique_ptr<ButtonAttachment> triangleAttachment;
        std::unique_ptr<ButtonAttachment> stereoAttachment;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthInterface)
    };
} // namespace mirelune
