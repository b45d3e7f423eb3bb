#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A plug-in state as a hand edits its file. */
namespace StateEditing
{
    /** The state with the value of one parameter's element replaced, or the
        element left out where value is null. */
    inline juce::MemoryBlock withValue (const juce::MemoryBlock& state, const juce::String& id, const char* value)
    {
        auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

        if (xml == nullptr)
            return {};

        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        {
            if (param->getStringAttribute ("id") != id)
                continue;

            if (value == nullptr)
                xml->removeChildElement (param, true);
            else
                param->setAttribute ("value", value);

            break;
        }

        juce::MemoryBlock edited;
        juce::AudioProcessor::copyXmlToBinary (*xml, edited);
        return edited;
    }
}
