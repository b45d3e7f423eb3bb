/*
 * Draws the front panel of a flanger plugin from two bundles of data and one painted figure. The
 * constructor hands the base class a table of captions, scale ends and button fields, together
 * with colours and text positions, and the base class calls back for the emblem alone. The figure
 * reads its place and size from the base's design data, so moving the emblem needs no change in
 * the drawing code.
 */
#include "DravolinPanelArtwork.h"

#include "ButtonField.h"
#include "DravolinPanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    namespace layout = dravolin::DravolinPanelLayout;

    const juce::Colour borderRed { 0xffc1121c };
    const juce::Colour violet { 0xffb45cff };

    const PanelArtworkLayout artworkLayout {
        layout::geometry, "dravolin.png", 1411, 1167,
        {
            { "LFO FREQ", layout::rateKnob,      "0.01", "10",  11 },
            { "LFO ASYM", layout::asymmetryKnob, "45%", "85%",  11 },
            { "COLOR",    layout::colorKnob,     "10%", "80%",  11 },
            { "FEEDBACK", layout::feedbackKnob,  "-90%", "90%", 11 },
            { "WET",      layout::wetKnob,       "0%",  "100%", 11 },
        },
        {
            { "SINUS",    layout::sinusButton,    juce::Colour (0xffffff00), 100 },
            { "TRIANGLE", layout::triangleButton, juce::Colour (0xffffff00), 100 },
            { "STEREO",   layout::stereoButton,   juce::Colour (0xffffff00) },
        },
        PanelArtworkLayout::besideScaleEnds,
        std::nullopt,
    };
}

DravolinPanelArtwork::DravolinPanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, artworkLayout,
                    { borderRed, 1413,
                      // The title stands over the column of button fields, the maker's name under the zoom-hint area.
                      { "DRAVOLIN", "FLANGER", layout::sinusButton.getX() - ButtonField::margin,
                        layout::zoomHint.getRight(), 58.0f, violet.darker (0.3f) },
                      { { 265.0f, 30.0f, layout::geometry.panelReferenceWidth - 30.0f } },
                      // Over the WET knob's column.
                      { { layout::wetKnob.getCentreX(), 160.0f } } })
{
}

void DravolinPanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    // Two units are taken off each side, so the curves, which are 2 wide, end inside the radius.
    const auto glass = design.emblem.glass;
    const auto halfWidth = glass - 2.0f, amplitude = glass * 0.42f;

    // The response of a delay fed back into itself, |1 + g e^-jwt| scaled to
    // -1..1, with its teeth closer together the longer the delay.
    const auto comb = [] (float position, float teeth)
    {
        // The gain must stay below 1 and above 0. With 0.85 the magnitude runs from 0.15 to 1.85,
        // which the last line maps to -1 and 1.
        constexpr float gain = 0.85f;
        const auto theta = juce::MathConstants<float>::twoPi * teeth * position;
        const auto magnitude = std::sqrt (1.0f + gain * gain + 2.0f * gain * std::cos (theta));
        return (magnitude - 1.0f) / gain;
    };

    const juce::Colour curveColours[] { juce::Colour (0xff8d949c), juce::Colour (0xffd9dcdf), violet };
    // With half-integer counts the cosine is zero at the middle, so all three curves cross there
    // at about 0.37 of the amplitude.
    const float teethOfCurve[] { 2.5f, 3.5f, 4.5f };

    for (int c = 0; c < 3; ++c)
    {
        juce::Path curve;

        for (int step = 0; step <= 240; ++step)
        {
            const auto u = (float) step / 120.0f - 1.0f;
            // Falls from 1 at the centre to 0 at both ends, which brings the curves together on
            // the centre line.
            const auto envelope = std::cos (u * juce::MathConstants<float>::halfPi);
            const juce::Point<float> point { centre.x + halfWidth * u,
                                             centre.y - amplitude * envelope * comb (0.5f * (u + 1.0f), teethOfCurve[c]) };

            if (step == 0)
                curve.startNewSubPath (point);
            else
                curve.lineTo (point);
        }

        // The line becomes a filled outline so that shadow and colour share one shape. The shadow
        // goes first, or it would tint the curve.
        juce::Path stroke;
        juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, curve);
        SoftShadow { curveColours[c].withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
        g.setColour (curveColours[c]);
        g.fillPath (stroke);
    }
}
