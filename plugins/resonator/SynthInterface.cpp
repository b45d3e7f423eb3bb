/*
 * Builds the resonator's five knobs, binds each one to its parameter and places them over the
 * background picture. Positions are kept in design units and scaled to the current panel size on
 * each resize.
 */
#include "SynthInterface.h"

namespace corvessa
{
    SynthInterface::SynthInterface (CorvessaAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          lowGainKnob (processorToUse, "ResLowGain"),
          midGainKnob (processorToUse, "ResMidGain"),
          highGainKnob (processorToUse, "ResHighGain"),
          dryWetKnob (processorToUse, "ResDryWet"),
          patternKnob (processorToUse, "ResPattern")
    {
        // Each ID repeats the one given to the knob's constructor; a mismatch would leave the knob
        // bound to two different parameters.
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
        // The four lower knobs stand 166 design units apart on one row.
        lowGainKnob.setBounds (scaledFromDesign ({ 57.008f, 432.389f, knobSize, knobSize }));
        midGainKnob.setBounds (scaledFromDesign ({ 223.008f, 432.389f, knobSize, knobSize }));
        highGainKnob.setBounds (scaledFromDesign ({ 389.008f, 432.389f, knobSize, knobSize }));
        dryWetKnob.setBounds (scaledFromDesign ({ 555.008f, 432.389f, knobSize, knobSize }));
        // Stands 171 design units above the row and close to its middle: the outer knobs' left
        // edges average 306.008.
        patternKnob.setBounds (scaledFromDesign ({ 307.007f, 261.389f, knobSize, knobSize }));
        zoomHintLabel.setBounds (scaledFromDesign ({ 527.974f, 24.072f, zoomHintWidth, zoomHintHeight }));
    }
} // namespace corvessa
