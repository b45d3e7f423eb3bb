#pragma once

#include "FiniteParameter.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The parameters every plug-in's layout table is made of, each one a
    FiniteParameter: whatever a host or a controller hands it, it holds a
    finite value in its range. */
namespace ParameterFactory
{
    using ToText = juce::String (*) (float value, int maximumLength);
    using FromText = float (*) (const juce::String& text);

    /** A float parameter on a stepped linear range, with a unit label and the
        parameter's own text conversions. */
    std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name,
                                                          float start, float end, float step, float defaultValue,
                                                          const char* label, ToText toText, FromText fromText);

    std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name, bool defaultValue);

    std::unique_ptr<juce::AudioParameterChoice> makeChoice (const char* id, const char* name,
                                                            const juce::StringArray& choices, int defaultIndex);
}
