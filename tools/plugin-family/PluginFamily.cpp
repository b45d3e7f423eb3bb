/*
 * Looks a plug-in up by its exact product name, case included.
 */
#include "PluginFamily.h"

const PluginFamily::Member* PluginFamily::find (const juce::String& product)
{
    for (const auto& member : members())
        if (product == member.product)
            return &member;

    return nullptr;
}
