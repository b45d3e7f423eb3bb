/*
 * Pins down the plug-in's seven parameters as a host and a user meet them: ids, names, ranges,
 * shown text, typed text and the values stored in the factory presets. The fixture supplies a
 * processor and the helpers that look up, show and type values by id. The tables here repeat the
 * processor's definitions on purpose, so a change to a parameter or preset has to be made in both
 * places.
 */
#include "MireluneAudioProcessor.h"

#include "support/ParameterChecks.h"
#include "support/ParameterFixture.h"

#include <gtest/gtest.h>

using namespace mirelune;

using MireluneParameters = ParameterFixture<MireluneAudioProcessor>;

TEST_F (MireluneParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    ParameterChecks::expectOneGroup (processor, "GRP_CHORUS", "CHORUS");

    // Each pair is the id, by which the other tests and the presets find the parameter, and then
    // the name shown for it.
    const std::vector<std::pair<const char*, const char*>> expected {
        { "ChoTriangle", "CH TRIANGLE" },
        { "ChoSinus", "CH SINUS" },
        { "ChoStereoMode", "CH STEREO MODE" },
        { "ChoWetAmount", "CH WET AMOUNT" },
        { "ChoLfoFreq", "CH LFO FREQ" },
        { "ChoDepth", "CH DEPTH" },
        { "ChoAsym", "CH LFO ASYM" },
    };

    ParameterChecks::expectIdsAndNames (processor, expected);

    EXPECT_EQ (processor.getName(), "mirelune");
    EXPECT_EQ (processor.editorWidth, 705);
    EXPECT_EQ (processor.editorHeight, 583);
}

TEST_F (MireluneParameters, FloatParametersHaveTheirRangesDefaultsAndLabels)
{
    using Case = ParameterChecks::FloatRange;

    // Each row reads id, lowest, highest, step, default and label. The label is "ratio" even for
    // the rate; the Hz and % signs belong to the value's text, which other tests check.
    for (const auto& c : std::initializer_list<Case> {
             { "ChoWetAmount", 0.0f, 1.0f, 0.01f, 0.5f, "ratio" },
             { "ChoLfoFreq", 0.01f, 10.0f, 0.01f, 0.01f, "ratio" },
             { "ChoDepth", 0.0f, 1.0f, 0.01f, 0.5f, "ratio" },
             { "ChoAsym", 0.45f, 0.85f, 0.01f, 0.45f, "ratio" },
         })
        ParameterChecks::expectFloatRange (parameter (c.id), c);

    for (const auto* id : { "ChoTriangle", "ChoSinus", "ChoStereoMode" })
    {
        // The cast gives null for a parameter of another type, so the assertion must come before p
        // is used.
        auto* p = dynamic_cast<juce::AudioParameterBool*> (&parameter (id));
        ASSERT_NE (p, nullptr) << id;
        EXPECT_TRUE (p->getLabel().isEmpty()) << id;
    }
}

// Amounts are held as ratios and shown as percentages, so a default of 0.5 reads "50.00 %".
TEST_F (MireluneParameters, AFreshInstanceShowsTheDefaults)
{
    struct Case { const char* id; const char* text; };

    for (const auto& c : std::initializer_list<Case> {
             { "ChoTriangle", "On" },
             { "ChoSinus", "Off" },
             { "ChoStereoMode", "On" },
             { "ChoWetAmount", "50.00 %" },
             { "ChoLfoFreq", "0.01 Hz" },
             { "ChoDepth", "50.00 %" },
             { "ChoAsym", "45.00 %" },
         })
        EXPECT_EQ (parameter (c.id).getCurrentValueAsText(), c.text) << c.id;
}

TEST_F (MireluneParameters, ValuesShowAndTypeInTheirUnits)
{
    EXPECT_EQ (shown ("ChoLfoFreq", 2.2f), "2.20 Hz");
    EXPECT_EQ (shown ("ChoLfoFreq", 10.0f), "10.00 Hz");
    EXPECT_EQ (shown ("ChoAsym", 0.85f), "85.00 %");
    EXPECT_EQ (shown ("ChoDepth", 0.0f), "0.00 %");
    EXPECT_EQ (shown ("ChoWetAmount", 1.0f), "100.00 %");

    struct Case { const char* id; const char* text; float expected; };

    // The unit may be left out, and percentages are divided by 100 before the range applies: "70"
    // gives 0.7, while "250" becomes 2.5 and is held at 1. For the rate, "nan" must end at 0.01,
    // which is both its lowest value and its default.
    for (const auto& c : std::initializer_list<Case> {
             { "ChoLfoFreq", "2.5 Hz", 2.5f },
             { "ChoLfoFreq", "0", 0.01f },
             { "ChoLfoFreq", "1e9", 10.0f },
             { "ChoLfoFreq", "nan", 0.01f },
             { "ChoDepth", "35 %", 0.35f },
             { "ChoDepth", "250", 1.0f },
             { "ChoWetAmount", "-5", 0.0f },
             { "ChoAsym", "70", 0.7f },
             { "ChoAsym", "30", 0.45f },
             { "ChoAsym", "99", 0.85f },
         })
        EXPECT_NEAR (typed (c.id, c.text), c.expected, 1.0e-6f) << c.id << " \"" << c.text << "\"";
}

TEST_F (MireluneParameters, SinusAndTriangleAreIndependentParameters)
{
    // setValueNotifyingHost takes a normalised value from 0 to 1, where 1 switches a bool
    // parameter on. The triangle is on by default, so both are now on together.
    parameter ("ChoSinus").setValueNotifyingHost (1.0f);
    EXPECT_EQ (value ("ChoSinus"), 1.0f);
    EXPECT_EQ (value ("ChoTriangle"), 1.0f); // no panel open: nothing ties them

    parameter ("ChoTriangle").setValueNotifyingHost (0.0f);
    parameter ("ChoSinus").setValueNotifyingHost (0.0f);
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
    EXPECT_EQ (value ("ChoTriangle"), 0.0f);
}

TEST_F (MireluneParameters, FactoryPresetsHoldTheirValues)
{
    // The switches are floats too, 0 or 1, because the value tree's raw values are floats.
    struct Case { const char* entry; float asym, depth, rate, sinus, stereo, triangle, wet; };

    const Case cases[] = {
        { "drunk.mirelu", 0.59f, 0.35f, 2.2f, 0.0f, 0.0f, 1.0f, 0.53f },
        { "forpiano.mirelu", 0.7f, 0.55f, 1.67f, 0.0f, 1.0f, 1.0f, 0.33f },
        { "forpiano-mono.mirelu", 0.7f, 0.55f, 1.67f, 0.0f, 0.0f, 1.0f, 0.33f },
        { "oxydream.mirelu", 0.7f, 0.88f, 0.1f, 1.0f, 1.0f, 0.0f, 0.46f },
    };

    // The stream reads the embedded archive in place, without a copy, and the zip file only refers
    // to the stream, so the stream has to be declared first and outlive it.
    juce::MemoryInputStream archiveStream (processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize, false);
    juce::ZipFile archive (archiveStream);
    // One entry for each row of the table: a preset added to the archive fails here until it has a
    // row.
    ASSERT_EQ (archive.getNumEntries(), 4);

    for (const auto& c : cases)
    {
        const auto index = archive.getIndexOfFileName (c.entry);
        ASSERT_GE (index, 0) << c.entry;
        std::unique_ptr<juce::InputStream> entry (archive.createStreamForEntry (index));
        ASSERT_NE (entry, nullptr) << c.entry;
        juce::MemoryBlock state;
        entry->readIntoMemoryBlock (state);

        // Decoded here only to check its structure; the values are checked after loading it the
        // way a host does.
        const auto xml = PluginProcessor::decodeState (state.getData(), (int) state.getSize());
        ASSERT_NE (xml, nullptr) << c.entry;
        EXPECT_EQ (xml->getNumChildElements(), 8) << c.entry; // seven parameters and one MIDI_LEARN
        EXPECT_EQ (xml->getChildElement (7)->getTagName(), "MIDI_LEARN") << c.entry;

        // A new processor for each preset, so a value missing from one shows as the default. The
        // two forpiano presets differ only in stereo, and with a shared processor the second could
        // pass on values left by the first.
        MireluneAudioProcessor fresh;
        fresh.setStateInformation (state.getData(), (int) state.getSize());

        // Raw values are in the parameter's own units, not normalised: a rate of 2.2 Hz reads as
        // 2.2.
        const auto read = [&] (const char* id) { return fresh.valueTreeState.getRawParameterValue (id)->load(); };
        EXPECT_FLOAT_EQ (read ("ChoAsym"), c.asym) << c.entry;
        EXPECT_FLOAT_EQ (read ("ChoDepth"), c.depth) << c.entry;
        EXPECT_FLOAT_EQ (read ("ChoLfoFreq"), c.rate) << c.entry;
        // Switches must be exactly 0 or 1; the continuous values are allowed a few units of float
        // rounding.
        EXPECT_EQ (read ("ChoSinus"), c.sinus) << c.entry;
        EXPECT_EQ (read ("ChoStereoMode"), c.stereo) << c.entry;
        EXPECT_EQ (read ("ChoTriangle"), c.triangle) << c.entry;
        EXPECT_FLOAT_EQ (read ("ChoWetAmount"), c.wet) << c.entry;
    }
}
