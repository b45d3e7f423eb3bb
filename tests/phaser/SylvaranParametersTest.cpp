#include "SylvaranAudioProcessor.h"

#include <gtest/gtest.h>

using namespace sylvaran;

namespace
{
    struct SylvaranParameters : testing::Test
    {
        SylvaranAudioProcessor processor;

        juce::RangedAudioParameter& parameter (const juce::String& id)
        {
            auto* found = processor.valueTreeState.getParameter (id);
            EXPECT_NE (found, nullptr) << id;
            return *found;
        }

        // What a typed text sets, in the parameter's own units.
        float typed (const juce::String& id, const juce::String& text)
        {
            auto& p = parameter (id);
            return p.convertFrom0to1 (p.getValueForText (text));
        }

        juce::String shown (const juce::String& id, float value)
        {
            auto& p = parameter (id);
            return p.getText (p.convertTo0to1 (value), 1024);
        }
    };
}

TEST_F (SylvaranParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    const auto& groups = processor.getParameterTree().getSubgroups (false);
    ASSERT_EQ (groups.size(), 1);
    EXPECT_EQ (groups[0]->getID(), "GRP_PHASING");
    EXPECT_EQ (groups[0]->getName(), "PHASING");
    EXPECT_EQ (groups[0]->getSeparator(), "|");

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

    const auto& parameters = processor.getParameters();
    ASSERT_EQ ((size_t) parameters.size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[(int) i]);
        ASSERT_NE (withID, nullptr);
        EXPECT_EQ (withID->paramID, expected[i].first);
        EXPECT_EQ (withID->getName (64), expected[i].second);
        EXPECT_EQ (withID->getVersionHint(), 1);
    }
}

TEST_F (SylvaranParameters, FloatParametersHaveTheirRangesDefaultsAndLabels)
{
    struct Case { const char* id; float start, end, interval, defaultValue; const char* label; };

    for (const auto& c : std::initializer_list<Case> {
             { "PhaseColor", 0.0f, 1.0f, 0.01f, 0.0f, "ratio" },
             { "PhaseLfoAsymetry", 0.45f, 0.85f, 0.01f, 0.45f, "ratio" },
             { "PhaseNbStageActive", 2.0f, 8.0f, 2.0f, 4.0f, "scalar" },
             { "PhaseLfoFrequency", 0.01f, 10.0f, 0.01f, 0.1f, "scalar" },
             { "PhaseWetAmount", 0.0f, 1.0f, 0.01f, 1.0f, "ratio" },
             { "PhaseSpread", 0.0f, 2.0f, 1.0f, 0.0f, "scalar" },
         })
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (&parameter (c.id));
        ASSERT_NE (p, nullptr) << c.id;
        EXPECT_EQ (p->range.start, c.start) << c.id;
        EXPECT_EQ (p->range.end, c.end) << c.id;
        EXPECT_EQ (p->range.interval, c.interval) << c.id;
        EXPECT_EQ (p->range.skew, 1.0f) << c.id;
        EXPECT_FLOAT_EQ (p->get(), c.defaultValue) << c.id; // snapped to the interval
        EXPECT_EQ (p->getLabel(), c.label) << c.id;
    }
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

    auto* synced = dynamic_cast<juce::AudioParameterChoice*> (&parameter ("PhaseLfoFrequencySynced"));
    ASSERT_NE (synced, nullptr);
    EXPECT_EQ (synced->choices, SylvaranAudioProcessor::tempoDivisions);
    EXPECT_EQ (synced->getIndex(), 2);
}

TEST_F (SylvaranParameters, TypedTextsAreReadAndLimitedPerParameter)
{
    struct Case { const char* id; const char* text; float expected; };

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
    EXPECT_EQ (SylvaranAudioProcessor::integerToText (2.0f, 0), "2");
}

TEST (SylvaranTempoDivisions, PeriodsFollowTheTableAndLimitTheIndex)
{
    struct Case { int index; double bpm; double expectedMs; };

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

    EXPECT_EQ (SylvaranAudioProcessor::tempoDivisions.joinIntoString (" "),
               "16/1 8/1 4/1 2/1 1/1 1/2D 1/2 1/4D 1/4 1/8D 1/4T 1/8 1/8T 1/16");
}
