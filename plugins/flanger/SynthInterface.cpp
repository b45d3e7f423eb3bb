/*
 * Builds the flanger's control panel and lays it out. The constructor creates the knobs and
 * buttons for their parameter IDs, attaches them, and then joins SINUS and TRIANGLE into a radio
 * pair. resized() places everything from the design rectangles in DravolinPanelLayout, which keeps
 * the controls over the matching parts of the background picture.
 */
#include "SynthInterface.h"
#include "DravolinPanelLayout.h"

namespace dravolin
{
    namespace
    {
        namespace layout = DravolinPanelLayout;

        const juce::Colour buttonOnColour { 0xFFFFFF00 };
    }

    // A control's ID appears twice, here in the initialiser list and again in its setup call
    // below; the two must name the same parameter.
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
        setupSlider (rateKnob, rateAttachment, "FlaLfoFreq");
        setupSlider (asymmetryKnob, asymmetryAttachment, "FlaLfoAsym");
        setupSlider (colorKnob, colorAttachment, "FlaColor");
        setupSlider (feedbackKnob, feedbackAttachment, "FlaFeedBack");
        setupSlider (wetKnob, wetAttachment, "FlaWetAmount");

        // SINUS and TRIANGLE are separate bool parameters with an attachment each, so choosing a
        // wave has to change both; the radio pair below keeps them opposite.
        setupButton (sinusButton, sinusAttachment, "FlaSinus", "SINUS", buttonOnColour);
        setupButton (triangleButton, triangleAttachment, "FlaTriangle", "TRIANGLE", buttonOnColour);
        setupButton (stereoButton, stereoAttachment, "FlaStereoMode", "STEREO", buttonOnColour);

        // The DSP follows FlaSinus alone, so the pair opens on the wave it plays.
        setupRadioPair (sinusButton, triangleButton, waveRadioGroup, "FlaSinus");

        setupZoomHint();
    }

    // The attachments are declared after the controls and so are destroyed before them, which they
    // need because they refer to those controls.
    SynthInterface::~SynthInterface() = default;

    // Bounds are recomputed from design units on every size change rather than scaled from the
    // previous bounds, so rounding errors do not build up over repeated zooming.
    void SynthInterface::resized()
    {
        rateKnob.setBounds (scaledFromDesign (layout::rateKnob));
        asymmetryKnob.setBounds (scaledFromDesign (layout::asymmetryKnob));
        colorKnob.setBounds (scaledFromDesign (layout::colorKnob));
        feedbackKnob.setBounds (scaledFromDesign (layout::feedbackKnob));
        wetKnob.setBounds (scaledFromDesign (layout::wetKnob));
        sinusButton.setBounds (scaledFromDesign (layout::sinusButton));
        triangleButton.setBounds (scaledFromDesign (layout::triangleButton));
        stereoButton.setBounds (scaledFromDesign (layout::stereoButton));
        zoomHintLabel.setBounds (scaledFromDesign (layout::zoomHint));
    }
} // namespace dravolin
