/*
 * Builds the delay's control panel and lays it out. The constructor ties the knobs and buttons to
 * the processor's parameters by ID, then passes the free and synced time knobs, the SYNC button
 * and the two range labels to the base class as one pair, with both sets of range texts. resized()
 * converts the design rectangles of KestrunePanelLayout to the current size, giving that pair one
 * shared knob position.
 */
#include "SynthInterface.h"
#include "KestrunePanelLayout.h"

namespace kestrune
{
    namespace
    {
        namespace layout = KestrunePanelLayout;

        // The panel artwork spells out the same two colours for its STEREO and SYNC fields, so a
        // change here belongs there too.
        const juce::Colour stereoOnColour { 0xFFFFFF00 };
        const juce::Colour syncOnColour { 0xFFFFA500 };
    }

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

        setupSyncedKnobPair (timePair, layout::rangeLabelSize);
        setupZoomHint();
    }

    // Members are destroyed in reverse order of declaration, so the attachments let go of their
    // sliders and buttons while those still exist.
    SynthInterface::~SynthInterface() = default;

    // %g drops trailing zeros: 15.0 becomes "15ms" and 1.5 becomes "1.5s", the same texts the
    // artwork carries.
    ControlPanel::RangeTexts SynthInterface::freeTimeRange()
    {
        return { juce::String::formatted ("%gms", 15.0), juce::String::formatted ("%gs", 1.5) };
    }

    // Relies on tempoDivisions running from longest to shortest: its first entry labels the low
    // end, its last the high end.
    ControlPanel::RangeTexts SynthInterface::syncedTimeRange()
    {
        const auto& divisions = KestruneAudioProcessor::tempoDivisions;
        return { divisions[0], divisions[divisions.size() - 1] };
    }

    void SynthInterface::resized()
    {
        placeSyncedKnob (timePair, layout::timeKnob);
        feedbackKnob.setBounds (scaledFromDesign (layout::feedbackKnob));
        mixKnob.setBounds (scaledFromDesign (layout::mixKnob));
        flutterKnob.setBounds (scaledFromDesign (layout::flutterKnob));
        stereoButton.setBounds (scaledFromDesign (layout::stereoButton));
        syncButton.setBounds (scaledFromDesign (layout::syncButton));
        placeRangeLabels (timePair, layout::rangeMinLabel, layout::rangeMaxLabel, layout::rangeLabelSize);
        zoomHintLabel.setBounds (scaledFromDesign (layout::zoomHint));
    }
} // namespace kestrune
