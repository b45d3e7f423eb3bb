/*
 * Checks the conversions between parameter values and their texts in both directions. The readers
 * run through expectReads, which takes the function as a pointer so that one loop serves all
 * three; the formatters have a table of their own, and a last test makes sure that no reader lets
 * a NaN through.
 */
#include "ValueTexts.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
    struct TextToValueCase
    {
        const char* text;
        float expected;
    };

    void expectReads (float (*function) (const juce::String&), std::initializer_list<TextToValueCase> cases)
    {
        // A NaN equals nothing, so a reader that returned one would fail here as well.
        for (const auto& c : cases)
            EXPECT_FLOAT_EQ (function (c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST (ValueTexts, PercentFromTextReadsAPercentageLimitedToTheRatioRange)
{
    // The number is divided by 100 and then limited, so "0.5" means half a percent (0.005) and
    // "150" ends at 1.
    expectReads (percentFromText, {
        { "50", 0.5f }, { "50 %", 0.5f }, { "150", 1.0f }, { "-5", 0.0f }, { "abc", 0.0f },
        { "0.5", 0.005f }, { "  12.5%", 0.125f }, { "inf", 1.0f }, { "-inf", 0.0f },
        { "nan", 0.0f }, { "NaN %", 0.0f }, { "", 0.0f },
    });
}

TEST (ValueTexts, HertzFromTextReadsTheLeadingNumberUnlimited)
{
    // Nothing is limited here: "-4" stays negative.
    expectReads (hertzFromText, {
        { "  3.75 Hz", 3.75f }, { "2.5Hz", 2.5f }, { "Hz", 0.0f }, { "-4", -4.0f }, { "1e1", 10.0f },
        { "nan", 0.0f },
    });
}

TEST (ValueTexts, ZeroToTwoFromTextLimitsToZeroToTwo)
{
    expectReads (zeroToTwoFromText, {
        { "1.5", 1.5f }, { "7", 2.0f }, { "-1", 0.0f }, { "inf", 2.0f }, { "-inf", 0.0f }, { "nan", 0.0f },
    });
}

TEST (ValueTexts, ValueToTextFormatsTheExactStoredValue)
{
    struct Case { juce::String (*function) (float, int); float value; const char* expected; };

    // Formatting does not limit the value: -0.73 gives "-73.00 %", although the percent reader
    // would turn that text into 0.
    for (const auto& c : std::initializer_list<Case> {
             { percentToText, 0.5f, "50.00 %" },
             { percentToText, -0.73f, "-73.00 %" },
             { percentToText, 0.125f, "12.50 %" },
             { percentToText, 0.00125f, "0.12 %" },   // the float product is just below 0.125
             { percentToText, 1.0f, "100.00 %" },
             { hertzToText, 0.1f, "0.10 Hz" },
             { hertzToText, 10.0f, "10.00 Hz" },
         })
        EXPECT_EQ (c.function (c.value, 0), juce::String (c.expected)) << c.value;
}

TEST (ValueTexts, NoTextEverGivesANonNumber)
{
    for (const auto* text : { "nan", "-nan", "NAN", " nan%", "nanHz" })
    {
        EXPECT_FALSE (std::isnan (percentFromText (text))) << text;
        EXPECT_FALSE (std::isnan (hertzFromText (text))) << text;
        EXPECT_FALSE (std::isnan (zeroToTwoFromText (text))) << text;
    }
}
