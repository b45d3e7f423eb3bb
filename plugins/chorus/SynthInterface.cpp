/*
 * Builds the chorus's control panel and keeps its children in place. The constructor ties each
 * knob and button to a parameter ID through an attachment, then joins the two waveform buttons
 * into a radio pair. On every resize the children go back to the design rectangles of
 * MirelunePanelLayout, scaled to the current size; the artwork draws around the same rectangles,
 * so a control is moved there and not here.
 */
#include "SynthInterface.h"
#include "MirelunePanelLayout.h"

namespace mirelune
{
    namespace
    {
        namespace layout = MirelunePanelLayout;

        const juce::Colour buttonOnColour { 0xFFFFFF00 };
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
        // The ID given here must be the one its control was constructed with. The attachments are
        // declared after the controls in the class, so they are destroyed first and can still
        // detach from a living slider or button.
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

    SynthInterface::~SynthInterface() = default;

    void SynthInterface::resized()
    {
        rateKnob.setBounds (scaledFromDesign (layout::rateKnob));
        depthKnob.setBounds (scaledFromDesign (layout::depthKnob));
        wetKnob.setBounds (scaledFromDesign (layout::wetKnob));
        asymmetryKnob.setBounds (scaledFromDesign (layout::asymmetryKnob));
        sinusButton.setBounds (scaledFromDesign (layout::sinusButton));
        triangleButton.setBounds (scaledFromDesign (layout::triangleButton));
        stereoButton.setBounds (scaledFromDesign (layout::stereoButton));
        zoomHintLabel.setBounds (scaledFromDesign (layout::zoomHint));
    }
} // namespace mirelune
