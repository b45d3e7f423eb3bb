#pragma once

#include "MidiLearnWidget.h"

/** The toggle button of every control panel, with MIDI learn. Its text,
    colours, toggling mode and parameter attachment are the panel's. */
class CustomButton : public MidiLearnWidget<juce::TextButton>
{
public:
    CustomButton (PluginProcessor& processor, const juce::String& paramID);
    ~CustomButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomButton)
};
