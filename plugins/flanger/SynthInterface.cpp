/*
 * Builds the flanger's panel by tying each knob and button to a parameter ID and placing it at
 * fixed design coordinates. The constructor first creates the controls with their IDs, then
 * attaches them to the same parameters, and lastly pairs the two wave buttons. After that resized
 * alone decides where they sit.
 */
#include "SynthInterface.h"

namespace dravolin
{
    namespace
    {
        const juce::Colour buttonOnColour { 0xFFFFFF00 };
        constexpr float buttonWidth = 152.514f;
    }

    SynthInterface::SynthInterface (DravolinAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          rateKnob (processorToUse, "FlaLfoFreq"),
          asymmetryKnob (processorToUse, "FlaLfoAsym"),
          colorKnob (processorToUse, "FlaColor"),
          feedbackKnob (processorToUse, "FlaFeedBack"),
          wetKnob (processorToUse, "FlaWetAmount"),
          sinusButton (processorToUse, "FlaSinus"),
          triangleButton (processorToUse, "FlaTriangle"),
          stereoButton (processorToUse, "FlaStereoMode")
    {
        // Each ID is written twice, in the initialiser list for the control and here for its
        // attachment. The two must match, or one control would refer to two parameters.
        setupSlider (rateKnob, rateAttachment, "FlaLfoFreq");
        setupSlider (asymmetryKnob, asymmetryAttachment, "FlaLfoAsym");
        setupSlider (colorKnob, colorAttachment, "FlaColor");
        setupSlider (feedbackKnob, feedbackAttachment, "FlaFeedBack");
        setupSlider (wetKnob, wetAttachment, "FlaWetAmount");

        setupButton (sinusButton, sinusAttachment, "FlaSinus", "SINUS", buttonOnColour);
        setupButton (triangleButton, triangleAttachment, "FlaTriangle", "TRIANGLE", buttonOnColour);
        setupButton (stereoButton, stereoAttachment, "FlaStereoMode", "STEREO", buttonOnColour);

        // The DSP follows FlaSinus alone, so the pair opens on the wave it plays.
        setupRadioPair (sinusButton, triangleButton, waveRadioGroup, "FlaSinus");

        setupZoomHint();
    }

    // Members go in reverse order of declaration, so the attachments are destroyed before the
    // knobs and buttons they refer to.
    SynthInterface::~SynthInterface() = default;

    void SynthInterface::resized()
    {
        // Positions are in design units and pass through scaledFromDesign. The button rows are
        // 48.5 units apart: 413.498, 461.998, 510.498.
        rateKnob.setBounds (scaledFromDesign ({ 331.623f, 309.389f, knobSize, knobSize }));
        asymmetryKnob.setBounds (scaledFromDesign ({ 86.373f, 309.389f, knobSize, knobSize }));
        colorKnob.setBounds (scaledFromDesign ({ 331.623f, 453.389f, knobSize, knobSize }));
        feedbackKnob.setBounds (scaledFromDesign ({ 526.624f, 453.389f, knobSize, knobSize }));
        wetKnob.setBounds (scaledFromDesign ({ 526.624f, 309.389f, knobSize, knobSize }));
        sinusButton.setBounds (scaledFromDesign ({ 55.688f, 413.498f, buttonWidth, buttonHeight }));
        triangleButton.setBounds (scaledFromDesign ({ 55.688f, 461.998f, buttonWidth, buttonHeight }));
        stereoButton.setBounds (scaledFromDesign ({ 55.688f, 510.498f, buttonWidth, buttonHeight }));
        zoomHintLabel.setBounds (scaledFromDesign ({ 544.09f, 21.072f, zoomHintWidth, zoomHintHeight }));
    }
} // namespace dravolin
