#include "PhaserPanelArtwork.h"

#include "ButtonField.h"
#include "PanelShapes.h"
#include "PhaserPanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    const juce::Colour borderRed { 0xffc1121c };
}

PhaserPanelArtwork::PhaserPanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, PhaserPanelLayout::layout,
                    { borderRed, 1396,
                      // The title is aligned with the STEREO field's frame, the maker's name with the zoom-hint area.
                      { "SYLVARAN", "STEREO PHASER", PhaserPanelLayout::stereoButton.getX() - ButtonField::margin,
                        PhaserPanelLayout::zoomHint.getRight(), 56.0f, borderRed },
                      { { 263.0f, 30.0f, PhaserPanelLayout::layout.referenceWidth - 30.0f } },
                      { { 562.0f, 160.0f } } })
{
}

void PhaserPanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;

    // Faint phase rings under the waves.
    for (int ring = 1; ring <= 5; ++ring)
    {
        g.setColour (juce::Colours::white.withAlpha (0.07f + 0.015f * (float) ring));
        g.strokePath (PanelShapes::disc (centre, glass * (float) ring / 5.5f), juce::PathStrokeType (0.6f));
    }

    // Three sine waves a third of a period apart, pinched together at the edge
    // of the glass: the all-pass stages' phase shifts drawn as one figure.
    const juce::Colour waveColours[] { juce::Colour (0xff8d949c), juce::Colour (0xffd9dcdf), juce::Colour (0xffff3b3f) };
    const auto halfWidth = glass - 2.0f, amplitude = glass * 0.5f;
    constexpr float periods = 1.5f;

    for (int wave = 0; wave < 3; ++wave)
    {
        const auto phase = juce::MathConstants<float>::twoPi * (float) wave / 3.0f;
        juce::Path curve;

        for (int step = 0; step <= 240; ++step)
        {
            const auto u = (float) step / 120.0f - 1.0f;
            const auto envelope = std::cos (u * juce::MathConstants<float>::halfPi);
            const auto y = centre.y - amplitude * envelope * std::sin (juce::MathConstants<float>::twoPi * periods * u + phase);
            const juce::Point<float> point { centre.x + halfWidth * u, y };

            if (step == 0)
                curve.startNewSubPath (point);
            else
                curve.lineTo (point);
        }

        juce::Path stroke;
        juce::PathStrokeType (2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, curve);
        SoftShadow { waveColours[wave].withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
        g.setColour (waveColours[wave]);
        g.fillPath (stroke);
    }
}
