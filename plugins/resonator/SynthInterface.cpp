/*
 * Builds the resonator's panel: four knobs in a lower row and the pattern knob above them. The
 * constructor binds them to parameters by ID, and resized() scales their places from
 * CorvessaPanelLayout, which the artwork shares.
 */
#include "SynthInterface.h"
#include "CorvessaPanelLayout.h"

namespace corvessa
{
    namespace layout = CorvessaPanelLayout;

    SynthInterface::SynthInterface (CorvessaAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          lowGainKnob (processorToUse, "ResLowGain"),
          midGainKnob (processorToUse, "ResMidGain"),
          highGainKnob (processorToUse, "ResHighGain"),
          dryWetKnob (processorToUse, "ResDryWet"),
          patternKnob (processorToUse, "ResPattern")
    {
        // The ID here must be the one the knob was constructed with, or knob and attachment would
        // refer to different parameters.
        setupSlider (lowGainKnob, lowGainAttachment, "ResLowGain");
        setupSlider (midGainKnob, midGainAttachment, "ResMidGain");
        setupSlider (highGainKnob, highGainAttachment, "ResHighGain");
        setupSlider (dryWetKnob, dryWetAttachment, "ResDryWet");
        setupSlider (patternKnob, patternAttachment, "ResPattern");

        setupZoomHint();
    }

    SynthInterface::~SynthInterface() = default;

    void SynthInterface::resized()
    {
        // Move a knob in the layout header, not here, so that the rings drawn around it move
        // along.
        lowGainKnob.setBounds (scaledFromDesign (layout::lowGainKnob));
        midGainKnob.setBounds (scaledFromDesign (layout::midGainKnob));
        highGainKnob.setBounds (scaledFromDesign (layout::highGainKnob));
        dryWetKnob.setBounds (scaledFromDesign (layout::dryWetKnob));
        patternKnob.setBounds (scaledFromDesign (layout::patternKnob));
        zoomHintLabel.setBounds (scaledFromDesign (layout::zoomHint));
    }
} // namespace corvessa
