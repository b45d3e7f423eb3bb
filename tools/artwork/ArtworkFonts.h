#pragma once

#include <juce_graphics/juce_graphics.h>

/** The two typefaces the artwork is lettered in, read from the font files the
    plug-ins embed, so that the printed captions match the texts the panels draw. */
struct ArtworkFonts
{
    /** Loads resources/shared/BebasNeue-Regular.ttf and Roboto-Bold_2.ttf below
        the repository root; a missing or unreadable file leaves its pointer null. */
    static ArtworkFonts load (const juce::File& repositoryRoot);

    bool isComplete() const { return captions != nullptr && smallPrint != nullptr; }

    /** Bebas Neue: titles and knob captions. */
    juce::Font caption (float height) const;

    /** Roboto Bold: the printed ends of the knobs' ranges. */
    juce::Font small (float height) const;

    juce::Typeface::Ptr captions;
    juce::Typeface::Ptr smallPrint;
};
