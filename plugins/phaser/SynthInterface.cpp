/*
 * Builds the phaser's panel and lays it out. The constructor binds the controls to parameters by
 * ID, then joins both rate knobs, SYNC and the two range labels in ratePair, which is set up and
 * placed as one position. resized() turns design units into bounds. Its positions are also those
 * of SylvaranPanelLayout, around which the artwork is drawn, so the two must change together.
 */
#include "SynthInterface.h"

namespace sylvaran
{
    namespace
    {
        constexpr float rangeLabelSize = 20.0f;
        const juce::Colour stereoOnColour { 0xFFFFFF00 };
        const juce::Colour syncOnColour { 0xFFFFA500 };
    }

    // ratePair is built from the two rate knobs, SYNC and the labels, so it must stay declared
    // after them in the class: members are initialised in declaration order.
    SynthInterface::SynthInterface (SylvaranAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          stereoButton (processorToUse, "PhaseStereo"),
          syncButton (processorToUse, "PhaseSync"),
          colorKnob (processorToUse, "PhaseColor"),
          asymmetryKnob (processorToUse, "PhaseLfoAsymetry"),
          stagesKnob (processorToUse, "PhaseNbStageActive"),
          rateKnob (processorToUse, "PhaseLfoFrequency"),
          syncedRateKnob (processorToUse, "PhaseLfoFrequencySynced"),
          wetKnob (processorToUse, "PhaseWetAmount"),
          spreadKnob (processorToUse, "PhaseSpread"),
          ratePair { rateKnob, syncedRateKnob, syncButton, rangeMinLabel, rangeMaxLabel,
                     freeRateRange (processorToUse), syncedRateRange() }
    {
        // Each ID is given twice, to the control and to its attachment, and both must name the
        // same parameter.
        setupSlider (colorKnob, colorAttachment, "PhaseColor");
        setupSlider (asymmetryKnob, asymmetryAttachment, "PhaseLfoAsymetry");
        setupSlider (stagesKnob, stagesAttachment, "PhaseNbStageActive");
        setupSlider (rateKnob, rateAttachment, "PhaseLfoFrequency");
        setupSlider (wetKnob, wetAttachment, "PhaseWetAmount");
        setupSlider (spreadKnob, spreadAttachment, "PhaseSpread");
        setupSlider (syncedRateKnob, syncedRateAttachment, "PhaseLfoFrequencySynced");

        setupButton (stereoButton, stereoAttachment, "PhaseStereo", "STEREO", stereoOnColour);
        setupButton (syncButton, syncAttachment, "PhaseSync", "SYNC", syncOnColour);

        setupSyncedKnobPair (ratePair, rangeLabelSize);
        setupZoomHint();
    }

    SynthInterface::~SynthInterface() = default;

    ControlPanel::RangeTexts SynthInterface::freeRateRange (const SylvaranAudioProcessor& phaser)
    {
        const auto range = phaser.valueTreeState.getParameterRange ("PhaseLfoFrequency");
        // %g keeps six significant digits and drops trailing zeros: a float 0.01, which widens to
        // 0.00999999978, shows as 0.01, and 10.0 shows as 10.
        return { juce::String::formatted ("%g", (double) range.start),
                 juce::String::formatted ("%g", (double) range.end) };
    }

    ControlPanel::RangeTexts SynthInterface::syncedRateRange()
    {
        // Only the two ends are read, so the table needs at least one entry and must run from the
        // longest to the shortest division.
        const auto& divisions = SylvaranAudioProcessor::tempoDivisions;
        return { divisions[0], divisions[divisions.size() - 1] };
    }

    void SynthInterface::resized()
    {
        colorKnob.setBounds (scaledFromDesign ({ 307.682f, 451.389f, knobSize, knobSize }));
        asymmetryKnob.setBounds (scaledFromDesign ({ 86.182f, 307.389f, knobSize, knobSize }));
        stagesKnob.setBounds (scaledFromDesign ({ 307.682f, 307.389f, knobSize, knobSize }));
        // Takes the rectangle in design units, without the scaledFromDesign around the other
        // children's.
        placeSyncedKnob (ratePair, { 517.182f, 307.389f, knobSize, knobSize });
        wetKnob.setBounds (scaledFromDesign ({ 86.182f, 451.389f, knobSize, knobSize }));
        spreadKnob.setBounds (scaledFromDesign ({ 517.182f, 451.389f, knobSize, knobSize }));
        stereoButton.setBounds (scaledFromDesign ({ 51.747f, 198.497f, 150.514f, buttonHeight }));
        syncButton.setBounds (scaledFromDesign ({ 213.747f, 198.497f, 112.235f, buttonHeight }));
        rangeMinLabel.setBounds (scaledFromDesign ({ 457.419f, 354.151f, 47.539f, 19.479f }));
        rangeMaxLabel.setBounds (scaledFromDesign ({ 600.357f, 354.151f, 47.539f, 19.479f }));
        zoomHintLabel.setBounds (scaledFromDesign ({ 535.148f, 19.072f, zoomHintWidth, zoomHintHeight }));

        // A label's font does not follow its bounds, so the text height is rescaled on each resize
        // as well.
        rescaleLabelFont (rangeMinLabel, rangeLabelSize);
        rescaleLabelFont (rangeMaxLabel, rangeLabelSize);
    }
} // namespace sylvaran
