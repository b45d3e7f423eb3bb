/*
 * Stacks two thin strips, the dark one 0.8 units high from y down and the light one 0.7 high
 * directly under it, both filled through the same gradient.
 */
#include "EngravedDivider.h"

void EngravedDivider::paint (juce::Graphics& g) const
{
    const auto fading = [this] (juce::Colour colour)
    {
        // The ends use the colour's own RGB at zero alpha, so just the opacity changes along the
        // fade.
        juce::ColourGradient gradient (colour.withAlpha (0.0f), left, y, colour.withAlpha (0.0f), right, y, false);
        gradient.addColour (0.08, colour);
        gradient.addColour (0.92, colour);
        return gradient;
    };

    g.setGradientFill (fading (juce::Colours::black.withAlpha (0.38f)));
    g.fillRect (juce::Rectangle<float> (left, y, right - left, 0.8f));
    g.setGradientFill (fading (juce::Colours::white.withAlpha (0.6f)));
    g.fillRect (juce::Rectangle<float> (left, y + 0.8f, right - left, 0.7f));
}
