/*
 * Builds the chorus's panel and lays it out. The constructor ties every knob and button to a
 * processor parameter by its ID, pairs SINUS with TRIANGLE and then adds the zoom hint. After
 * that, resized places the same controls from fixed design coordinates, which scaledFromDesign
 * converts for the panel's present size.
 */
#include "SynthInterface.h"

namespace mirelune
{
    namespace
    {
        const juce::Colour buttonOnColour { 0xFFFFFF00 };
        constexpr float buttonWidth = 152.514f;
    }

    SynthInterface::SynthInterface (MireluneAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          rateKnob (processorToUse, "ChoLfoFreq"),
          depthKnob (processorToUse, "ChoDepth"),
          wetKnob (processorToUse, "ChoWetAmount"),
          asymmetryKnob (processorToUse, "ChoAsym"),
          sinusButton (processorToUse, "ChoSinus"),
          triangleButton (processorToUse, "ChoTriangle"),
          stereoButton (processorToUse, "ChoStereoMode")
    {
        // Each ID is written twice, in the initialiser list and here. The two must agree, or a
        // knob would be built for one parameter and attached to another.
        setupSlider (rateKnob, rateAttachment, "ChoLfoFreq");
        setupSlider (depthKnob, depthAttachment, "ChoDepth");
        setupSlider (wetKnob, wetAttachment, "ChoWetAmount");
        setupSlider (asymmetryKnob, asymmetryAttachment, "ChoAsym");

        setupButton (sinusButton, sinusAttachment, "ChoSinus", "SINUS", buttonOnColour);
        setupButton (triangleButton, triangleAttachment, "ChoTriangle", "TRIANGLE", buttonOnColour);
        setupButton (stereoButton, stereoAttachment, "ChoStereoMode", "STEREO", buttonOnColour);

        // The waveform follows SINUS alone, so the pair settles on it.
        setupRadioPair (sinusButton, triangleButton, waveformGroup, "ChoSinus");

        setupZoomHint();
    }

    // Members are destroyed in reverse order of declaration, so the attachments go before the
    // knobs and buttons they refer to.
    SynthInterface::~SynthInterface() = default;

    void SynthInterface::resized()
    {
        rateKnob.setBounds (scaledFromDesign ({ 353.066f, 468.389f, knobSize, knobSize }));
        depthKnob.setBounds (scaledFromDesign ({ 542.065f, 468.389f, knobSize, knobSize }));
        wetKnob.setBounds (scaledFromDesign ({ 542.065f, 303.389f, knobSize, knobSize }));
        asymmetryKnob.setBounds (scaledFromDesign ({ 353.066f, 303.389f, knobSize, knobSize }));
        // The three buttons step down the column by 82.5 design units: 319.383, 401.883, 484.383.
        sinusButton.setBounds (scaledFromDesign ({ 36.13f, 319.383f, buttonWidth, buttonHeight }));
        triangleButton.setBounds (scaledFromDesign ({ 36.13f, 401.883f, buttonWidth, buttonHeight }));
        stereoButton.setBounds (scaledFromDesign ({ 36.13f, 484.383f, buttonWidth, buttonHeight }));
        zoomHintLabel.setBounds (scaledFromDesign ({ 542.532f, 21.072f, zoomHintWidth, zoomHintHeight }));
    }
} // namespace mirelune
