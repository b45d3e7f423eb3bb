#pragma once

#include <juce_core/juce_core.h>

/** Value-to-text and text-to-value conversions that several plug-ins' float
    parameters share. Text-to-value functions read the leading number of the
    text as juce::String::getFloatValue() does; a text that reads as "nan"
    gives the start of the ranges these functions serve (0), so a parameter
    never takes a value that is not a number. */
namespace ValueTexts
{
    juce::String percentToText (float value, int maximumLength);
    float percentFromText (const juce::String& text);

    juce::String hertzToText (float value, int maximumLength);
    float hertzFromText (const juce::String& text);

    float zeroToTwoFromText (const juce::String& text);

    /** The number at the start of the text, or 0 when that number is NaN. */
    float readNumber (const juce::String& text);

    /** Limits a typed number to [low, high]; infinities go to the nearer end. */
    float clampTyped (float value, float low, float high);
}

using ValueTexts::percentToText;
using ValueTexts::percentFromText;
using ValueTexts::hertzToText;
using ValueTexts::hertzFromText;
using ValueTexts::zeroToTwoFromText;
