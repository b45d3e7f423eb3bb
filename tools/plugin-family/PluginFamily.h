#pragma once

#include "PluginProcessor.h"

#include <vector>

/** Every plug-in of the family, in one program, for the code that must treat
    all of them alike: tests that run over the family, the state-reader
    fuzzer, the benchmarks, the editor snapshots. */
namespace PluginFamily
{
    struct Member
    {
        const char* product;                          // "Sylvaran": the bundle's name
        std::unique_ptr<PluginProcessor> (*create)(); // a new processor, as the bundle's factory makes it
    };

    /** The plug-ins in the order the build adds them. */
    const std::vector<Member>& members();

    /** The member with the given product name, or nullptr. */
    const Member* find (const juce::String& product);
}
