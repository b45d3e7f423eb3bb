#pragma once

#include <juce_graphics/juce_graphics.h>

/** The coloured rounded frame around a panel's metal, standing a little above
    it; everything outside the frame is the black of the editor around it. */
struct PanelBorder
{
    juce::Colour colour;

    static constexpr float outerInset = 2.0f;
    static constexpr float innerInset = 9.5f;

    /** panelArea in the drawing units of g; toPixels maps them to g's pixels. */
    void paint (juce::Graphics& g, juce::Rectangle<float> panelArea, const juce::AffineTransform& toPixels) const;
};
