#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in states a host-level test feeds in and reads back, in the
    forms a host keeps them. */
namespace HostedStates
{
    /** A plug-in state (as a patch file holds it) whose root holds the given
        children. */
    inline juce::MemoryBlock pluginState (const juce::String& children)
    {
        const juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters>" + children + "</Parameters>");
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    /** A plug-in state as JUCE's VST3 host keeps it: the component's bytes, in
        base64, under "IComponent". */
    inline juce::MemoryBlock hostStateFor (const juce::MemoryBlock& state)
    {
        juce::XmlElement xml ("VST3PluginState");
        xml.createNewChildElement ("IComponent")->addTextElement (state.toBase64Encoding());
        juce::MemoryBlock hostState;
        juce::AudioProcessor::copyXmlToBinary (xml, hostState);
        return hostState;
    }

    /** The plug-in's own state inside the host's. JUCE's VST3 client follows it
        with private data of its own, which the state's length field excludes. */
    inline juce::MemoryBlock pluginStateIn (const juce::MemoryBlock& hostState)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

        if (xml == nullptr || xml->getChildByName ("IComponent") == nullptr)
            return {};

        juce::MemoryBlock bytes;
        bytes.fromBase64Encoding (xml->getChildByName ("IComponent")->getAllSubText());

        if (bytes.getSize() < 9 || std::memcmp (bytes.getData(), "VC2!", 4) != 0)
            return {};

        const auto length = juce::ByteOrder::littleEndianInt (static_cast<const char*> (bytes.getData()) + 4);
        bytes.setSize (std::min ((size_t) length + 9, bytes.getSize()));
        return bytes;
    }

    inline juce::MemoryBlock pluginStateOf (juce::AudioProcessor& instance)
    {
        juce::MemoryBlock hostState;
        instance.getStateInformation (hostState);
        return pluginStateIn (hostState);
    }

    /** Hands a plug-in state to the hosted instance as a host restores a session. */
    inline void restore (juce::AudioProcessor& instance, const juce::MemoryBlock& state)
    {
        const auto hostState = hostStateFor (state);
        instance.setStateInformation (hostState.getData(), (int) hostState.getSize());
    }
}
