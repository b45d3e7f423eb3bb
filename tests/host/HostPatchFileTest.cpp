/*
 * Checks that a patch saved by the editor has the same bytes as the state a host stores for the
 * same settings. The test sets the parameters on the hosted Sylvaran bundle and takes its
 * component state, then runs the patch writer with the same values and reads the file it leaves.
 * The patch must equal the front of the stored state, and its values are then read to show that
 * the settings arrived.
 */
#include "host/HostedPlugins.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    // The host side finds a parameter by name and the writer by id, so both must mean the same
    // one.
    struct Setting { const char* id; const char* name; float normalised; };

    // Values on the parameters' steps, so that both sides store the same number.
    const std::initializer_list<Setting> settings {
        { "PhaseColor", "PHASE COLOR", 0.37f },
        { "PhaseNbStageActive", "PH NB STAGES", 1.0f },
        { "PhaseSpread", "PH SPREAD", 0.5f },
        { "PhaseStereo", "PHASE STEREO", 0.0f },
        { "PhaseSync", "PH SYNC", 1.0f },
    };
}

TEST (HostPatchFile, PatchSavedByTheEditorIsTheStateTheHostStores)
{
    juce::String error;
    const auto instance = PluginHost::load (builtBundle ("Sylvaran"), 48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;

    for (const auto& setting : settings)
    {
        auto* parameter = PluginHost::findParameter (*instance, setting.name);
        ASSERT_NE (parameter, nullptr) << setting.name;
        parameter->setValueNotifyingHost (setting.normalised);
    }

    juce::AudioBuffer<float> audio (2, 512);
    audio.clear();
    juce::MidiBuffer midi;
    // VST3 parameter changes reach the processor with a block, so the state is read after this
    // one.
    instance->processBlock (audio, midi);

    const auto stored = PluginHost::getComponentState (*instance);

    const juce::TemporaryFile patchFile ("sylvaran");
    juce::StringArray command { SYLVARAN_PATCH_WRITER, patchFile.getFile().getFullPathName() };

    for (const auto& setting : settings)
        command.add (juce::String (setting.id) + "=" + juce::String (setting.normalised, 6));

    juce::ChildProcess writer;
    ASSERT_TRUE (writer.start (command));
    const auto output = writer.readAllProcessOutput();
    ASSERT_EQ (writer.getExitCode(), 0u) << output;

    juce::MemoryBlock patch;
    ASSERT_TRUE (patchFile.getFile().loadFileAsData (patch));
    // Eight bytes of header and the closing zero make 9, so a patch of that size would hold no
    // XML.
    ASSERT_GT (patch.getSize(), 9u);

    // The host's copy is the plug-in state followed by JUCE's own trailer
    // (eight zero bytes, its private data, "JUCEPrivateData").
    ASSERT_GT (stored.getSize(), patch.getSize());
    EXPECT_EQ (juce::MemoryBlock (stored.getData(), patch.getSize()), patch);

    // The stored state was found to be longer than the patch, so this unsigned subtraction cannot
    // wrap.
    const juce::MemoryBlock trailer (stored.begin() + patch.getSize(), stored.getSize() - patch.getSize());
    EXPECT_EQ (juce::MemoryBlock (trailer.getData(), 8), juce::MemoryBlock (8, true));
    const juce::String identifier ("JUCEPrivateData");
    ASSERT_GT (trailer.getSize(), 8u + (size_t) identifier.length());
    EXPECT_EQ (juce::String::fromUTF8 (trailer.begin() + trailer.getSize() - (size_t) identifier.length(), identifier.length()),
               identifier);

    // And the settings really are in it, not two default states alike.
    const auto xml = juce::AudioProcessor::getXmlFromBinary (patch.getData(), (int) patch.getSize());
    ASSERT_NE (xml, nullptr);
    const auto valueOf = [&xml] (const char* id)
    {
        for (const auto* element : xml->getChildWithTagNameIterator ("PARAM"))
            if (element->getStringAttribute ("id") == id)
                return element->getStringAttribute ("value");

        return juce::String();
    };
    // The XML holds values in the parameter's own range: 1.0 normalised is stored as 8.0 stages,
    // and 0.5 of the spread as 1.0.
    EXPECT_EQ (valueOf ("PhaseNbStageActive"), "8.0");
    EXPECT_EQ (valueOf ("PhaseSpread"), "1.0");
    EXPECT_EQ (valueOf ("PhaseSync"), "1.0");
    EXPECT_EQ (valueOf ("PhaseStereo"), "0.0");
}
