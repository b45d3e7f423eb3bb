/*
 * Opens a VST3 bundle through JUCE's hosting classes and moves plug-in states through the XML
 * wrapper that JUCE's host puts around them. Loading first scans the bundle for a description,
 * then creates, configures and prepares the instance. Reading a state unwraps it in two steps, the
 * host's XML and then the client's trailer, while writing builds only the XML wrapper.
 */
#include "PluginHost.h"

namespace PluginHost
{
    std::unique_ptr<juce::PluginDescription> describe (const juce::File& bundle)
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundle.getFullPathName());

        if (found.isEmpty())
            return nullptr;

        // Copied because found owns its descriptions and deletes them on return. If the bundle
        // holds several types, the first one counts.
        return std::make_unique<juce::PluginDescription> (*found.getFirst());
    }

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

        // The layout has exactly one input and one output bus, so a plug-in with another number of
        // buses refuses it; its own buses are then switched on as they are. Either way this comes
        // before prepareToPlay, which must see the final channel layout.
        if (! instance->setBusesLayout (stereo))
            instance->enableAllBuses();

        instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
        instance->prepareToPlay (sampleRate, blockSize);
        return instance;
    }

    namespace
    {
        // What JUCE's VST3 host stores: its own XML, holding the component's
        // state base64-encoded.
        const juce::Identifier hostStateTag ("VST3PluginState"), componentStateTag ("IComponent");

        // JUCE's VST3 client appends its private data to the plug-in's bytes:
        // eight zero bytes, the data, their size as 64 bits and this name.
        constexpr const char* jucePrivateDataName = "JUCEPrivateData";
    }

    juce::MemoryBlock getComponentState (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock hostState;
        instance.getStateInformation (hostState);
        juce::MemoryBlock state;

        // State that is not in JUCE's binary XML form, or has no component element, falls through
        // both tests and leaves the result empty.
        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
            if (const auto* component = xml->getChildByName (componentStateTag))
                state.fromBase64Encoding (component->getAllSubText());

        return state;
    }

    juce::MemoryBlock getPluginState (juce::AudioPluginInstance& instance)
    {
        auto state = getComponentState (instance);
        const auto nameSize = std::strlen (jucePrivateDataName);
        // Everything in the trailer but the private data itself: 15 bytes of name and two 8-byte
        // fields, 31 in all. With 20 bytes of private data, a 151-byte component state is cut to
        // 151 - 31 - 20 = 100 bytes.
        const auto fixedSize = nameSize + 2 * sizeof (juce::uint64);

        if (state.getSize() >= fixedSize
            && std::memcmp (state.begin() + state.getSize() - nameSize, jucePrivateDataName, nameSize) == 0)
        {
            const auto privateSize = juce::ByteOrder::littleEndianInt64 (state.begin() + state.getSize() - nameSize - sizeof (juce::uint64));

            // The size comes from the data, so it is checked against what is left before it is
            // subtracted; a larger one would wrap the unsigned result. When the check fails, the
            // state is returned uncut.
            if (privateSize <= state.getSize() - fixedSize)
                state.setSize (state.getSize() - fixedSize - (size_t) privateSize);
        }

        return state;
    }

    void setPluginState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
    {
        juce::XmlElement hostState (hostStateTag);
        hostState.createNewChildElement (componentStateTag)->addTextElement (state.toBase64Encoding());

        juce::MemoryBlock wrapped;
        juce::AudioProcessor::copyXmlToBinary (hostState, wrapped);
        instance.setStateInformation (wrapped.getData(), (int) wrapped.getSize());
    }

    juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance,
                                                  const juce::String& name)
    {
        // The match is exact and case-sensitive, and the first parameter of that name wins.
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (1024) == name)
                return parameter;

        return nullptr;
    }
}
