#pragma once

#include <juce_graphics/juce_graphics.h>

/** A blurred, offset silhouette of a shape, painted under it so that rings and
    frames seem to stand on (or sink into) the metal. */
struct SoftShadow
{
    juce::Colour colour;
    float blurRadius;          // in pixels of the target image
    juce::Point<float> offset; // in pixels of the target image

    /** Paints the shadow of path, given in the drawing units of g, where
        toPixels maps those units to the pixels of g's image. */
    void paint (juce::Graphics& g, const juce::Path& path, const juce::AffineTransform& toPixels) const;

    /** Gaussian blur of a single-channel image in place. */
    static void blur (juce::Image& mask, float radius);
};
