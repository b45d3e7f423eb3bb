#pragma once

#include <juce_graphics/juce_graphics.h>

/** Lettering printed on the panels, placed by its ink rather than by its
    font box, so that texts line up with the controls they name. */
namespace Lettering
{
    enum class Anchor { left, centre, right };

    /** The dark ink every panel prints in. */
    inline const juce::Colour ink { 0xff161719 };

    juce::Path textPath (const juce::Font& font, const juce::String& text, float tracking);

    /** A font of the typeface whose capitals stand capHeight units tall. */
    juce::Font withCapHeight (const juce::Font& font, float capHeight);

    /** The width of text's ink. */
    float inkWidth (const juce::Font& font, const juce::String& text, float tracking = 0.0f);

    /** Prints text on its baseline, aligned by its ink at x, and returns the ink's
        width; embossed text gets a faint lit edge below, as lettering printed
        on metal does. */
    float print (juce::Graphics& g, const juce::Font& font, const juce::String& text, juce::Point<float> at,
                 Anchor anchor, float tracking = 0.0f, bool embossed = true);
}
