#pragma once

#include "ArtworkFonts.h"

/** The lettering at the top of a panel: the product name over its
    description at the left, both as wide as each other (a panel whose name
    already says what it does leaves the description empty), and the maker's
    name over a coloured rule at the right. */
struct PanelTitle
{
    juce::String name;
    juce::String description;
    float left;          // where both lines start
    float makerRight;    // where the maker's name ends
    float makerBaseline;
    juce::Colour ruleColour;
    float nameCapHeight = 52.0f; // smaller for a long name, which must keep clear of the maker's name

    static constexpr float nameBaseline = 86.0f;
    static constexpr float descriptionBaseline = 112.0f;
    static constexpr float makerCapHeight = 15.0f;

    void paint (juce::Graphics& g, const ArtworkFonts& fonts) const;
};
