/*
 * Checks how SynthConstrainer turns a requested window size into an allowed one. Below a fixed
 * strip of 40 pixels the width and height keep the ratio R, so one side is computed from the
 * other, and the edges being dragged decide which. Each Drag goes through constrain, which makes a
 * fresh constrainer with the same limits and starting bounds.
 */
#include "SynthConstrainer.h"

#include <gtest/gtest.h>

namespace
{
    // Width divided by the height without the 40 pixels: 697 by 623 gives 697 / 583, or about
    // 1.1955.
    constexpr float sylvaranRatio = 1.1954695f;

    struct Drag
    {
        const char* what;
        juce::Rectangle<int> target;
        bool top, left, bottom, right;
        juce::Rectangle<int> expected;
    };

    juce::Rectangle<int> constrain (const Drag& drag)
    {
        SynthConstrainer constrainer (sylvaranRatio);
        constrainer.setSizeLimits (348, 291, 1395, 1167);

        auto bounds = drag.target;
        // The screen area is 1080 high, yet heights of 1167 and 1206 are expected below: the
        // result is not cut to the screen.
        constrainer.checkBounds (bounds, { 0, 0, 697, 623 }, { 0, 0, 1920, 1080 },
                                 drag.top, drag.left, drag.bottom, drag.right);
        return bounds;
    }
}

TEST (SynthConstrainer, HeightFollowsTheWidthUnlessOnlyTopOrBottomMoves)
{
    for (const auto& drag : std::initializer_list<Drag> {
             // 40 + trunc (1000 / R) = 40 + trunc (836.49)
             { "corner to 1000", { 0, 0, 1000, 700 }, false, false, true, true, { 0, 0, 1000, 876 } },
             // the width is clamped, the height from it is not clamped again
             { "corner past the maximum", { 0, 0, 3000, 3000 }, false, false, true, true, { 0, 0, 1395, 1206 } },
             // 348 / R = 291.1
             { "corner past the minimum", { 0, 0, 10, 10 }, false, false, true, true, { 0, 0, 348, 331 } },
             { "right edge only", { 0, 0, 800, 623 }, false, false, false, true, { 0, 0, 800, 709 } },
             { "left edge only", { -103, 0, 800, 623 }, false, true, false, false, { -103, 0, 800, 709 } },
             // trunc ((700 - 40) * R) = trunc (789.01)
             { "bottom edge only", { 0, 0, 697, 700 }, false, false, true, false, { 0, 0, 789, 700 } },
             // trunc ((1167 - 40) * R) = trunc (1347.29): the height is clamped first
             { "bottom edge past the maximum", { 0, 0, 697, 2000 }, false, false, true, false, { 0, 0, 1347, 1167 } },
             { "top edge only", { 0, -77, 697, 700 }, true, false, false, false, { 0, -77, 789, 700 } },
             { "nothing stretched", { 0, 0, 697, 623 }, false, false, false, false, { 0, 0, 697, 623 } },
         })
        EXPECT_EQ (constrain (drag), drag.expected) << drag.what;
}

TEST (SynthConstrainer, TruncatesInsteadOfRounding)
{
    // 583 * R is 696.96: truncation gives 696, rounding would give 697.
    SynthConstrainer constrainer (sylvaranRatio);
    constrainer.setSizeLimits (348, 291, 1395, 1167);

    juce::Rectangle<int> bounds (0, 0, 697, 623);
    // Only the bottom edge is marked as moving, so the width is computed from the height. The size
    // asked for equals the old one, yet the width still drops by a pixel.
    constrainer.checkBounds (bounds, bounds, {}, false, false, true, false);
    EXPECT_EQ (bounds.getWidth(), 696);
}
