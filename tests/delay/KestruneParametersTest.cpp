/*
 * Checks what a host or user sees of the processor's parameters: their identity, ranges, defaults
 * and texts, the tempo divisions behind the synced time, and the values the factory presets load.
 * Most tests go through the fixture's processor, while the text and tempo conversions are called
 * directly as static functions. The preset test unpacks each state from the archive in the
 * plugin's descriptor and loads it over settings changed beforehand.
 */
#include "KestruneAudioProcessor.h"

#include "support/ParameterChecks.h"
#include "support/ParameterFixture.h"

#include <gtest/gtest.h>

using namespace kestrune;

using KestruneParameters = ParameterFixture<KestruneAudioProcessor>;

namespace
{
    /** The state bytes of the factory preset with the given entry name. */
    juce::MemoryBlock factoryPreset (const PluginDescriptor& descriptor, const juce::String& entryName)
    {
        // The false leaves the archive bytes uncopied, so the descriptor's data must stay alive
        // while this reads. The zip reader in turn uses the stream by reference, which is why the
        // stream is declared first and destroyed last.
        juce::MemoryInputStream archiveStream (descriptor.factoryArchive, (size_t) descriptor.factoryArchiveSize, false);
        juce::ZipFile archive (archiveStream);
        juce::MemoryBlock bytes;

        // If the entry is missing or cannot be opened, the block stays empty; the caller tells
        // this from its size.
        if (auto* entry = archive.getEntry (entryName))
            if (std::unique_ptr<juce::InputStream> stream { archive.createStreamForEntry (*entry) })
                stream->readIntoMemoryBlock (bytes);

        return bytes;
    }
}

TEST_F (KestruneParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    ParameterChecks::expectOneGroup (processor, "GRP_DELAY", "DELAY");

    const std::vector<std::pair<const char*, const char*>> expected {
        { "DelayTime", "DE TIME" },
        { "DelayTimeSynced", "DE TIME SYNCED" },
        { "DelayFlutter", "DE FLUTTER" },
        { "DelayFeedBack", "DE FEEDBACK" },
        { "DelayMixAmount", "DE MIX" },
        { "DelayStereo", "DE STEREO" },
        { "DelaySync", "DE SYNC" },
    };

    ParameterChecks::expectIdsAndNames (processor, expected);

    EXPECT_EQ (processor.getName(), "Kestrune");
    EXPECT_EQ (processor.editorWidth, 705);
    EXPECT_EQ (processor.editorHeight, 583);
}

TEST_F (KestruneParameters, FloatParametersHaveTheirRangesDefaultsAndLabels)
{
    using Case = ParameterChecks::FloatRange;

    for (const auto& c : std::initializer_list<Case> {
             { "DelayTime", 15.0f, 1500.0f, 0.1f, 400.0f, "ms" },
             { "DelayFlutter", 0.0f, 1.0f, 0.01f, 0.0f, "ratio" },
             { "DelayFeedBack", 0.0f, 0.95f, 0.001f, 0.5f, "%" },
             { "DelayMixAmount", 0.0f, 1.0f, 0.01f, 0.0f, "%" },
         })
        ParameterChecks::expectFloatRange (parameter (c.id), c);

    // Casting the address gives nullptr on a wrong type, so the expectation fails cleanly; casting
    // the reference would throw.
    EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (&parameter ("DelayStereo")), nullptr);
    EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (&parameter ("DelaySync")), nullptr);
}

TEST_F (KestruneParameters, AFreshInstanceShowsTheDefaults)
{
    struct Case { const char* id; const char* text; };

    for (const auto& c : std::initializer_list<Case> {
             { "DelayTime", "400 ms" },
             { "DelayTimeSynced", "1/4" },
             { "DelayFlutter", "0.00 %" },
             { "DelayFeedBack", "50.00 %" },
             { "DelayMixAmount", "0.00 %" },
             { "DelayStereo", "On" },
             { "DelaySync", "Off" },
         })
        EXPECT_EQ (parameter (c.id).getCurrentValueAsText(), c.text) << c.id;

    auto* synced = dynamic_cast<juce::AudioParameterChoice*> (&parameter ("DelayTimeSynced"));
    ASSERT_NE (synced, nullptr);
    EXPECT_EQ (synced->choices, KestruneAudioProcessor::tempoDivisions);
    // Index 2 is "1/4" in tempoDivisions, whose full order is pinned by the tempo division test
    // below.
    EXPECT_EQ (synced->getIndex(), 2);
}

TEST (KestruneValueTexts, TimeShowsWholeMillisecondsRoundedHalfToEven)
{
    struct Case { float value; const char* text; };

    // The two halves tell the rounding rule apart: 400.5 goes down to 400 and 401.5 up to 402,
    // where rounding halves upwards would give 401 and 402. The second argument, 2, does not
    // shorten the text.
    for (const auto& c : std::initializer_list<Case> {
             { 400.0f, "400 ms" }, { 15.0f, "15 ms" }, { 299.95f, "300 ms" }, { 1500.0f, "1500 ms" },
             { 400.5f, "400 ms" }, { 401.5f, "402 ms" } })
        EXPECT_EQ (KestruneAudioProcessor::delayTimeToText (c.value, 2), c.text) << c.value;
}

TEST (KestruneValueTexts, TypedTimeIsReadAndLimited)
{
    struct Case { const char* text; float expected; };

    // Text without a usable number, "nan" included, ends at the lower limit of 15, as do values
    // below the range. A unit after the number is ignored.
    for (const auto& c : std::initializer_list<Case> {
             { "2000", 1500.0f }, { "5", 15.0f }, { "abc", 15.0f }, { "300 ms", 300.0f }, { "nan", 15.0f },
             { "1e9", 1500.0f }, { "-40", 15.0f } })
        EXPECT_EQ (KestruneAudioProcessor::delayTimeFromText (c.text), c.expected) << c.text;
}

TEST_F (KestruneParameters, TypedTextsSetThePercentParameters)
{
    struct Case { const char* id; const char* text; float expected; };

    // Percent texts are divided by 100 before the range applies: "76.1 %" becomes 0.761, while
    // "100" becomes 1.0 and is then held at 0.95. The tolerance allows for float rounding.
    for (const auto& c : std::initializer_list<Case> {
             { "DelayFeedBack", "76.1 %", 0.761f },
             { "DelayFeedBack", "100", 0.95f },    // beyond the range's end
             { "DelayMixAmount", "53", 0.53f },
             { "DelayFlutter", "none", 0.0f },
             { "DelayTime", "300 ms", 300.0f },
         })
        EXPECT_NEAR (typed (c.id, c.text), c.expected, 1.0e-6f) << c.id << " \"" << c.text << "\"";
}

TEST (KestruneTempoDivisions, PeriodsFollowTheTableAndLimitTheIndex)
{
    struct Case { int index; double bpm; double expectedMs; };

    // A beat lasts 60000 / bpm ms, 500 at 120 bpm; 1/1 is four beats and a D adds half, so 1/4D is
    // 750. Index 9 is read as the last entry and -1 as the first. The period itself is not limited
    // to the delay's range, as the 4000 shows.
    for (const auto& c : std::initializer_list<Case> {
             { 0, 120.0, 2000.0 }, { 1, 120.0, 1000.0 }, { 2, 120.0, 500.0 }, { 3, 120.0, 750.0 },
             { 4, 120.0, 250.0 }, { 5, 120.0, 375.0 }, { 6, 120.0, 125.0 },
             { 9, 120.0, 125.0 }, { -1, 120.0, 2000.0 }, { 0, 60.0, 4000.0 } })
        EXPECT_DOUBLE_EQ (KestruneAudioProcessor::syncDivisionToMs (c.index, c.bpm), c.expectedMs)
            << "index " << c.index << " at " << c.bpm << " bpm";

    // A tempo of 0 gives infinity and not an error, so code that uses the period has to limit it.
    EXPECT_TRUE (std::isinf (KestruneAudioProcessor::syncDivisionToMs (2, 0.0)));
    EXPECT_EQ (KestruneAudioProcessor::tempoDivisions.joinIntoString (" "), "1/1 1/2 1/4 1/4D 1/8 1/8D 1/16");
}

TEST_F (KestruneParameters, FactoryPresetsHoldTheirValuesAndNoMappings)
{
    struct Case { const char* entry; float flutter, mix; };

    for (const auto& c : std::initializer_list<Case> {
             { "old tape echo.kestru", 0.51f, 0.53f },
             { "simple echo.kestru", 0.0f, 0.53f },
             { "very old tape echo.kestru", 1.0f, 0.72f } })
    {
        {
            // The inner braces release the lock before the state is loaded. A SpinLock is not
            // re-entrant, and loading has to empty this same map.
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap[7] = { "DelayMixAmount", 128, 127 };
        }
        // Sync on and division 0, "1/1", differ from what the presets hold, so the checks for off
        // and "1/4" pass only if loading really replaces them.
        parameter ("DelaySync").setValueNotifyingHost (1.0f);
        parameter ("DelayTimeSynced").setValueNotifyingHost (0.0f);

        const auto bytes = factoryPreset (processor.descriptor, c.entry);
        ASSERT_GT (bytes.getSize(), 8u) << c.entry;
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());

        const auto value = [&] (const char* id) { return processor.valueTreeState.getRawParameterValue (id)->load(); };
        // Values such as 0.51 have no exact float form and may pass through the normalised range,
        // so a few units in the last place are allowed; 300, 1 and 0 are compared exactly.
        EXPECT_FLOAT_EQ (value ("DelayFlutter"), c.flutter) << c.entry;
        EXPECT_FLOAT_EQ (value ("DelayMixAmount"), c.mix) << c.entry;
        EXPECT_FLOAT_EQ (value ("DelayFeedBack"), 0.761f) << c.entry;
        EXPECT_EQ (value ("DelayTime"), 300.0f) << c.entry;
        EXPECT_EQ (value ("DelayStereo"), 1.0f) << c.entry;
        EXPECT_EQ (value ("DelaySync"), 0.0f) << c.entry;
        EXPECT_EQ (parameter ("DelayTimeSynced").getCurrentValueAsText(), "1/4") << c.entry;

        // Held to the end of this pass of the loop, so it is free again when the next pass writes
        // its mapping.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        EXPECT_TRUE (processor.midiMap.empty()) << c.entry;
    }

    juce::MemoryInputStream archiveStream (processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize, false);
    // Matches the three cases above, so a preset added to the archive fails here until this count
    // is raised, and it needs a case of its own as well.
    EXPECT_EQ (juce::ZipFile (archiveStream).getNumEntries(), 3);
}
