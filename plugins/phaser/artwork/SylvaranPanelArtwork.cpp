/*
 * Describes the phaser's panel picture and paints its emblem. The constants at the top are data
 * for the PanelArtwork base: knob and button positions come from SylvaranPanelLayout, so the drawn
 * rings and fields line up with the live controls. The class itself adds only the figure in the
 * emblem, painted from back to front.
 */
#include "SylvaranPanelArtwork.h"

#include "ButtonField.h"
#include "PanelShapes.h"
#include "SoftShadow.h"
#include "SylvaranPanelLayout.h"

#include <cmath>

namespace
{
    namespace layout = sylvaran::SylvaranPanelLayout;

    const juce::Colour borderRed { 0xffc1121c };

    // Must stay above artworkLayout, which reads it: objects in one file are initialised in order
    // of definition. The four texts are literals, while the panel takes its own from the parameter
    // range and tempoDivisions, so a change there has to be repeated here.
    const PanelArtworkLayout::RangeLabels rateRangeLabels {
        layout::rangeMinLabel, layout::rangeMaxLabel, PanelLayout::labelFontHeight (layout::rangeLabelSize),
        "0.01", "10", "16/1", "1/16"
    };

    // The pixel size is twice the reference size, rounded: 2 x 697.798 gives 1396 and 2 x 583.702
    // gives 1167. LFO FREQ has null end texts because its ends come from rateRangeLabels. The
    // button colours equal the on-colours in SynthInterface.cpp.
    const PanelArtworkLayout artworkLayout {
        layout::geometry, "phasorlayout.png", 1396, 1167,
        {
            { "LFO ASYM",  layout::asymmetryKnob, "45%", "85%",     11 },
            { "NB STAGES", layout::stagesKnob,    "2",   "8",       4 },
            { "LFO FREQ",  layout::rateKnob,      nullptr, nullptr, 11 },
            { "WET",       layout::wetKnob,       "0%",  "100%",    11 },
            { "COLOR",     layout::colorKnob,     "0%",  "100%",    11 },
            { "SPREAD",    layout::spreadKnob,    "0",   "2",       3 },
        },
        {
            { "STEREO", layout::stereoButton, juce::Colour (0xffffff00) },
            { "SYNC",   layout::syncButton,   juce::Colour (0xffffa500) },
        },
        PanelArtworkLayout::besideRangeLabels (layout::rateKnob, rateRangeLabels, 52.0f),
        rateRangeLabels,
    };
}

SylvaranPanelArtwork::SylvaranPanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, artworkLayout,
                    { borderRed, 1396,
                      // The title is aligned with the STEREO field's frame, the maker's name with the zoom-hint area.
                      { "SYLVARAN", "STEREO PHASER", layout::stereoButton.getX() - ButtonField::margin,
                        layout::zoomHint.getRight(), 56.0f, borderRed },
                      { { 263.0f, 30.0f, layout::geometry.panelReferenceWidth - 30.0f } },
                      { { 562.0f, 160.0f } } })
{
}

void SylvaranPanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;

    // Faint phase rings under the waves.
    for (int ring = 1; ring <= 5; ++ring)
    {
        // Opacity rises outwards from 0.085 to 0.145; the last ring is drawn at 5 / 5.5, about
        // 0.91, of the glass.
        g.setColour (juce::Colours::white.withAlpha (0.07f + 0.015f * (float) ring));
        g.strokePath (PanelShapes::disc (centre, glass * (float) ring / 5.5f), juce::PathStrokeType (0.6f));
    }

    // Three sine waves a third of a period apart, pinched together at the edge
    // of the glass: the all-pass stages' phase shifts drawn as one figure.
    const juce::Colour waveColours[] { juce::Colour (0xff8d949c), juce::Colour (0xffd9dcdf), juce::Colour (0xffff3b3f) };
    // The rounded caps reach 1.1 units past the curve's ends, so the inset of 2 keeps them within
    // the glass.
    const auto halfWidth = glass - 2.0f, amplitude = glass * 0.5f;
    // Counted per half width: u runs from -1 to 1, so three whole periods show.
    constexpr float periods = 1.5f;

    for (int wave = 0; wave < 3; ++wave)
    {
        const auto phase = juce::MathConstants<float>::twoPi * (float) wave / 3.0f;
        juce::Path curve;

        for (int step = 0; step <= 240; ++step)
        {
            const auto u = (float) step / 120.0f - 1.0f;
            const auto envelope = std::cos (u * juce::MathConstants<float>::halfPi);
            // Subtracted because y grows downwards. For wave 0 at u = 1/6 the sine is 1 and the
            // envelope 0.966, which puts the crest 0.483 of the glass above the centre.
            const auto y = centre.y - amplitude * envelope * std::sin (juce::MathConstants<float>::twoPi * periods * u + phase);
            const juce::Point<float> point { centre.x + halfWidth * u, y };

            if (step == 0)
                curve.startNewSubPath (point);
            else
                curve.lineTo (point);
        }

        juce::Path stroke;
        juce::PathStrokeType (2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, curve);
        // The shadow goes under its own wave but over the waves before it, so the red one, drawn
        // last, lies on top.
        SoftShadow { waveColours[wave].withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
        g.setColour (waveColours[wave]);
        g.fillPath (stroke);
    }
}
