#pragma once

#include <juce_graphics/juce_graphics.h>

/** The four cross-head screws that hold a panel, one in each corner inside its border. */
struct PanelScrews
{
    static constexpr float inset = 23.0f;
    static constexpr float radius = 4.6f;

    static void paint (juce::Graphics& g, juce::Rectangle<float> panelArea, const juce::AffineTransform& toPixels);
};
