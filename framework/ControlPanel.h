#pragma once

#include "CustomButton.h"
#include "CustomSlider.h"
#include "PanelLayout.h"
#include "PluginLookAndFeel.h"
#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** What every plug-in's control panel shares: the background picture
    stretched over the panel, the set-up of knobs, toggle buttons and range
    labels, the zoom-hint area, and the rule that scales the panel's design
    layout to its current size. Each plug-in's SynthInterface derives from it,
    declares its controls, attachments and labels, and lays them out in
    resized() with scaledFromDesign() from the rows of its layout table. */
class ControlPanel : public juce::Component
{
public:
    explicit ControlPanel (PluginProcessor& processor);
    ~ControlPanel() override;

    void paint (juce::Graphics&) override;

protected:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    /** A rotary knob dragged vertically or horizontally, without a text box,
        with the value bubble, attached to the parameter. */
    void setupSlider (CustomSlider&, std::unique_ptr<SliderAttachment>&, const juce::String& paramID);

    /** A toggle button with its text, black off, buttonOnColour when on,
        attached to the parameter. */
    void setupButton (CustomButton&, std::unique_ptr<ButtonAttachment>&, const juce::String& paramID,
                      const juce::String& text, juce::Colour buttonOnColour);

    /** Makes two set-up buttons a radio pair in the group, first then
        second, showing the first if its parameter (firstParamID) is above
        0.5, else the second, with click and state notifications. The first
        parameter is the one the sound follows, so it never changes here;
        the second's (the ID of the second button's component) becomes its
        opposite if it is not already: with both on it is switched off, with
        both off on. */
    void setupRadioPair (CustomButton& first, CustomButton& second, int groupId, const juce::String& firstParamID);

    /** A centred black label in Roboto Bold at size × 1.53 pixels. */
    void setupLabel (juce::Label&, float size, const juce::String& text);

    /** The ends of a knob's range as the two range labels show them. */
    struct RangeTexts
    {
        juce::String low, high;
    };

    /** A free knob and a synced knob that share one place of the layout: the
        SYNC button shows the synced one while it is on and the free one while
        it is off, and the two range labels show the shown knob's range ends. */
    struct SyncedKnobPair
    {
        CustomSlider& freeKnob;
        CustomSlider& syncedKnob;
        CustomButton& syncButton;
        juce::Label& rangeMinLabel;
        juce::Label& rangeMaxLabel;
        RangeTexts freeRange;
        RangeTexts syncedRange;
    };

    /** Sets up the pair's range labels with the given size and the texts of
        the SYNC button's state, which its attachment has already set from the
        parameter (also before any block ran), and makes every click
        notification of the button swap knob and texts: a click, and every
        change of the parameter that its attachment passes on. Call after
        setupButton for the SYNC button; the pair must live as long as the
        panel. */
    void setupSyncedKnobPair (SyncedKnobPair& pair, float labelSize);

    /** Gives the knob that the SYNC button shows the shared place; the other
        keeps its bounds, empty until it was once shown. Call from resized(). */
    void placeSyncedKnob (SyncedKnobPair& pair, juce::Rectangle<float> design);

    /** Places the pair's range labels, set up with labelSize, and gives them
        the font height that the panel's current vertical scale calls for.
        Call from resized(). */
    void placeRangeLabels (SyncedKnobPair& pair, juce::Rectangle<float> minDesign, juce::Rectangle<float> maxDesign,
                           float labelSize);

    /** The invisible area near the top right that explains the zoom keys as a tooltip. */
    void setupZoomHint();

    /** A rectangle of the design layout at the panel's current size: each
        coordinate scaled by width or height over the reference size and rounded
        on its own, in single precision. */
    juce::Rectangle<int> scaledFromDesign (juce::Rectangle<float> design) const;

    juce::Label zoomHintLabel;
    PluginProcessor& processor;
    juce::Image backgroundImage;
    PluginLookAndFeel panelLookAndFeel;

private:
    juce::Point<float> designScale() const;

    /** Gives a label set up with the given size the font height that the
        panel's current vertical scale calls for. */
    void rescaleLabelFont (juce::Label&, float size) const;

    /** Shows the knob and range texts that match the pair's SYNC button. */
    void updateSyncDisplay (SyncedKnobPair& pair);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlPanel)
};
