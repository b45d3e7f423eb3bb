#pragma once

#include "MidiLearnWidget.h"

/** The rotary knob of every control panel, with MIDI learn and a value-entry
    box: a double-click opens a small text field over the knob in which the
    user types a value in the parameter's own terms. The panel sets the style,
    range and attachment. */
class CustomSlider : public MidiLearnWidget<juce::Slider>
{
public:
    CustomSlider (PluginProcessor& processor, const juce::String& paramID);
    ~CustomSlider() override;

    /** Opens the value-entry box, 80 by 24 pixels centred on the knob in its
        parent, holding the knob's value text stripped to its digits, signs and
        points. Return commits what was typed (an untouched box changes
        nothing); Escape or a focus loss drops it. */
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void commitTypedValue();

    juce::TextEditor valueEditor;
    juce::String shownText; // what the box opened with

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomSlider)
};
