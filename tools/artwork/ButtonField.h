#pragma once

#include <juce_graphics/juce_graphics.h>

/** The black field a toggle button lies on, sunk into a grey frame. The field
    is the button's own rectangle, so the live button covers it exactly. Paint
    every frame before any field: where buttons stand closer together than
    two frame widths their frames merge into one, and no frame covers a
    neighbour's field. */
struct ButtonField
{
    static constexpr float margin = 4.5f; // width of the grey frame around the field

    static void paintFrame (juce::Graphics& g, juce::Rectangle<float> button, const juce::AffineTransform& toPixels);
    static void paintField (juce::Graphics& g, juce::Rectangle<float> button);
};
