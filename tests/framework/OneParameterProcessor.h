#pragma once

#include "FrameworkTestProcessor.h"
#include "PluginEditor.h"
#include "PluginProcessor.h"

/** A descriptor with the test plug-in's sizes and no resources, for a test to adjust. */
inline PluginDescriptor testDescriptor()
{
    return { .name = "onetest", .productName = "OneTest",
             .geometry = FrameworkTestProcessor::geometry,
             .buildDate = "Nov 21 2026",
             .patchExtension = "onetest", .folderWord = "ONETEST", .saveDialogTitle = "Save Patch OneTest",
             .factoryArchive = nullptr, .factoryArchiveSize = 0,
             .panelImage = nullptr, .panelImageSize = 0 };
}

/** The smallest plug-in on the framework: one parameter ("Gain"), no DSP, an
    editor with an empty panel, and whatever descriptor a test gives it, so a
    test can try pictures, archives and sizes that no real plug-in carries. */
class OneParameterProcessor final : public PluginProcessor
{
public:
    explicit OneParameterProcessor (const PluginDescriptor& descriptorToUse)
        : PluginProcessor (descriptorToUse, layout())
    {
    }

    juce::AudioProcessorEditor* createEditor() override
    {
        return new PluginEditor (*this, std::make_unique<juce::Component>());
    }

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout layout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout parameters;
        parameters.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "Gain", 1 }, "GAIN", 0.0f, 1.0f, 0.5f));
        return parameters;
    }

    void prepareEffect (double, int) override {}
    void processBlockDouble (juce::AudioBuffer<double>&, juce::MidiBuffer&) override {}
};
