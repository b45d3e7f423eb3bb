/*
 * Draws each screw in layers, from the shadow through the shaded disc and its rim to the slot.
 * Everything is in drawing units except the shadow's blur and offset, which are in pixels and
 * therefore need toPixels.
 */
#include "PanelScrews.h"

#include "PanelShapes.h"
#include "SoftShadow.h"

// Only the size of panelArea is used, so the panel must start at the origin of g.
void PanelScrews::paint (juce::Graphics& g, juce::Rectangle<float> panelArea, const juce::AffineTransform& toPixels)
{
    using PanelShapes::disc;
    const auto width = panelArea.getWidth(), height = panelArea.getHeight();

    for (const auto centre : { juce::Point<float> (inset, inset), { width - inset, inset },
                               { inset, height - inset }, { width - inset, height - inset } })
    {
        SoftShadow { juce::Colours::black.withAlpha (0.5f), 2.5f, { 0.6f, 1.6f } }.paint (g, disc (centre, radius), toPixels);
        // Light at the upper left to dark at the lower right.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe6e8ea), centre.x - radius, centre.y - radius,
                                                 juce::Colour (0xff7c8086), centre.x + radius, centre.y + radius, false));
        g.fillPath (disc (centre, radius));
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.strokePath (disc (centre, radius), juce::PathStrokeType (0.5f));

        // A cross slot, turned as a fitter would leave it.
        const auto slot = juce::AffineTransform::rotation (0.35f, centre.x, centre.y);
        juce::Path cross;
        cross.addRectangle (centre.x - radius * 0.7f, centre.y - 0.55f, radius * 1.4f, 1.1f);
        cross.addRectangle (centre.x - 0.55f, centre.y - radius * 0.7f, 1.1f, radius * 1.4f);
        cross.applyTransform (slot);
        // The pale copy goes first, slightly down and right, so that the dark cross leaves just a
        // thin lit edge of it showing.
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.fillPath (cross, juce::AffineTransform::translation (0.25f, 0.35f));
        g.setColour (juce::Colour (0xff2a2c30));
        g.fillPath (cross);
    }
}
