/*
 * Builds one float parameter, owned by the caller, whose text display and text entry go through
 * the two conversion functions passed in.
 */
#include "ParameterFactory.h"

std::unique_ptr<juce::AudioParameterFloat> ParameterFactory::makeFloat (const char* id, const char* name,
                                                                        float start, float end, float step,
                                                                        float defaultValue, const char* label,
                                                                        ToText toText, FromText fromText)
{
    // The 1 is JUCE's parameter version hint. The range gets no skew factor, so it stays linear.
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { id, 1 }, name,
        juce::NormalisableRange<float> (start, end, step), defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (label)
                                             .withStringFromValueFunction (toText)
                                             .withValueFromStringFunction (fromText));
}
