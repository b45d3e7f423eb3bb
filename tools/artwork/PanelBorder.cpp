/*
 * Layers the border from below: black outside, a shadow on the metal, the coloured frame, then a
 * light and a dark hairline along its edges.
 */
#include "PanelBorder.h"

#include "PanelShapes.h"
#include "SoftShadow.h"

void PanelBorder::paint (juce::Graphics& g, juce::Rectangle<float> panelArea, const juce::AffineTransform& toPixels) const
{
    using PanelShapes::roundedRectangle;

    // The frame is 9.5 - 2 = 7.5 units wide.
    const auto outer = panelArea.reduced (outerInset);
    const auto inner = panelArea.reduced (innerInset);
    constexpr float outerCorner = 22.0f, innerCorner = 15.0f;

    juce::Path outside;
    outside.addRectangle (panelArea);
    outside.addRoundedRectangle (outer, outerCorner);
    // Even-odd filling leaves out what both shapes cover, so just the part beyond the rounded
    // outer edge turns black.
    outside.setUsingNonZeroWinding (false);
    g.setColour (juce::Colours::black);
    g.fillPath (outside);

    juce::Path frame;
    frame.addRoundedRectangle (outer, outerCorner);
    frame.addRoundedRectangle (inner, innerCorner);
    frame.setUsingNonZeroWinding (false);

    // The frame shades the inner edge of the metal.
    {
        juce::Graphics::ScopedSaveState state (g);
        // Keeps the shadow on the metal. The scope must close before the frame is filled, as the
        // frame lies outside this clip.
        g.reduceClipRegion (roundedRectangle (inner, innerCorner));
        SoftShadow { juce::Colours::black.withAlpha (0.55f), 7.0f, { 0.0f, 3.0f } }.paint (g, frame, toPixels);
    }

    // Runs from y = 0 to the area's height, so it fits a panelArea that starts at 0.
    g.setGradientFill (juce::ColourGradient (colour.brighter (0.25f), 0.0f, 0.0f,
                                             colour.darker (0.45f), 0.0f, panelArea.getHeight(), false));
    g.fillPath (frame);

    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.strokePath (roundedRectangle (outer.reduced (0.6f), outerCorner - 0.6f), juce::PathStrokeType (0.8f));
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.strokePath (roundedRectangle (inner.expanded (0.4f), innerCorner + 0.4f), juce::PathStrokeType (0.8f));
}
