/*
 * Draws the surroundings of a button in two passes, both measured outwards from the button's own
 * rectangle: a grey frame with its shadow, then a black field with a shaded rim.
 */
#include "ButtonField.h"

#include "PanelShapes.h"
#include "SoftShadow.h"

namespace
{
    constexpr float frameCorner = 5.0f;
}

void ButtonField::paintFrame (juce::Graphics& g, juce::Rectangle<float> button, const juce::AffineTransform& toPixels)
{
    using PanelShapes::roundedRectangle;
    const auto frame = button.expanded (margin);

    SoftShadow { juce::Colours::black.withAlpha (0.5f), 6.0f, { 0.0f, 3.5f } }.paint (g, roundedRectangle (frame, frameCorner), toPixels);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb3b7bc), 0.0f, frame.getY(),
                                             juce::Colour (0xff6c7077), 0.0f, frame.getBottom(), false));
    g.fillPath (roundedRectangle (frame, frameCorner));
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    // The line's middle runs 0.4 inside the edge and half its width is 0.3, so it stays within the
    // frame. Taking 0.4 off the corner as well keeps the arcs concentric.
    g.strokePath (roundedRectangle (frame.reduced (0.4f), frameCorner - 0.4f), juce::PathStrokeType (0.6f));
}

void ButtonField::paintField (juce::Graphics& g, juce::Rectangle<float> button)
{
    using PanelShapes::roundedRectangle;

    // The field's lip is dark above, lit below.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e3034), 0.0f, button.getY(),
                                             juce::Colour (0xffd5d8dc), 0.0f, button.getBottom(), false));
    // The black fill below covers the middle, leaving a rim 0.9 wide as the lip.
    g.fillPath (roundedRectangle (button.expanded (0.9f), 2.8f));
    g.setColour (juce::Colours::black);
    g.fillPath (roundedRectangle (button, 2.4f));
}
