/*
 * Checks how the resonator's five parameters appear to a host and to a user who reads or types
 * values. The fixture finds parameters by id and converts in both directions, value to text and
 * text to value, and the tables hold the expected results. The static text functions are also
 * called directly, to show that rounding and limiting already happen there.
 */
#include "CorvessaAudioProcessor.h"

#include "support/ParameterChecks.h"
#include "support/ParameterFixture.h"

#include <gtest/gtest.h>

using namespace corvessa;

using CorvessaParameters = ParameterFixture<CorvessaAudioProcessor>;

TEST_F (CorvessaParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    ParameterChecks::expectOneGroup (processor, "GRP_RESO", "RESO");

    const std::vector<std::pair<const char*, const char*>> expected {
        { "ResLowGain", "RE LOW" },
        { "ResMidGain", "RE MID" },
        { "ResHighGain", "RE HIGH" },
        { "ResPattern", "RE PAT" },
        { "ResDryWet", "RE DRY/WET" },
    };

    ParameterChecks::expectIdsAndNames (processor, expected);

    for (auto* p : processor.getParameters())
        EXPECT_TRUE (p->isAutomatable()) << p->getName (64);
}

TEST_F (CorvessaParameters, HaveTheirRangesDefaultsAndLabels)
{
    using Case = ParameterChecks::FloatRange;

    // ResPattern has a much finer step than the rest, 0.001: with a step of 0.01 a value such as
    // 8.286 would snap to 8.29 and the typed text test below would fail.
    for (const auto& c : std::initializer_list<Case> {
             { "ResLowGain", 0.0f, 2.0f, 0.01f, 1.0f, "scalar" },
             { "ResMidGain", 0.0f, 2.0f, 0.01f, 1.0f, "scalar" },
             { "ResHighGain", 0.0f, 2.0f, 0.01f, 1.0f, "scalar" },
             { "ResPattern", 0.0f, 12.0f, 0.001f, 3.0f, "scalar" },
             { "ResDryWet", 0.0f, 1.0f, 0.01f, 0.5f, "scalar" },
         })
    {
        ParameterChecks::expectFloatRange (parameter (c.id), c);
        // getDefaultValue is normalised, so it is converted back before the comparison: 3 of 12 is
        // held as 0.25.
        EXPECT_FLOAT_EQ (parameter (c.id).convertFrom0to1 (parameter (c.id).getDefaultValue()), c.defaultValue) << c.id;
    }
}

TEST_F (CorvessaParameters, AFreshInstanceShowsTheDefaults)
{
    struct Case { const char* id; const char* text; };

    for (const auto& c : std::initializer_list<Case> {
             { "ResLowGain", "1.00" },
             { "ResMidGain", "1.00" },
             { "ResHighGain", "1.00" },
             { "ResPattern", "3.00" },
             { "ResDryWet", "50.00 %" },
         })
        EXPECT_EQ (parameter (c.id).getCurrentValueAsText(), c.text) << c.id;
}

TEST_F (CorvessaParameters, ValuesAreShownWithTwoDecimals)
{
    struct Case { const char* id; float value; const char* text; };

    // The shown text can be coarser than the value. 8.286 reads "8.29", so typing back what is
    // shown would give a slightly different pattern position.
    for (const auto& c : std::initializer_list<Case> {
             { "ResPattern", 3.544f, "3.54" },
             { "ResPattern", 8.286f, "8.29" },
             { "ResPattern", 12.0f, "12.00" },
             { "ResLowGain", 0.97f, "0.97" },
             { "ResHighGain", 2.0f, "2.00" },
             { "ResMidGain", 0.0f, "0.00" },
             { "ResDryWet", 0.84f, "84.00 %" },
             { "ResDryWet", 1.0f, "100.00 %" },
         })
        EXPECT_EQ (shown (c.id, c.value), c.text) << c.id << " " << c.value;

    EXPECT_EQ (CorvessaAudioProcessor::gainToText (1.0f, 0), "1.00");
    EXPECT_EQ (CorvessaAudioProcessor::patternToText (8.286f, 2), "8.29");
}

TEST_F (CorvessaParameters, TypedTextsAreReadAndLimitedPerParameter)
{
    struct Case { const char* id; const char* text; float expected; };

    // Text without a number and "nan" give 0, not the default, so "gain" silences a band whose
    // default is 1. Infinities go to the nearest end of the range. The mix is read as a
    // percentage: "150" becomes 1.5 and is then limited to 1.
    for (const auto& c : std::initializer_list<Case> {
             { "ResLowGain", "-1", 0.0f },
             { "ResLowGain", "5", 2.0f },
             { "ResMidGain", "1.5", 1.5f },
             { "ResHighGain", "gain", 0.0f },
             { "ResHighGain", "inf", 2.0f },
             { "ResHighGain", "nan", 0.0f },
             { "ResPattern", "15", 12.0f },
             { "ResPattern", "-2", 0.0f },
             { "ResPattern", "8.286", 8.286f },
             { "ResPattern", "pattern", 0.0f },
             { "ResPattern", "nan", 0.0f },
             { "ResPattern", "-inf", 0.0f },
             { "ResDryWet", "84 %", 0.84f },
             { "ResDryWet", "150", 1.0f },
             { "ResDryWet", "wet", 0.0f },
         })
        EXPECT_NEAR (typed (c.id, c.text), c.expected, 1.0e-6f) << c.id << " \"" << c.text << "\"";

    // No parameter is involved here, so the limit of 12 comes from the function itself.
    EXPECT_EQ (CorvessaAudioProcessor::patternFromText ("15"), 12.0f);
    // Leading spaces and anything after the number are ignored.
    EXPECT_EQ (CorvessaAudioProcessor::patternFromText ("  3.25 row"), 3.25f);
}
