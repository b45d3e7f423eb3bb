/*
 * Passes the parameter and a prompt worded for buttons to MidiLearnWidget.
 */
#include "CustomButton.h"

CustomButton::CustomButton (PluginProcessor& processorToUse, const juce::String& parameterID)
    : MidiLearnWidget (processorToUse, parameterID, "MIDI Learn (Appuyez sur un Pad/Bouton !)")
{
}

CustomButton::~CustomButton() = default;
