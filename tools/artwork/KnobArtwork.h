#pragma once

#include <juce_graphics/juce_graphics.h>

/** The knob bitmap every panel turns: a spun-aluminium cap on a knurled
    skirt, seen from above, with a dark pointer at 12 o'clock; transparent
    outside the disc. Its shading is round-symmetric apart from the knurls and
    the pointer, so it looks lit the same at every angle it is turned to. */
struct KnobArtwork
{
    static constexpr int size = 170;
    static constexpr float discRadius = 78.0f; // pixels; the rest of the square stays transparent

    static juce::Image render();
};
