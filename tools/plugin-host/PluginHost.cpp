/*
 * Opens a VST3 bundle as a plug-in instance ready to process audio, and finds its parameters by
 * name. Loading goes from description to instance, then buses, then preparation.
 */
#include "PluginHost.h"

namespace PluginHost
{
    // Returns a copy of the first plug-in found, because the list deletes its own entries on
    // return.
    std::unique_ptr<juce::PluginDescription> describe (const juce::File& bundle)
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundle.getFullPathName());

        if (found.isEmpty())
            return nullptr;

        return std::make_unique<juce::PluginDescription> (*found.getFirst());
    }

    // Gives nullptr on failure, with error filled in here when the bundle holds no plug-in and
    // otherwise left to the format.
    std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& bundle,
                                                     double sampleRate, int blockSize,
                                                     juce::String& error)
    {
        const auto description = describe (bundle);

        if (description == nullptr)
        {
            error = "no plug-in found in " + bundle.getFullPathName();
            return nullptr;
        }

        juce::VST3PluginFormat format;
        auto instance = format.createInstanceFromDescription (*description, sampleRate, blockSize, error);

        if (instance == nullptr)
            return nullptr;

        // JUCE's VST3 host leaves the buses as the plug-in declares them
        // (inactive); a DAW turns them on before playback.
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());

        // A plug-in that refuses stereo in and out gets its own buses switched on instead.
        if (! instance->setBusesLayout (stereo))
            instance->enableAllBuses();

        // Comes after the bus setup, so that the plug-in prepares for its final channels.
        instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
        instance->prepareToPlay (sampleRate, blockSize);
        return instance;
    }

    // The first parameter with exactly this name wins. The instance owns the result, so the
    // pointer must not outlive it.
    juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance,
                                                  const juce::String& name)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (1024) == name)
                return parameter;

        return nullptr;
    }
}
