/*
 * Builds a small plug-in on StereoEffectProcessor: a descriptor, six parameters in one group and
 * an editor around the test panel. The constructor hands the descriptor and the layout to the
 * base, which holds the value tree, and only then looks up the raw value that is read for each
 * block. Each createEditor call makes a new panel and passes it to the shared editor.
 */
#include "FrameworkTestProcessor.h"
#include "FrameworkTestPanel.h"

#include "ParameterFactory.h"
#include "PluginEditor.h"
#include "ValueTexts.h"

#include <FrameworkTestPluginAssets.h>

namespace
{
    // No picture: the panel is drawn plain.
    const PluginDescriptor frameworkTestDescriptor {
        .name = "frameworktest",
        .productName = "FrameworkTest",
        .geometry = FrameworkTestProcessor::geometry,
        .buildDate = "Nov 21 2026",
        .patchExtension = "frameworktest",
        .folderWord = "FRAMEWORKTEST",
        .saveDialogTitle = "Save Patch FrameworkTest",
        .factoryArchive = FrameworkTestPluginAssets::Factory_zip,
        .factoryArchiveSize = FrameworkTestPluginAssets::Factory_zipSize,
        .panelImage = nullptr,
        .panelImageSize = 0,
    };

    // The second argument is ignored; a value of 2.0 reads "2".
    juce::String wholeNumberText (float value, int)
    {
        return juce::String (juce::roundToInt (value));
    }
}

const juce::StringArray FrameworkTestProcessor::divisions { "1/1", "1/2", "1/4D", "1/4", "1/8D", "1/8" };

FrameworkTestProcessor::FrameworkTestProcessor()
    : StereoEffectProcessor (frameworkTestDescriptor, createParameterLayout())
{
    // The ID must match the one in createParameterLayout exactly: an unknown ID gives a null
    // pointer, which updateParameterSnapshot would dereference.
    raw.mix = valueTreeState.getRawParameterValue ("Mix");
}

juce::AudioProcessorValueTreeState::ParameterLayout FrameworkTestProcessor::createParameterLayout()
{
    auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_TEST", "TEST", "|");

    group->addChild (ParameterFactory::makeFloat ("Depth", "DEPTH", 0.0f, 1.0f, 0.01f, 0.0f, "ratio", percentToText, percentFromText));
    group->addChild (ParameterFactory::makeFloat ("Rate", "RATE", 0.01f, 10.0f, 0.01f, 0.1f, "scalar", hertzToText, hertzFromText));
    // The index counts from zero, so 3 stands for "1/4".
    group->addChild (ParameterFactory::makeChoice ("Division", "DIVISION", divisions, 3));
    group->addChild (ParameterFactory::makeFloat ("Mix", "MIX", 0.0f, 1.0f, 0.01f, 1.0f, "ratio", percentToText, percentFromText));
    // Steps of 1 from 0 to 2 leave three values, so the whole-number text loses nothing.
    group->addChild (ParameterFactory::makeFloat ("Spread", "SPREAD", 0.0f, 2.0f, 1.0f, 0.0f, "scalar", wholeNumberText, zeroToTwoFromText));
    group->addChild (ParameterFactory::makeBool ("Sync", "SYNC", false));

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::move (group));
    return layout;
}

juce::AudioProcessorEditor* FrameworkTestProcessor::createEditor()
{
    return new PluginEditor (*this, std::make_unique<FrameworkTestPanel> (*this));
}
