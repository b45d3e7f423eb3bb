#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

/** The checks every plug-in's parameter list passes, each against the plug-in's
    own table of expected values. */
namespace ParameterChecks
{
    /** All parameters sit in one group with this ID and name, separated by "|". */
    inline void expectOneGroup (juce::AudioProcessor& processor, const char* groupID, const char* groupName)
    {
        const auto& groups = processor.getParameterTree().getSubgroups (false);
        ASSERT_EQ (groups.size(), 1);
        EXPECT_EQ (groups[0]->getID(), groupID);
        EXPECT_EQ (groups[0]->getName(), groupName);
        EXPECT_EQ (groups[0]->getSeparator(), "|");
    }

    /** The parameters, in this order, with these IDs and names, all of version 1. */
    inline void expectIdsAndNames (juce::AudioProcessor& processor,
                                   const std::vector<std::pair<const char*, const char*>>& expected)
    {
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

    struct FloatRange
    {
        const char* id;
        float start, end, interval, defaultValue;
        const char* label;
    };

    /** A float parameter with this linear range, default (snapped to the interval) and label. */
    inline void expectFloatRange (juce::RangedAudioParameter& parameter, const FloatRange& expected)
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (&parameter);
        ASSERT_NE (p, nullptr) << expected.id;
        EXPECT_EQ (p->range.start, expected.start) << expected.id;
        EXPECT_EQ (p->range.end, expected.end) << expected.id;
        EXPECT_EQ (p->range.interval, expected.interval) << expected.id;
        EXPECT_EQ (p->range.skew, 1.0f) << expected.id;
        EXPECT_FALSE (p->range.symmetricSkew) << expected.id;
        EXPECT_FLOAT_EQ (p->get(), expected.defaultValue) << expected.id;
        EXPECT_EQ (p->getLabel(), expected.label) << expected.id;
    }
}
