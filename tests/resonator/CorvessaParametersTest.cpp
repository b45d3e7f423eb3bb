#include "CorvessaAudioProcessor.h"

#include <gtest/gtest.h>

using namespace corvessa;

namespace
{
    struct CorvessaParameters : testing::Test
    {
        CorvessaAudioProcessor processor;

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

TEST_F (CorvessaParameters, HaveTheirIdsNamesAndOrderInOneGroup)
{
    const auto& groups = processor.getParameterTree().getSubgroups (false);
    ASSERT_EQ (groups.size(), 1);
    EXPECT_EQ (groups[0]->getID(), "GRP_RESO");
    EXPECT_EQ (groups[0]->getName(), "RESO");
    EXPECT_EQ (groups[0]->getSeparator(), "|");

    const std::vector<std::pair<const char*, const char*>> expected {
        { "ResLowGain", "RE LOW" },
        { "ResMidGain", "RE MID" },
        { "ResHighGain", "RE HIGH" },
        { "ResPattern", "RE PAT" },
        { "ResDryWet", "RE DRY/WET" },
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
        EXPECT_TRUE (withID->isAutomatable());
    }
}

TEST_F (CorvessaParameters, HaveTheirRangesDefaultsAndLabels)
{
    struct Case { const char* id; float start, end, interval, defaultValue; };

    for (const auto& c : std::initializer_list<Case> {
             { "ResLowGain", 0.0f, 2.0f, 0.01f, 1.0f },
             { "ResMidGain", 0.0f, 2.0f, 0.01f, 1.0f },
             { "ResHighGain", 0.0f, 2.0f, 0.01f, 1.0f },
             { "ResPattern", 0.0f, 12.0f, 0.001f, 3.0f },
             { "ResDryWet", 0.0f, 1.0f, 0.01f, 0.5f },
         })
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (&parameter (c.id));
        ASSERT_NE (p, nullptr) << c.id;
        EXPECT_EQ (p->range.start, c.start) << c.id;
        EXPECT_EQ (p->range.end, c.end) << c.id;
        EXPECT_EQ (p->range.interval, c.interval) << c.id;
        EXPECT_EQ (p->range.skew, 1.0f) << c.id;
        EXPECT_FALSE (p->range.symmetricSkew) << c.id;
        EXPECT_FLOAT_EQ (p->get(), c.defaultValue) << c.id;
        EXPECT_FLOAT_EQ (p->convertFrom0to1 (static_cast<juce::AudioProcessorParameter*> (p)->getDefaultValue()), c.defaultValue) << c.id;
        EXPECT_EQ (p->getLabel(), "scalar") << c.id;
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

    EXPECT_EQ (CorvessaAudioProcessor::patternFromText ("15"), 12.0f);
    EXPECT_EQ (CorvessaAudioProcessor::patternFromText ("  3.25 row"), 3.25f);
}
