#pragma once

#include <juce_graphics/juce_graphics.h>

/** Grey metal brushed along its width: a vertical gradient, a broad diagonal
    band of light and fine horizontal streaks. The streaks come from a seeded
    generator, so the same settings always give the same pixels. */
struct BrushedMetal
{
    float topLevel = 0.86f;    // grey level at the top of the area, 0 to 1
    float bottomLevel = 0.70f; // grey level at the bottom
    float sheen = 0.06f;       // extra light at the middle of the diagonal band
    float grain = 0.035f;      // peak-to-peak size of the streaks
    juce::int64 seed = 1;

    /** Overwrites every pixel of area (opaque). */
    void paint (juce::Image& image, juce::Rectangle<int> area) const;
};
