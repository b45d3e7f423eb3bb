#include "SynthInterface.h"
#include "SylvaranPanelLayout.h"

namespace sylvaran
{
    namespace
    {
        namespace layout = SylvaranPanelLayout;

        const juce::Colour stereoOnColour { 0xFFFFFF00 };
        const juce::Colour syncOnColour { 0xFFFFA500 };
    }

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
        setupSlider (colorKnob, colorAttachment, "PhaseColor");
        setupSlider (asymmetryKnob, asymmetryAttachment, "PhaseLfoAsymetry");
        setupSlider (stagesKnob, stagesAttachment, "PhaseNbStageActive");
        setupSlider (rateKnob, rateAttachment, "PhaseLfoFrequency");
        setupSlider (wetKnob, wetAttachment, "PhaseWetAmount");
        setupSlider (spreadKnob, spreadAttachment, "PhaseSpread");
        setupSlider (syncedRateKnob, syncedRateAttachment, "PhaseLfoFrequencySynced");

        setupButton (stereoButton, stereoAttachment, "PhaseStereo", "STEREO", stereoOnColour);
        setupButton (syncButton, syncAttachment, "PhaseSync", "SYNC", syncOnColour);

        setupSyncedKnobPair (ratePair, layout::rangeLabelSize);
        setupZoomHint();
    }

    SynthInterface::~SynthInterface() = default;

    ControlPanel::RangeTexts SynthInterface::freeRateRange (const SylvaranAudioProcessor& phaser)
    {
        const auto range = phaser.valueTreeState.getParameterRange ("PhaseLfoFrequency");
        return { juce::String::formatted ("%g", (double) range.start),
                 juce::String::formatted ("%g", (double) range.end) };
    }

    ControlPanel::RangeTexts SynthInterface::syncedRateRange()
    {
        const auto& divisions = SylvaranAudioProcessor::tempoDivisions;
        return { divisions[0], divisions[divisions.size() - 1] };
    }

    void SynthInterface::resized()
    {
        colorKnob.setBounds (scaledFromDesign (layout::colorKnob));
        asymmetryKnob.setBounds (scaledFromDesign (layout::asymmetryKnob));
        stagesKnob.setBounds (scaledFromDesign (layout::stagesKnob));
        placeSyncedKnob (ratePair, layout::rateKnob);
        wetKnob.setBounds (scaledFromDesign (layout::wetKnob));
        spreadKnob.setBounds (scaledFromDesign (layout::spreadKnob));
        stereoButton.setBounds (scaledFromDesign (layout::stereoButton));
        syncButton.setBounds (scaledFromDesign (layout::syncButton));
        placeRangeLabels (ratePair, layout::rangeMinLabel, layout::rangeMaxLabel, layout::rangeLabelSize);
        zoomHintLabel.setBounds (scaledFromDesign (layout::zoomHint));
    }
} // namespace sylvaran
