/*
 * Builds the float, bool and choice parameters and hands each to its caller as the sole owner,
 * typed as the plain JUCE class so that the finite wrapper stays an internal detail. All three
 * give their ID the version hint 1.
 */
#include "ParameterFactory.h"

std::unique_ptr<juce::AudioParameterFloat> ParameterFactory::makeFloat (const char* id, const char* name,
                                                                        float start, float end, float step,
                                                                        float defaultValue, const char* label,
                                                                        ToText toText, FromText fromText)
{
    // The default is in the parameter's own units, not 0 to 1. The range has no skew and snaps to
    // the step: from 0 to 10 in steps of 0.5, 3.3 becomes 3.5.
    return std::make_unique<FiniteParameter<juce::AudioParameterFloat>> (
        juce::ParameterID { id, 1 }, name,
        juce::NormalisableRange<float> (start, end, step), defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (label)
                                             .withStringFromValueFunction (toText)
                                             .withValueFromStringFunction (fromText));
}

std::unique_ptr<juce::AudioParameterBool> ParameterFactory::makeBool (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<FiniteParameter<juce::AudioParameterBool>> (juce::ParameterID { id, 1 }, name, defaultValue);
}

std::unique_ptr<juce::AudioParameterChoice> ParameterFactory::makeChoice (const char* id, const char* name,
                                                                          const juce::StringArray& choices,
                                                                          int defaultIndex)
{
    // The default counts from zero into the choices, so with three of them 2 is the last.
    return std::make_unique<FiniteChoiceParameter> (juce::ParameterID { id, 1 }, name, choices, defaultIndex);
}
