#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

/** The built bundle of the named product, where this build put it. */
juce::File builtBundle (const juce::String& product);

/** What a host must see of one plug-in of the family: the rows of the
    host-level tests that every bundle passes alike. */
struct HostedPlugin
{
    struct ParameterText
    {
        const char* name;
        const char* defaultText;
    };

    const char* product;                       // the bundle's name
    const char* name;                          // the class name the host lists
    const char* category;                      // the VST3 subcategories
    std::vector<ParameterText> parameters;     // every parameter, in order, with its default text
    juce::StringArray wholeEffect;             // "NAME=normalised value": every part of the effect at work
    const char* dry;                           // the assignment that makes the output the input exactly
    const char* learntParameter;               // the ID of a 0 to 1 parameter in steps of 0.01
    bool firstChannelToBoth = false;           // the effect sends its first input channel to both outputs

    juce::File bundle() const { return builtBundle (product); }
};

/** Test cases name the row by its product. */
inline void PrintTo (const HostedPlugin& plugin, std::ostream* out) { *out << plugin.product; }

/** One row per plug-in. */
const std::vector<HostedPlugin>& hostedPlugins();
