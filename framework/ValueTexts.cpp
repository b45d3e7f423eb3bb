/*
 * Formats parameter values for display and parses typed text back, with percentages stored as 0 to
 * 1 and shown as 0 to 100.
 */
#include "ValueTexts.h"

#include <cmath>
#include <fmt/format.h>

namespace ValueTexts
{
    float readNumber (const juce::String& text)
    {
        const auto value = text.getFloatValue();
        return std::isnan (value) ? 0.0f : value;
    }

    float clampTyped (float value, float low, float high)
    {
        // A NaN would fail this test and come out of std::min as high, so callers pass the text
        // through readNumber first.
        if (value < low)
            return low;

        return std::min (high, value);
    }

    juce::String percentToText (float value, int)
    {
        const float percent = value * 100.0f;
        return fmt::format ("{:.2f} %", percent);
    }

    float percentFromText (const juce::String& text)
    {
        // The limits apply on the percent scale, before the division: "150" becomes 100 and then
        // 1.
        return clampTyped (readNumber (text), 0.0f, 100.0f) / 100.0f;
    }

    juce::String hertzToText (float value, int)
    {
        return fmt::format ("{:.2f} Hz", value);
    }

    float hertzFromText (const juce::String& text)
    {
        // Not limited here, so a typed number beyond the parameter's range is returned as it is.
        return readNumber (text);
    }

    float zeroToTwoFromText (const juce::String& text)
    {
        return clampTyped (readNumber (text), 0.0f, 2.0f);
    }
}
