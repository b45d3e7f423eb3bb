#pragma once

#include "ArtworkFonts.h"
#include "PanelArtworkLayout.h"

/** What is printed around each knob: its caption over the ring and, where the
    panel does not draw them itself, the two ends of its range beside the
    ring, on the line of the panel's own range labels. */
struct KnobLegends
{
    static constexpr float captionCapHeight = 15.0f;
    static constexpr float captionGap = 8.0f; // from the caption's baseline to the ring

    static void paint (juce::Graphics& g, const ArtworkFonts& fonts, const PanelArtworkLayout& layout);
};
