/*
 * Builds plug-in states by hand, restores them through JUCE's VST3 host and sends MIDI controllers
 * to see what the saved state says afterwards. Input goes from pluginState through hostStateFor
 * into setStateInformation; results come back from getStateInformation through pluginStateIn, and
 * savedValue picks one PARAM out of them, so it reads what the plug-in stores and not the host's
 * copy of the value. A block has to be processed between a controller and the reading of the
 * state, because the MIDI buffer travels with processBlock.
 */
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    const juce::File sylvaranBundle { SYLVARAN_BUNDLE };

    // Lays out four marker bytes, the text length as a little-endian 32-bit number, the UTF-8 text
    // and one zero byte. The length counts the text alone, so the block is 9 bytes longer than the
    // text. JUCE's getXmlFromBinary reads the same layout.
    juce::MemoryBlock pluginState (const juce::String& children)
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
    juce::MemoryBlock hostStateFor (const juce::MemoryBlock& state)
    {
        juce::XmlElement xml ("VST3PluginState");
        xml.createNewChildElement ("IComponent")->addTextElement (state.toBase64Encoding());
        juce::MemoryBlock hostState;
        juce::AudioProcessor::copyXmlToBinary (xml, hostState);
        return hostState;
    }

    /** The plug-in's own state inside the host's. JUCE's VST3 client follows it
        with private data of its own, which the state's length field excludes. */
    juce::MemoryBlock pluginStateIn (const juce::MemoryBlock& hostState)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

        if (xml == nullptr || xml->getChildByName ("IComponent") == nullptr)
            return {};

        juce::MemoryBlock bytes;
        bytes.fromBase64Encoding (xml->getChildByName ("IComponent")->getAllSubText());

        // Nine bytes is the smallest possible state, 4 + 4 + 0 + 1. Testing the size first keeps
        // memcmp and the reading of the length inside the block.
        if (bytes.getSize() < 9 || std::memcmp (bytes.getData(), "VC2!", 4) != 0)
            return {};

        const auto length = juce::ByteOrder::littleEndianInt (static_cast<const char*> (bytes.getData()) + 4);
        // The minimum keeps setSize from growing the block when the length field claims more than
        // is there.
        bytes.setSize (std::min ((size_t) length + 9, bytes.getSize()));
        return bytes;
    }

    juce::MemoryBlock pluginStateOf (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock hostState;
        instance.getStateInformation (hostState);
        return pluginStateIn (hostState);
    }

    // Gives -1.0 for a state that cannot be parsed or a PARAM that is not in it. The tests expect
    // values from 0 to 1, so a missing parameter cannot pass for a right one.
    double savedValue (juce::AudioPluginInstance& instance, const char* paramID)
    {
        const auto state = pluginStateOf (instance);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

        if (xml == nullptr)
            return -1.0;

        for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            if (param->getStringAttribute ("id") == paramID)
                return param->getDoubleAttribute ("value", -1.0);

        return -1.0;
    }

    void restore (juce::AudioPluginInstance& instance, const juce::MemoryBlock& hostState)
    {
        instance.setStateInformation (hostState.getData(), (int) hostState.getSize());
    }

    // Puts the messages at sample 100 of one silent block, so they arrive inside the block and not
    // on its edge.
    void processBlockWith (juce::AudioPluginInstance& instance, std::initializer_list<juce::MidiMessage> messages)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;

        for (const auto& message : messages)
            midi.addEvent (message, 100);

        instance.processBlock (buffer, midi);
    }

    const char* const wetMappedToCc7 =
        "<PARAM id=\"PhaseWetAmount\" value=\"1.0\"/>"
        "<MIDI_LEARN><MAPPING CC=\"7\" ID=\"PhaseWetAmount\" Domain=\"128\" Max=\"127\"/></MIDI_LEARN>";

    // The parameter's step of 0.01 applies to what the controller sets.
    constexpr double wetAt (int controllerValue) { return (int) (controllerValue / 127.0 * 100.0 + 0.5) / 100.0; }
}

TEST (HostedSylvaranMidiLearn, ControllerInTheHostsMidiBufferDrivesTheLearntParameter)
{
    juce::String error;
    auto instance = PluginHost::load (sylvaranBundle, 48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;

    restore (*instance, hostStateFor (pluginState (wetMappedToCc7)));
    ASSERT_DOUBLE_EQ (savedValue (*instance, "PhaseWetAmount"), 1.0);

    // 50 of 127 is 39.37 %, which wetAt rounds to 0.39, well away from the 1.0 restored above.
    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (1, 7, 50) });
    EXPECT_NEAR (savedValue (*instance, "PhaseWetAmount"), wetAt (50), 1e-6);

    // The mapping names no channel, so a controller on channel 5 has to work as well as one on
    // channel 1.
    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (5, 7, 127) });
    EXPECT_NEAR (savedValue (*instance, "PhaseWetAmount"), 1.0, 1e-6);

    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (1, 8, 10) });   // not mapped
    EXPECT_NEAR (savedValue (*instance, "PhaseWetAmount"), 1.0, 1e-6);
}

TEST (HostedSylvaranMidiLearn, StateSavedByTheHostRestoresParametersAndMappingsInAFreshInstance)
{
    juce::String error;
    auto original = PluginHost::load (sylvaranBundle, 48000.0, 512, error);
    ASSERT_NE (original, nullptr) << error;

    // Max starts at 100, below the 120 sent next, so the text searched for further down can only
    // be there if the plug-in raised it.
    restore (*original, hostStateFor (pluginState (
        "<PARAM id=\"PhaseColor\" value=\"0.25\"/><PARAM id=\"PhaseNbStageActive\" value=\"8.0\"/>"
        "<PARAM id=\"PhaseSync\" value=\"1.0\"/><PARAM id=\"PhaseLfoFrequencySynced\" value=\"9.0\"/>"
        "<MIDI_LEARN><MAPPING CC=\"7\" ID=\"PhaseWetAmount\" Domain=\"128\" Max=\"100\"/>"
        "<MAPPING CC=\"133\" ID=\"PhaseSpread\" Domain=\"16384\" Max=\"8192\"/></MIDI_LEARN>")));
    processBlockWith (*original, { juce::MidiMessage::controllerEvent (1, 7, 120) });   // raises Max to 120

    juce::MemoryBlock saved;
    original->getStateInformation (saved);
    const auto originalState = pluginStateIn (saved);
    ASSERT_GT (originalState.getSize(), 9u);
    // The text starts after the 8 header bytes and ends before the closing zero, hence size minus
    // 9. The check above keeps that length positive.
    EXPECT_TRUE (juce::String::fromUTF8 (static_cast<const char*> (originalState.getData()) + 8, (int) originalState.getSize() - 9)
                     .contains ("<MAPPING CC=\"7\" ID=\"PhaseWetAmount\" Domain=\"128\" Max=\"120\"/>"));

    auto fresh = PluginHost::load (sylvaranBundle, 48000.0, 512, error);
    ASSERT_NE (fresh, nullptr) << error;
    restore (*fresh, saved);

    // Both sides are cut to the plug-in's own bytes, so JUCE's private data has no say in the
    // result.
    EXPECT_EQ (pluginStateOf (*fresh), originalState);

    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ (fresh->getParameters()[i]->getValue(), original->getParameters()[i]->getValue())
            << original->getParameters()[i]->getName (64);

    // The mappings came along: CC 7 at 60 is half of the maximum 120 seen before.
    processBlockWith (*fresh, { juce::MidiMessage::controllerEvent (1, 7, 60) });
    // A mapping restored with the old Max of 100 would give 0.6 here.
    EXPECT_NEAR (savedValue (*fresh, "PhaseWetAmount"), 0.5, 1e-6);
}
