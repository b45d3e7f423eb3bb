#pragma once

#include "PluginFamily.h"

#include <gtest/gtest.h>

/** The tests that every plug-in of the family must pass alike are
    parameterised by the family's members; this names each case after its
    plug-in ("RealTime/PreparedPlugin.X/Kestrune"). */
inline std::string productName (const testing::TestParamInfo<PluginFamily::Member>& info)
{
    return info.param.product;
}

inline void PrintTo (const PluginFamily::Member& member, std::ostream* out) { *out << member.product; }

#define VELMORA_FOR_EVERY_PLUGIN(fixture) \
    INSTANTIATE_TEST_SUITE_P (Family, fixture, testing::ValuesIn (PluginFamily::members()), productName)

/** The ID of a processor's parameter. */
inline juce::String parameterID (const juce::AudioProcessorParameter& parameter)
{
    return dynamic_cast<const juce::AudioProcessorParameterWithID&> (parameter).paramID;
}
