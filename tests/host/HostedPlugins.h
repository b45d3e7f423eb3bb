#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <vector>

/** The built bundle of the named product, where this build put it. */
juce::File builtBundle (const juce::String& product);

/** Every product whose bundle this build makes, in the order the build adds them. */
const juce::StringArray& builtProducts();

/** One plug-in of the family as the host-level tests see it, one row per
    built bundle. Its name and parameters come from the plug-in itself (its
    processor made in-process from the same code); what only a person can
    say of the effect (which settings put all of it to work, which make it
    dry) comes from the table in HostedPlugins.cpp. */
struct HostedPlugin
{
    struct ParameterText
    {
        juce::String name;
        juce::String defaultText;
    };

    /** What the processor made in-process says of itself. */
    struct Description
    {
        juce::String name;                     // the class name the host lists
        std::vector<ParameterText> parameters; // every parameter, in order, with its default text
        juce::String error;                    // why there is no description, if there is none
    };

    /** The table's row of one plug-in. */
    struct Effect
    {
        const char* category;             // the VST3 subcategories
        juce::StringArray wholeEffect;    // "NAME=normalised value": every part of the effect at work
        const char* dry;                  // the assignment that makes the output the input exactly
        const char* learntParameter;      // the ID of a 0 to 1 parameter in steps of 0.01
        bool firstChannelToBoth = false;  // the effect sends its first input channel to both outputs
    };

    juce::String product;       // the bundle's name
    const Effect* effect;       // nullptr while the table has no row for the product

    juce::File bundle() const { return builtBundle (product); }

    /** Asks the in-process helper once per product. */
    const Description& inProcess() const;
};

/** Test cases name the row by its product. */
inline void PrintTo (const HostedPlugin& plugin, std::ostream* out) { *out << plugin.product; }

/** One row per built bundle. */
const std::vector<HostedPlugin>& hostedPlugins();

/** The table's rows by product, for the check that each names a built bundle. */
const std::map<juce::String, HostedPlugin::Effect>& effectRows();
