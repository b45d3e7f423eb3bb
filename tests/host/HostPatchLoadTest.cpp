/*
 * Loads patch files into hosted bundles, in this process through OfflineRenderer and from outside
 * through the velmora-render program. A good patch, from the patch writer or a factory archive,
 * must give the expected values or sound; a bad file must fail with its reason and leave the state
 * as it was. The HostPatchLoad tests share a fixture for the Sylvaran bundle, while
 * HostedPatchLoad runs once per product in the archive list. The input WAV has to be written
 * before the program is run on it.
 */
#include "host/HostedPlugins.h"
#include "OfflineRenderer.h"
#include "TestAudio.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using TestAudio::identical;

namespace
{
    constexpr double sampleRate = 48000.0;
    const juce::File renderProgram { VELMORA_RENDER };

    // A null result is recorded here as a failure with its reason, but the test goes on, because a
    // function that returns a value cannot use ASSERT. Callers check the pointer before they use
    // it.
    std::unique_ptr<OfflineRenderer> loadRenderer (const juce::File& bundle)
    {
        juce::String error;
        auto renderer = OfflineRenderer::load (bundle, sampleRate, 512, error);
        EXPECT_NE (renderer, nullptr) << error;
        return renderer;
    }

    struct ProgramRun
    {
        juce::uint32 exitCode = 0;
        juce::String messages;
    };

    /** velmora-render with these arguments, as a user runs it. */
    ProgramRun runRenderProgram (juce::StringArray arguments)
    {
        arguments.insert (0, renderProgram.getFullPathName());
        juce::ChildProcess program;
        ProgramRun run;

        if (! program.start (arguments))
        {
            ADD_FAILURE() << "cannot start " << arguments.joinIntoString (" ");
            run.exitCode = 255;
            return run;
        }

        // The output is drained before the wait: a child blocked on a full pipe would otherwise
        // stall until the timeout of 60000 ms, one minute.
        run.messages = program.readAllProcessOutput();
        EXPECT_TRUE (program.waitForProcessToFinish (60000));
        run.exitCode = program.getExitCode();
        return run;
    }

    /** Each parameter's stored value by its ID, from a well-formed state. */
    std::map<juce::String, double> storedValues (const juce::MemoryBlock& state)
    {
        // Stays empty when the state cannot be parsed, so a caller that loops over the result has
        // to check for that first.
        std::map<juce::String, double> values;

        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
            for (const auto* element : xml->getChildWithTagNameIterator ("PARAM"))
                values[element->getStringAttribute ("id")] = element->getDoubleAttribute ("value");

        return values;
    }

    /** The factory presets as the bundle carries them: the entries of the
        archive built into it, by name. */
    std::vector<std::pair<juce::String, juce::MemoryBlock>> factoryPresets (const juce::String& product)
    {
        std::vector<std::pair<juce::String, juce::MemoryBlock>> presets;

        // The list reads product=archive with "|" between entries; a product that is not in it
        // gives an empty vector.
        for (const auto& entry : juce::StringArray::fromTokens (VELMORA_FACTORY_ARCHIVES, "|", ""))
        {
            if (entry.upToFirstOccurrenceOf ("=", false, false) != product)
                continue;

            juce::ZipFile archive (juce::File (entry.fromFirstOccurrenceOf ("=", false, false)));

            for (int i = 0; i < archive.getNumEntries(); ++i)
            {
                const std::unique_ptr<juce::InputStream> stream (archive.createStreamForEntry (i));
                juce::MemoryBlock bytes;

                // An entry that cannot be opened stays in the list without bytes, so it makes its
                // test fail instead of dropping out unnoticed.
                if (stream != nullptr)
                    stream->readIntoMemoryBlock (bytes);

                presets.emplace_back (archive.getEntry (i)->filename, bytes);
            }
        }

        return presets;
    }

    // Every part of the phaser away from its default, as the editor's knobs set it.
    struct Setting { const char* id; const char* name; float normalised; };
    const std::initializer_list<Setting> phaserSettings {
        { "PhaseColor", "PHASE COLOR", 0.8f },
        { "PhaseNbStageActive", "PH NB STAGES", 1.0f },
        { "PhaseSpread", "PH SPREAD", 0.5f },
        { "PhaseLfoAsymetry", "PH LFO ASYMETRY", 0.5f },
        { "PhaseLfoFrequency", "PH LFO FREQ", 0.2f },
        { "PhaseWetAmount", "PH WET AMOUNT", 0.7f },
        { "PhaseStereo", "PHASE STEREO", 0.0f },
    };

    // GoogleTest makes a new fixture for each test, so the temporary files are not shared between
    // tests and are deleted with it.
    struct HostPatchLoad : testing::Test
    {
        const juce::File sylvaranBundle = builtBundle ("Sylvaran");
        juce::TemporaryFile patchFile { ".sylvaran" }, inputFile { ".wav" }, outputFile { ".wav" };

        /** Renders the input file through Sylvaran with these options into the
            output file and reads it back. */
        juce::AudioBuffer<float> render (juce::StringArray options)
        {
            options.addArray ({ sylvaranBundle.getFullPathName(), inputFile.getFile().getFullPathName(),
                                outputFile.getFile().getFullPathName() });
            const auto run = runRenderProgram (options);
            EXPECT_EQ (run.exitCode, 0u) << run.messages;

            WavFile output;
            juce::String error;
            EXPECT_TRUE (output.read (outputFile.getFile(), error)) << error;
            // Returns a copy of the samples, so the next call can write over the same output file
            // without changing an earlier result.
            return output.audio;
        }
    };
}

TEST_F (HostPatchLoad, PatchSavedByTheEditorRendersAsItsSettingsByName)
{
    juce::StringArray writer { SYLVARAN_PATCH_WRITER, patchFile.getFile().getFullPathName() };
    juce::StringArray byName;

    for (const auto& setting : phaserSettings)
    {
        // Both routes get the same six-decimal text, such as PhaseWetAmount=0.700000 and PH WET
        // AMOUNT=0.700000, so number formatting cannot make them differ.
        writer.add (juce::String (setting.id) + "=" + juce::String (setting.normalised, 6));
        byName.addArray ({ "--set", juce::String (setting.name) + "=" + juce::String (setting.normalised, 6) });
    }

    juce::ChildProcess editor;
    ASSERT_TRUE (editor.start (writer));
    // Reading to the end waits for the writer to finish, so the patch file is complete before it
    // is rendered.
    const auto editorMessages = editor.readAllProcessOutput();
    ASSERT_EQ (editor.getExitCode(), 0u) << editorMessages;

    juce::String error;
    ASSERT_TRUE ((WavFile { TestAudio::stereoNoise (3, 2 * (int) sampleRate), sampleRate }).write (inputFile.getFile(), error))
        << error;

    const auto fromPatch = render ({ "--patch", patchFile.getFile().getFullPathName() });
    const auto fromNames = render (byName);
    const auto defaults = render ({});

    EXPECT_TRUE (identical (fromPatch, fromNames));
    EXPECT_FALSE (identical (fromPatch, defaults)); // the patch really was applied

    // Equal renders do not show which values were loaded, so the patch is also checked by
    // parameter text: 1.0 normalised is 8 stages, 0.0 is Off and 0.7 is 70.00 %.
    auto renderer = loadRenderer (sylvaranBundle);
    ASSERT_NE (renderer, nullptr);
    ASSERT_TRUE (renderer->loadPatch (patchFile.getFile(), error)) << error;
    EXPECT_EQ (renderer->parameterText ("PH NB STAGES"), "8");
    EXPECT_EQ (renderer->parameterText ("PHASE STEREO"), "Off");
    EXPECT_EQ (renderer->parameterText ("PH WET AMOUNT"), "70.00 %");
}

TEST_F (HostPatchLoad, FilesThatAreNoPatchOfThePlugInFailWithTheReason)
{
    const auto kestrunePresets = factoryPresets ("Kestrune");
    ASSERT_FALSE (kestrunePresets.empty());

    // The text given must be well-formed, since a null result of parseXML would be dereferenced.
    const auto state = [] (const char* xml)
    {
        juce::MemoryBlock bytes;
        juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), bytes);
        return bytes;
    };
    const juce::String notXml ("not <xml at all");
    juce::MemoryBlock notXmlState ("VC2!", 4);
    // The header is correct, so the fault lies in the XML alone: four bytes of mark, a
    // little-endian length of 15, the 15 bytes of text and a closing zero, 24 in all.
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) notXml.getNumBytesAsUTF8());
    notXmlState.append (&length, 4);
    notXmlState.append (notXml.toRawUTF8(), notXml.getNumBytesAsUTF8() + 1);

    juce::String error;
    ASSERT_TRUE ((WavFile { TestAudio::stereoNoise (6, 512), sampleRate }).write (inputFile.getFile(), error)) << error;

    // No content means that the file is never made, unlike content of zero bytes.
    struct Case { const char* what; std::optional<juce::MemoryBlock> content; const char* reason; };
    // Each reason is a part of the expected message. The sizes are explicit because a C string
    // would end at its first zero byte: in the length 0 case, 4 bytes of mark, 4 of length and 13
    // of text make 21.
    const std::vector<Case> cases {
        { "no such file", std::nullopt, "cannot read" },
        { "an empty file", juce::MemoryBlock(), "header" },
        { "text", juce::MemoryBlock ("PH WET AMOUNT=0.5\n", 18), "header" },
        { "a header of length 0", juce::MemoryBlock ("VC2!\0\0\0\0<Parameters/>", 21), "length" },
        { "a header before text that is not XML", notXmlState, "XML" },
        { "a state of something else", state ("<Params><PARAM id=\"PhaseColor\" value=\"0.5\"/></Params>"), "<Params>" },
        { "another plug-in's preset", kestrunePresets.front().second, "no parameter Delay" },
    };

    for (const auto& badFile : cases)
    {
        SCOPED_TRACE (badFile.what);
        // TemporaryFile only picks a free name, so without content nothing exists at this path.
        const juce::TemporaryFile file (".sylvaran");

        if (badFile.content.has_value() && badFile.content->isEmpty())
        {
            // replaceWithData with no bytes would delete the file, so the empty one is made with
            // create.
            ASSERT_TRUE (file.getFile().create());
        }
        else if (badFile.content.has_value())
        {
            ASSERT_TRUE (file.getFile().replaceWithData (badFile.content->getData(), badFile.content->getSize()));
        }

        auto renderer = loadRenderer (sylvaranBundle);
        ASSERT_NE (renderer, nullptr);
        // Taken before the load, to show that a refused patch changes nothing in the state, not
        // even the values read before the error.
        const auto before = renderer->getState();

        EXPECT_FALSE (renderer->loadPatch (file.getFile(), error));
        EXPECT_TRUE (error.contains (badFile.reason)) << error;
        EXPECT_TRUE (error.contains (file.getFile().getFullPathName())) << error;
        EXPECT_EQ (renderer->getState(), before);

        const auto run = runRenderProgram ({ "--patch", file.getFile().getFullPathName(), sylvaranBundle.getFullPathName(),
                                             inputFile.getFile().getFullPathName(), outputFile.getFile().getFullPathName() });
        EXPECT_NE (run.exitCode, 0u);
        EXPECT_TRUE (run.messages.contains (badFile.reason)) << run.messages;
    }
}

TEST_F (HostPatchLoad, TheProgramRendersAFactoryPresetFile)
{
    const auto presets = factoryPresets ("Sylvaran");
    const auto mono = std::find_if (presets.begin(), presets.end(),
                                    [] (const auto& preset) { return preset.first == "8 stages mono.sylvaran"; });
    ASSERT_NE (mono, presets.end());
    ASSERT_TRUE (patchFile.getFile().replaceWithData (mono->second.getData(), mono->second.getSize()));

    juce::String error;
    ASSERT_TRUE ((WavFile { TestAudio::stereoNoise (4, (int) sampleRate), sampleRate }).write (inputFile.getFile(), error))
        << error;

    const auto fromPreset = render ({ "--patch", patchFile.getFile().getFullPathName() });
    EXPECT_FALSE (identical (fromPreset, render ({})));

    auto renderer = loadRenderer (sylvaranBundle);
    ASSERT_NE (renderer, nullptr);
    ASSERT_TRUE (renderer->loadPatch (patchFile.getFile(), error)) << error;
    EXPECT_EQ (renderer->parameterText ("PH NB STAGES"), "8");
    EXPECT_EQ (renderer->parameterText ("PHASE STEREO"), "Off");

    // The input is read back from the WAV file, so this render starts from the same samples as the
    // program's, including any rounding by the file format.
    WavFile input;
    ASSERT_TRUE (input.read (inputFile.getFile(), error)) << error;
    EXPECT_TRUE (identical (fromPreset, renderer->render (input.audio)));
}

namespace
{
    /** Every product of the build, as the archives' list names them. */
    std::vector<std::string> products()
    {
        std::vector<std::string> names;

        // An empty entry, as a separator at the end of the list leaves, would give a test without
        // a name.
        for (const auto& entry : juce::StringArray::fromTokens (VELMORA_FACTORY_ARCHIVES, "|", ""))
            if (entry.isNotEmpty())
                names.push_back (entry.upToFirstOccurrenceOf ("=", false, false).toStdString());

        return names;
    }

    struct HostedPatchLoad : testing::TestWithParam<std::string>
    {
        juce::String product() const { return GetParam(); }
    };
}

TEST_P (HostedPatchLoad, EveryFactoryPresetLoadsWithItsValues)
{
    const auto presets = factoryPresets (product());
    ASSERT_FALSE (presets.empty());

    for (const auto& [name, bytes] : presets)
    {
        SCOPED_TRACE (name);
        const juce::TemporaryFile file (name.fromLastOccurrenceOf (".", true, false));
        ASSERT_TRUE (file.getFile().replaceWithData (bytes.getData(), bytes.getSize()));

        auto renderer = loadRenderer (builtBundle (product()));
        ASSERT_NE (renderer, nullptr);
        juce::String error;
        ASSERT_TRUE (renderer->loadPatch (file.getFile(), error)) << error;

        const auto loaded = storedValues (renderer->getState());
        const auto wanted = storedValues (bytes);
        // Without this check a preset that could not be parsed would pass, as the loop below would
        // have nothing to compare.
        ASSERT_FALSE (wanted.empty());

        // The check runs from the preset to the state: a parameter the preset lacks is not looked
        // at.
        for (const auto& [id, value] : wanted)
        {
            ASSERT_EQ (loaded.count (id), 1u) << id;
            // The values are parsed from text as doubles; comparing them as float ignores digits
            // beyond a float's precision.
            EXPECT_EQ ((float) loaded.at (id), (float) value) << id;
        }
    }
}

TEST_P (HostedPatchLoad, AnUnknownParameterNameListsTheParametersWithTheirRanges)
{
    auto renderer = loadRenderer (builtBundle (product()));
    ASSERT_NE (renderer, nullptr);

    juce::String error;
    ASSERT_FALSE (renderer->setParameter ("NO SUCH KNOB=0.5", error));
    EXPECT_TRUE (error.contains ("NO SUCH KNOB")) << error;
    EXPECT_FALSE (error.contains ("MIDI CC")) << "JUCE's hidden controller parameters are no knobs of the plug-in";

    const auto lines = juce::StringArray::fromLines (error);
    int knobs = 0;

    for (const auto* parameter : renderer->plugin().getParameters())
    {
        // This skips the hidden controller parameters, which the message must not list.
        if (! parameter->isAutomatable())
            continue;

        ++knobs;
        const auto name = parameter->getName (1024);
        // The two spaces mark the end of the name, so a name that begins a longer one does not
        // match the longer one's line.
        const auto line = std::find_if (lines.begin(), lines.end(), [&name] (const juce::String& text)
                                        { return text.trim().startsWith (name + "  "); });
        ASSERT_NE (line, lines.end()) << name << " is missing from:\n" << error;

        // Its range as the host shows it: the texts of both ends, or every value.
        EXPECT_TRUE (line->contains (parameter->getText (0.0f, 1024))) << *line;
        EXPECT_TRUE (line->contains (parameter->getText (1.0f, 1024))) << *line;
    }

    EXPECT_GT (knobs, 1); // the effect's own and the host's bypass
}

// products() runs when the tests are registered, and the product becomes the last part of the
// test's name, as in Family/HostedPatchLoad.EveryFactoryPresetLoadsWithItsValues/Sylvaran.
// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P (Family, HostedPatchLoad, testing::ValuesIn (products()),
                          [] (const auto& item) { return item.param; });

TEST (HostPatchLoadProgram, AnUnknownSetNameStopsWithTheParameterList)
{
    const juce::TemporaryFile inputFile (".wav"), outputFile (".wav");
    juce::String error;
    ASSERT_TRUE ((WavFile { TestAudio::stereoNoise (5, 512), sampleRate }).write (inputFile.getFile(), error)) << error;

    const auto run = runRenderProgram ({ "--set", "RE VOWEL=0.5", builtBundle ("Corvessa").getFullPathName(),
                                         inputFile.getFile().getFullPathName(), outputFile.getFile().getFullPathName() });
    EXPECT_NE (run.exitCode, 0u);

    // The first text is the rejected name repeated; the others come from the list of Corvessa's
    // parameters, the last being a range.
    for (const auto* expected : { "RE VOWEL", "RE LOW", "RE MID", "RE HIGH", "RE PAT", "RE DRY/WET", "0.00 % to 100.00 %" })
        EXPECT_TRUE (run.messages.contains (expected)) << expected << " is missing from:\n" << run.messages;
}
