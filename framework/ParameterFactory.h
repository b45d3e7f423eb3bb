#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The float parameter every plug-in's layout table is made of: a stepped
    linear range, a unit label and the parameter's own text conversions. */
namespace ParameterFactory
{
    using ToText = juce::String (*) (float value, int maximumLength);
    using FromText = float (*) (const juce::String& text);

    std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name,
                                                          float start, float end, float step, float defaultValue,
                                                          const char* label, ToText toText, FromText fromText);
}
