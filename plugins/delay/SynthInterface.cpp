/*
 * Builds the delay's panel and lays it out. The constructor ties each control to its parameter by
 * ID, then joins the free and the synced time knob, the SYNC button and the two range labels into
 * one pair that shares a place on the panel. On every resize the controls are placed from design
 * coordinates, and the range labels' fonts are rescaled as well.
 */
#include "SynthInterface.h"

namespace kestrune
{
    namespace
    {
        constexpr float rangeLabelSize = 20.0f;
        const juce::Colour stereoOnColour { 0xFFFFFF00 };
        const juce::Colour syncOnColour { 0xFFFFA500 };
    }

    // timePair is declared last in the class, so the knobs, button and labels passed to it here
    // are already constructed.
    SynthInterface::SynthInterface (KestruneAudioProcessor& processorToUse)
        : ControlPanel (processorToUse),
          timeKnob (processorToUse, "DelayTime"),
          feedbackKnob (processorToUse, "DelayFeedBack"),
          mixKnob (processorToUse, "DelayMixAmount"),
          syncedTimeKnob (processorToUse, "DelayTimeSynced"),
          flutterKnob (processorToUse, "DelayFlutter"),
          stereoButton (processorToUse, "DelayStereo"),
          syncButton (processorToUse, "DelaySync"),
          timePair { timeKnob, syncedTimeKnob, syncButton, rangeMinLabel, rangeMaxLabel, freeTimeRange(), syncedTimeRange() }
    {
        setupSlider (timeKnob, timeAttachment, "DelayTime");
        setupSlider (feedbackKnob, feedbackAttachment, "DelayFeedBack");
        setupSlider (mixKnob, mixAttachment, "DelayMixAmount");
        setupSlider (syncedTimeKnob, syncedTimeAttachment, "DelayTimeSynced");
        setupSlider (flutterKnob, flutterAttachment, "DelayFlutter");

        setupButton (stereoButton, stereoAttachment, "DelayStereo", "STEREO", stereoOnColour);
        setupButton (syncButton, syncAttachment, "DelaySync", "SYNC", syncOnColour);

        setupSyncedKnobPair (timePair, rangeLabelSize);
        setupZoomHint();
    }

    SynthInterface::~SynthInterface() = default;

    ControlPanel::RangeTexts SynthInterface::freeTimeRange()
    {
        // %g drops trailing zeros, giving "15ms" and "1.5s". The numbers repeat the processor's
        // time limits, which are local to its source file.
        return { juce::String::formatted ("%gms", 15.0), juce::String::formatted ("%gs", 1.5) };
    }

    ControlPanel::RangeTexts SynthInterface::syncedTimeRange()
    {
        // With the present seven divisions this gives "1/1" and "1/16"; the dotted values lie
        // between them.
        const auto& divisions = KestruneAudioProcessor::tempoDivisions;
        return { divisions[0], divisions[divisions.size() - 1] };
    }

    void SynthInterface::resized()
    {
        placeSyncedKnob (timePair, { 335.447f, 282.389f, knobSize, knobSize });
        feedbackKnob.setBounds (scaledFromDesign ({ 335.347f, 435.389f, knobSize, knobSize }));
        mixKnob.setBounds (scaledFromDesign ({ 536.448f, 282.389f, knobSize, knobSize }));
        flutterKnob.setBounds (scaledFromDesign ({ 536.448f, 435.389f, knobSize, knobSize }));
        // The buttons sit 153 units apart, the same as the two knob rows, so a row moves as a
        // whole only if both change.
        stereoButton.setBounds (scaledFromDesign ({ 50.449f, 298.383f, 152.514f, buttonHeight }));
        syncButton.setBounds (scaledFromDesign ({ 50.449f, 451.383f, 152.514f, buttonHeight }));
        rangeMinLabel.setBounds (scaledFromDesign ({ 265.55f, 332.176f, 57.047f, 19.492f }));
        rangeMaxLabel.setBounds (scaledFromDesign ({ 424.049f, 332.176f, 57.047f, 19.492f }));
        zoomHintLabel.setBounds (scaledFromDesign ({ 536.416f, 21.072f, zoomHintWidth, zoomHintHeight }));

        // A label's bounds do not alter its font, so the text size has to follow the panel's scale
        // separately.
        rescaleLabelFont (rangeMinLabel, rangeLabelSize);
        rescaleLabelFont (rangeMaxLabel, rangeLabelSize);
    }
} // namespace kestrune
