/*
 * Pins down what a host and a user see of the processor's parameters: identity, ranges, default
 * texts and the reading of typed text. The fixture supplies a processor and the helpers that look
 * up, show and type values, while each test walks a table of cases. The last test needs no
 * processor, as it calls the static conversion from tempo division to milliseconds.
 */
#include "SylvaranAudioProcessor.h"

#include "support/ParameterChecks.h"
#include "support/ParameterFixture.h"

#include <gtest/gtest.h>

using namespace sylvaran;

using SylvaranParameters = ParameterFixture<SylvaranAudioProcessor>;

TEST_F (SylvaranParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    ParameterChecks::expectOneGroup (processor, "GRP_PHASING", "PHASING");

    const std::vector<std::pair<const char*, const char*>> expected {
        { "PhaseColor", "PHASE COLOR" },
        { "PhaseStereo", "PHASE STEREO" },
        { "PhaseLfoAsymetry", "PH LFO ASYMETRY" },
        { "PhaseNbStageActive", "PH NB STAGES" },
        { "PhaseLfoFrequency", "PH LFO FREQ" },
        { "PhaseLfoFrequencySynced", "PH LFO FREQ SYNCED" },
        { "PhaseWetAmount", "PH WET AMOUNT" },
        { "PhaseSpread", "PH SPREAD" },
        { "PhaseSync", "PH SYNC" },
    };

    ParameterChecks::expectIdsAndNames (processor, expected);

    EXPECT_EQ (processor.getName(), "sylvaran");
    EXPECT_EQ (processor.editorWidth, 697);
    EXPECT_EQ (processor.editorHeight, 583);
}

TEST_F (SylvaranParameters, FloatParametersHaveTheirRangesDefaultsAndLabels)
{
    using Case = ParameterChecks::FloatRange;

    // The columns are minimum, maximum, step, default and label. The stage count, for example,
    // runs from 2 to 8 in steps of 2 and starts at 4, so only 2, 4, 6 and 8 are legal.
    for (const auto& c : std::initializer_list<Case> {
             { "PhaseColor", 0.0f, 1.0f, 0.01f, 0.0f, "ratio" },
             { "PhaseLfoAsymetry", 0.45f, 0.85f, 0.01f, 0.45f, "ratio" },
             { "PhaseNbStageActive", 2.0f, 8.0f, 2.0f, 4.0f, "scalar" },
             { "PhaseLfoFrequency", 0.01f, 10.0f, 0.01f, 0.1f, "scalar" },
             { "PhaseWetAmount", 0.0f, 1.0f, 0.01f, 1.0f, "ratio" },
             { "PhaseSpread", 0.0f, 2.0f, 1.0f, 0.0f, "scalar" },
         })
        ParameterChecks::expectFloatRange (parameter (c.id), c);
}

TEST_F (SylvaranParameters, AFreshInstanceShowsTheDefaults)
{
    struct Case { const char* id; const char* text; };

    for (const auto& c : std::initializer_list<Case> {
             { "PhaseColor", "0.00 %" },
             { "PhaseStereo", "On" },
             { "PhaseLfoAsymetry", "45.00 %" },
             { "PhaseNbStageActive", "4" },
             { "PhaseLfoFrequency", "0.10 Hz" },
             { "PhaseLfoFrequencySynced", "4/1" },
             { "PhaseWetAmount", "100.00 %" },
             { "PhaseSpread", "0" },
             { "PhaseSync", "Off" },
         })
        EXPECT_EQ (parameter (c.id).getCurrentValueAsText(), c.text) << c.id;

    // The list of choices and the index exist only on the choice type, so the cast must succeed
    // before either is read; the assertion ends the test on null.
    auto* synced = dynamic_cast<juce::AudioParameterChoice*> (&parameter ("PhaseLfoFrequencySynced"));
    ASSERT_NE (synced, nullptr);
    EXPECT_EQ (synced->choices, SylvaranAudioProcessor::tempoDivisions);
    // Index 2 is the third division, the "4/1" shown in the table above.
    EXPECT_EQ (synced->getIndex(), 2);
}

TEST_F (SylvaranParameters, TypedTextsAreReadAndLimitedPerParameter)
{
    struct Case { const char* id; const char* text; float expected; };

    // Typed text is read as a number, then limited and snapped. "5" stages lies 1.5 steps above
    // the minimum of 2, which rounds to 2 steps and gives 6. Percentages are divided by 100 with
    // or without the sign, and text that holds no usable number ends at the minimum.
    for (const auto& c : std::initializer_list<Case> {
             { "PhaseNbStageActive", "12", 8.0f },
             { "PhaseNbStageActive", "1", 2.0f },
             { "PhaseNbStageActive", "stages", 2.0f },
             { "PhaseNbStageActive", "5", 6.0f },     // the range snaps to its step of 2
             { "PhaseNbStageActive", "nan", 2.0f },
             { "PhaseSpread", "5", 2.0f },
             { "PhaseSpread", "1", 1.0f },
             { "PhaseLfoAsymetry", "30", 0.45f },     // 0.3 is below the range
             { "PhaseLfoAsymetry", "66 %", 0.66f },
             { "PhaseWetAmount", "50 %", 0.5f },
             { "PhaseLfoFrequency", "2.5Hz", 2.5f },
             { "PhaseLfoFrequency", "Hz", 0.01f },
             { "PhaseLfoFrequency", "nan", 0.01f },
             { "PhaseLfoFrequency", "1e9", 10.0f },
         })
        EXPECT_NEAR (typed (c.id, c.text), c.expected, 1.0e-6f) << c.id << " \"" << c.text << "\"";
}

TEST_F (SylvaranParameters, WholeNumberParametersShowNoDecimals)
{
    EXPECT_EQ (shown ("PhaseNbStageActive", 6.0f), "6");
    EXPECT_EQ (shown ("PhaseSpread", 1.0f), "1");
    // The second argument is the maximum text length JUCE passes to such a conversion.
    EXPECT_EQ (SylvaranAudioProcessor::integerToText (2.0f, 0), "2");
}

TEST (SylvaranTempoDivisions, PeriodsFollowTheTableAndLimitTheIndex)
{
    struct Case { int index; double bpm; double expectedMs; };

    // A quarter note lasts 60000 / bpm, or 500 ms at 120 bpm. "16/1" is 64 quarters, hence 32000
    // ms, and the dotted half at index 5 is 3 quarters, hence 1500 ms. Indices outside the table
    // take the nearest end: 20 acts as 13 and -1 as 0.
    for (const auto& c : std::initializer_list<Case> {
             { 0, 120.0, 32000.0 },
             { 2, 120.0, 8000.0 },
             { 5, 120.0, 1500.0 },
             { 9, 120.0, 375.0 },
             { 10, 120.0, 500.0 * 2.0 / 3.0 },
             { 12, 120.0, 500.0 / 3.0 },
             { 13, 120.0, 125.0 },
             { 20, 120.0, 125.0 },
             { -1, 120.0, 32000.0 },
             { 13, 300.0, 50.0 },
             { 0, 1.0, 64.0 * 60000.0 },
         })
        EXPECT_DOUBLE_EQ (SylvaranAudioProcessor::syncDivisionToMs (c.index, c.bpm), c.expectedMs)
            << "index " << c.index << " at " << c.bpm << " bpm";

    // The position in this list is the index used above, so reordering it would change the meaning
    // of an index already stored.
    EXPECT_EQ (SylvaranAudioProcessor::tempoDivisions.joinIntoString (" "),
               "16/1 8/1 4/1 2/1 1/1 1/2D 1/2 1/4D 1/4 1/8D 1/4T 1/8 1/8T 1/16");
}
