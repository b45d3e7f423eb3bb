#pragma once

#include "PluginProcessor.h"

#include <gtest/gtest.h>

/** A fresh processor of one plug-in, and its parameters read and typed as a
    host or a user would. */
template <typename Processor>
struct ParameterFixture : testing::Test
{
    Processor processor;

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        auto* found = processor.valueTreeState.getParameter (id);
        EXPECT_NE (found, nullptr) << id;
        return *found;
    }

    // What a typed text sets, in the parameter's own units.
    float typed (const juce::String& id, const juce::String& text)
    {
        auto& p = parameter (id);
        return p.convertFrom0to1 (p.getValueForText (text));
    }

    juce::String shown (const juce::String& id, float value)
    {
        auto& p = parameter (id);
        return p.getText (p.convertTo0to1 (value), 1024);
    }

    float value (const juce::String& id)
    {
        return processor.valueTreeState.getRawParameterValue (id)->load();
    }

    // The value a knob step lands on, as the parameter stores it.
    float stepped (const juce::String& id, float wanted)
    {
        auto& p = parameter (id);
        return p.convertFrom0to1 (p.convertTo0to1 (wanted));
    }
};
