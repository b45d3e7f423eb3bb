#pragma once

#include <juce_graphics/juce_graphics.h>

/** Typefaces the library embeds in JUCE's own format, after the style's name
    (the build converts the TrueType fonts, tools/typeface). Reading one takes no FreeType, so it does
    not start JUCE's scan of the system's font folders, which takes longer the
    more fonts a user has installed. */
struct EmbeddedTypeface
{
    /** The typeface in the data, or nullptr if it holds none. Message thread. */
    static juce::Typeface::Ptr load (const void* data, int size);
};
