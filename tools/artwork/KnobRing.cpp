/*
 * Paints ever smaller discs over one another, so that a narrow rim of each stays visible, and then
 * draws the scale marks on the dark ring. The order matters, since each disc covers the middle of
 * the one before.
 */
#include "KnobRing.h"

#include "PanelShapes.h"
#include "SoftShadow.h"

void KnobRing::paint (juce::Graphics& g, juce::Point<float> centre, int detents, const juce::AffineTransform& toPixels)
{
    using PanelShapes::disc;
    constexpr auto ringRadius = radius;

    SoftShadow { juce::Colours::black.withAlpha (0.55f), 7.0f, { 0.0f, 4.0f } }.paint (g, disc (centre, ringRadius), toPixels);

    // A lit upper edge; the knob sits in the middle.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8e94), centre.x, centre.y - ringRadius,
                                             juce::Colour (0xff111214), centre.x, centre.y + ringRadius, false));
    g.fillPath (disc (centre, ringRadius));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26282b), centre.x, centre.y - ringRadius,
                                             juce::Colour (0xff050506), centre.x, centre.y + ringRadius, false));
    g.fillPath (disc (centre, ringRadius - 0.9f));
    g.setColour (juce::Colours::black);
    g.fillPath (disc (centre, knobRadius + 1.2f));

    for (int i = 0; i < detents; ++i)
    {
        const auto isEnd = i == 0 || i == detents - 1;
        // detents counts both end marks, so eleven marks span ten steps of 0.16 pi, or 28.8
        // degrees. A ring with marks needs at least two, because the step divides by detents - 1.
        const auto angle = PanelArtworkLayout::knobStartAngle
                         + (PanelArtworkLayout::knobEndAngle - PanelArtworkLayout::knobStartAngle) * (float) i / (float) (detents - 1);
        // With knobRadius at about 36.7, the marks run from 39.0 to 42.2, clear of both the black
        // well and the lit edge.
        const juce::Line<float> mark { centre.getPointOnCircumference (knobRadius + 2.3f, angle),
                                       centre.getPointOnCircumference (ringRadius - 1.8f, angle) };
        g.setColour (isEnd ? juce::Colour (0xfff0f0f0) : juce::Colour (0xffb4b7bc));
        g.drawLine (mark, isEnd ? 1.6f : 1.2f);
    }
}
