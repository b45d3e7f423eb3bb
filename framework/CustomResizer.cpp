/*
 * Draws a resize grip whose lines scale with the component.
 */
#include "CustomResizer.h"

CustomResizer::CustomResizer (juce::Component* componentToResize, juce::ComponentBoundsConstrainer* boundsConstrainer)
    : juce::ResizableCornerComponent (componentToResize, boundsConstrainer)
{
}

void CustomResizer::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto thickness = 0.08f * w;

    g.setColour (juce::Colour (0x99ffffff));

    // Each line joins the bottom edge to the right edge: at 20 by 20 pixels, 0.75 runs from (15,
    // 20) to (20, 15).
    for (const auto fraction : { 0.75f, 0.5f, 0.25f })
        g.drawLine (fraction * w, h, w, fraction * h, thickness);
}
