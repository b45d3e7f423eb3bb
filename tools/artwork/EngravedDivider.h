#pragma once

#include <juce_graphics/juce_graphics.h>

/** An engraved horizontal line across the metal, fading out at its ends: a
    dark groove with a lit lower lip. */
struct EngravedDivider
{
    float y;
    float left;
    float right;

    void paint (juce::Graphics& g) const;
};
