#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** The round window every panel shows its emblem in: a raised metal bezel
    around dark glass, with a soft reflection over the glass's upper half. */
struct EmblemFrame
{
    juce::Point<float> centre;
    float bezel = 72.0f; // outer radius of the bezel
    float glass = 63.5f; // radius of the glass

    /** Paints the frame; drawFigure paints the emblem itself behind the
        reflection, clipped to the glass. */
    void paint (juce::Graphics& g, const juce::AffineTransform& toPixels,
                const std::function<void (juce::Graphics&)>& drawFigure) const;
};
