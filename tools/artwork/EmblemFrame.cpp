/*
 * Builds the emblem window from back to front: shadow, bezel, rim, glass, the caller's figure,
 * then the reflection. Each disc covers the middle of the one before, so the order decides what
 * stays visible.
 */
#include "EmblemFrame.h"

#include "PanelShapes.h"
#include "SoftShadow.h"

void EmblemFrame::paint (juce::Graphics& g, const juce::AffineTransform& toPixels,
                         const std::function<void (juce::Graphics&)>& drawFigure) const
{
    using PanelShapes::disc;

    SoftShadow { juce::Colours::black.withAlpha (0.55f), 9.0f, { 0.0f, 5.0f } }.paint (g, disc (centre, bezel), toPixels);

    // The bezel is lit from above.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff2f3f5), centre.x - bezel * 0.5f, centre.y - bezel,
                                             juce::Colour (0xff60646a), centre.x + bezel * 0.5f, centre.y + bezel, false));
    g.fillPath (disc (centre, bezel));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5e64), centre.x, centre.y - glass,
                                             juce::Colour (0xffe0e2e5), centre.x, centre.y + glass, false));
    // Only a ring 2.2 units wide survives the glass painted next; its gradient runs dark to light,
    // opposite to the bezel's, so the glass looks recessed.
    g.fillPath (disc (centre, glass + 2.2f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff262a30), centre.x, centre.y - glass * 0.3f,
                                             juce::Colour (0xff040405), centre.x, centre.y + glass, true));
    g.fillPath (disc (centre, glass));

    // Lasts until the method returns, so the clip also trims the reflection, whose ellipse is
    // wider than the glass near the top. Anything drawFigure leaves changed, such as a transform,
    // carries into the reflection.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (disc (centre, glass));
    drawFigure (g);

    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.16f), centre.x, centre.y - glass,
                                             juce::Colours::white.withAlpha (0.0f), centre.x, centre.y - glass * 0.1f, false));
    g.fillEllipse (juce::Rectangle<float> (glass * 1.6f, glass * 1.0f).withCentre ({ centre.x, centre.y - glass * 0.5f }));
}
