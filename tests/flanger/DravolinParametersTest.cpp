/*
 * Pins down what the flanger plug-in shows to a host and stores in its presets: parameter IDs,
 * ranges, defaults, the conversions between values and text, the factory presets and the
 * descriptor. Most tests are tables run against the fixture's processor. The preset test follows
 * the whole path from the packed archive through the decoded XML into the live parameters, and
 * compares exactly, because stored values are expected to lie on the parameters' steps.
 */
#include "DravolinAudioProcessor.h"
#include "PresetLibrary.h"

#include "support/ParameterChecks.h"
#include "support/ParameterFixture.h"

#include <gtest/gtest.h>

using namespace dravolin;

using DravolinParameters = ParameterFixture<DravolinAudioProcessor>;

TEST_F (DravolinParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    ParameterChecks::expectOneGroup (processor, "GRP_FLANGER", "FLANGER");

    // This is the processor's own order, which differs from the ascending order of IDs that the
    // preset test finds in the stored XML.
    const std::vector<std::pair<const char*, const char*>> expected {
        { "FlaLfoFreq", "FL LFO FREQ" },
        { "FlaLfoAsym", "FL LFO ASYMETRY" },
        { "FlaColor", "FL COLOR" },
        { "FlaFeedBack", "FL FEEDBACK" },
        { "FlaSinus", "FL SINUS" },
        { "FlaTriangle", "FL TRIANGLE" },
        { "FlaStereoMode", "FL STEREO MODE" },
        { "FlaWetAmount", "FL WET AMOUNT" },
    };

    ParameterChecks::expectIdsAndNames (processor, expected);

    // A float parameter running from 0 to 1 could carry the same ID and name, so the type is
    // checked separately.
    for (const auto* id : { "FlaSinus", "FlaTriangle", "FlaStereoMode" })
        EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (&parameter (id)), nullptr) << id;
}

TEST_F (DravolinParameters, FloatParametersHaveTheirRangesDefaultsAndLabels)
{
    using Case = ParameterChecks::FloatRange;

    // The numbers are lowest value, highest value, step and default. The defaults return as text
    // in the next test: 0.45 for FlaLfoAsym shows as 45.00 %.
    for (const auto& c : std::initializer_list<Case> {
             { "FlaLfoFreq", 0.01f, 10.0f, 0.01f, 0.01f, "scalar" },
             { "FlaLfoAsym", 0.45f, 0.85f, 0.01f, 0.45f, "ratio" },
             { "FlaColor", 0.1f, 0.8f, 0.01f, 0.1f, "ratio" },
             { "FlaFeedBack", -0.9f, 0.9f, 0.01f, 0.0f, "ratio" },
             { "FlaWetAmount", 0.0f, 1.0f, 0.01f, 0.5f, "ratio" },
         })
        ParameterChecks::expectFloatRange (parameter (c.id), c);
}

TEST_F (DravolinParameters, AFreshInstanceShowsTheDefaults)
{
    struct Case { const char* id; const char* text; };

    // Ratios are shown multiplied by 100 with two decimals, while the frequency keeps its value
    // and gets a unit.
    for (const auto& c : std::initializer_list<Case> {
             { "FlaLfoFreq", "0.01 Hz" },
             { "FlaLfoAsym", "45.00 %" },
             { "FlaColor", "10.00 %" },
             { "FlaFeedBack", "0.00 %" },
             { "FlaSinus", "Off" },
             { "FlaTriangle", "On" },
             { "FlaStereoMode", "On" },
             { "FlaWetAmount", "50.00 %" },
         })
        EXPECT_EQ (parameter (c.id).getCurrentValueAsText(), c.text) << c.id;
}

TEST_F (DravolinParameters, FeedbackShowsAndTakesBothSigns)
{
    struct Shown { float value; const char* text; };

    for (const auto& c : std::initializer_list<Shown> {
             { -0.9f, "-90.00 %" }, { 0.9f, "90.00 %" }, { -0.73f, "-73.00 %" }, { 0.48f, "48.00 %" }, { 0.0f, "0.00 %" } })
        EXPECT_EQ (shown ("FlaFeedBack", c.value), c.text) << c.value;

    struct Typed { const char* text; float expected; };

    // A typed number is a percentage, limited to the range after the division: "-95" becomes -0.95
    // and then -0.9. Text without a usable number, "nan" included, gives 0, and numbers too large
    // for a float still end at the limit on their own side.
    for (const auto& c : std::initializer_list<Typed> {
             { "-50", -0.5f }, { "30", 0.3f }, { "-73 %", -0.73f }, { "-95", -0.9f }, { "-120", -0.9f },
             { "120", 0.9f }, { "90", 0.9f }, { "no number", 0.0f }, { "nan", 0.0f }, { "-1e40", -0.9f }, { "1e40", 0.9f } })
    {
        // The conversion is checked alone and then through the parameter, so a parameter wired to
        // the conversion that drops the sign would fail at "-50".
        EXPECT_FLOAT_EQ (DravolinAudioProcessor::feedbackFromText (c.text), c.expected) << "\"" << c.text << "\"";
        EXPECT_NEAR (typed ("FlaFeedBack", c.text), c.expected, 1.0e-6f) << "\"" << c.text << "\"";
    }

    // Divided by 100 in single precision, then limited.
    EXPECT_EQ (DravolinAudioProcessor::feedbackFromText ("-50"), -50.0f / 100.0f);
}

TEST_F (DravolinParameters, OtherTypedTextsUseTheSharedConversions)
{
    struct Case { const char* id; const char* text; float expected; };

    // Values outside the range end at its nearer limit, so "50" gives 10 Hz. Text without a number
    // gives 0.01 for the frequency, its lowest value.
    for (const auto& c : std::initializer_list<Case> {
             { "FlaLfoFreq", "2.5 Hz", 2.5f },
             { "FlaLfoFreq", "Hz", 0.01f },
             { "FlaLfoFreq", "50", 10.0f },
             { "FlaLfoAsym", "67 %", 0.67f },
             { "FlaLfoAsym", "30", 0.45f },    // 0.3 is below the range
             { "FlaColor", "-20", 0.1f },      // a percentage is never negative
             { "FlaColor", "56", 0.56f },
             { "FlaWetAmount", "75 %", 0.75f },
             { "FlaWetAmount", "150", 1.0f },
         })
        EXPECT_NEAR (typed (c.id, c.text), c.expected, 1.0e-6f) << c.id << " \"" << c.text << "\"";
}

TEST_F (DravolinParameters, FactoryPresetsHoldTheirSteppedValuesAndNoMappings)
{
    // The fields follow the ascending order of the IDs, so stereo comes before triangle in the
    // rows below. Exchanging those two would go unnoticed in "chase", where both are 1, but not in
    // "oxydream", where triangle is 0.
    struct Preset
    {
        const char* name;
        float color, feedback, asymmetry, frequency, sinus, stereo, triangle, wet;
    };

    const PresetLibrary library (processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize,
                                 processor.descriptor.patchExtension);
    EXPECT_EQ (library.factoryPresetNames(), juce::StringArray ({ "chase", "neg-feedback", "oxydream" }));

    for (const auto& p : std::initializer_list<Preset> {
             { "chase", 0.56f, 0.48f, 0.67f, 0.1f, 0.0f, 1.0f, 1.0f, 0.49f },
             { "neg-feedback", 0.32f, -0.73f, 0.76f, 0.5f, 0.0f, 1.0f, 1.0f, 0.75f },
             { "oxydream", 0.6f, 0.46f, 0.68f, 0.1f, 1.0f, 1.0f, 0.0f, 0.5f },
         })
    {
        {
            // A mapping is planted before each preset is loaded; otherwise the empty map at the
            // end would prove nothing. The lock is released at the closing brace, before the state
            // is loaded, because a juce::SpinLock is not re-entrant and would hang if the same
            // thread took it again.
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap[7] = { "FlaColor", 128, 127 };
        }

        const auto state = library.readFactoryPreset (p.name);
        // Stops the test here, since the state is dereferenced below.
        ASSERT_TRUE (state.has_value()) << p.name;

        // The entry holds each value as the exact float of its step, in
        // ascending order of ID, and one empty MIDI_LEARN element.
        const auto xml = DravolinAudioProcessor::decodeState (state->getData(), (int) state->getSize());
        ASSERT_NE (xml, nullptr) << p.name;
        juce::StringArray ids;

        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            ids.add (param->getStringAttribute ("id"));

        EXPECT_EQ (ids.joinIntoString (" "), "FlaColor FlaFeedBack FlaLfoAsym FlaLfoFreq FlaSinus FlaStereoMode FlaTriangle FlaWetAmount");
        EXPECT_EQ (xml->getChildByName ("MIDI_LEARN")->getNumChildElements(), 0);
        // The first PARAM is FlaColor because of the order just checked. The expected value is
        // snapped to its step as a float and then widened to double, so the comparison can be
        // exact; a plain 0.56 in double precision would differ.
        EXPECT_EQ (xml->getChildByName ("PARAM")->getDoubleAttribute ("value"), (double) stepped ("FlaColor", p.color)) << p.name;

        processor.setStateInformation (state->getData(), (int) state->getSize());

        const std::pair<const char*, float> expected[] = {
            { "FlaColor", p.color }, { "FlaFeedBack", p.feedback }, { "FlaLfoAsym", p.asymmetry },
            { "FlaLfoFreq", p.frequency }, { "FlaSinus", p.sinus }, { "FlaStereoMode", p.stereo },
            { "FlaTriangle", p.triangle }, { "FlaWetAmount", p.wet },
        };

        // The table's decimals are snapped to the parameter's steps first, which is what allows an
        // exact comparison after loading.
        for (const auto& [id, wanted] : expected)
            EXPECT_EQ (value (id), stepped (id, wanted)) << p.name << ", " << id;

        // Held until the end of this pass, so it is free again when the next preset plants its
        // mapping.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        EXPECT_TRUE (processor.midiMap.empty()) << p.name;
    }
}

TEST_F (DravolinParameters, DescribeTheDeliverable)
{
    EXPECT_EQ (processor.getName(), "dravolin");
    EXPECT_EQ (processor.editorWidth, 705);
    EXPECT_EQ (processor.editorHeight, 583);
    EXPECT_STREQ (processor.descriptor.patchExtension, "dravolin");
    EXPECT_STREQ (processor.descriptor.folderWord, "DRAVOLIN");
    EXPECT_STREQ (processor.descriptor.saveDialogTitle, "Save Patch Dravolin");
    // The ratio is the reference width divided by the reference height, 705.298 / 583.702, and the
    // editor's 705 by 583 are the whole parts of the same two numbers. A change to one of them has
    // to be carried through to the others.
    EXPECT_EQ (processor.descriptor.geometry.aspectRatio, 1.2083185f);
    EXPECT_EQ (processor.descriptor.geometry.panelReferenceWidth, 705.298f);
    EXPECT_EQ (processor.descriptor.geometry.panelReferenceHeight, 583.702f);
}
