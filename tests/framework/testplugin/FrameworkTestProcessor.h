#pragma once

#include "PluginProcessor.h"

/** A plug-in made of the framework alone, for the framework's tests: one
    parameter of each kind the framework handles (stepped floats with the
    shared value texts, a choice, a bool), two factory presets packed as a
    product's are, and an editor whose panel holds two knobs and a button. It
    leaves the sound alone, so that a test sees the framework's work only. */
class FrameworkTestProcessor final : public PluginProcessor
{
public:
    FrameworkTestProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /** The choices of "Division", in order. */
    static const juce::StringArray divisions;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void prepareEffect (double, int) override {}
    void processBlockDouble (juce::AudioBuffer<double>&, juce::MidiBuffer&) override {}
};
