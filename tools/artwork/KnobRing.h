#pragma once

#include "KnobArtwork.h"
#include "PanelArtworkLayout.h"

/** The black bezel a knob turns in, with its scale marks: one per step of a
    stepped knob, else eleven. */
struct KnobRing
{
    static constexpr float radius = 44.0f; // its edge stays clear of the panels' range labels
    static constexpr float knobRadius = PanelLayout::knobSize * KnobArtwork::discRadius / (float) KnobArtwork::size; // the knob's disc on the panel

    static void paint (juce::Graphics& g, juce::Point<float> centre, int detents, const juce::AffineTransform& toPixels);
};
