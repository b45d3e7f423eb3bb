/*
 * Describes the chorus panel's artwork and draws its emblem. The rectangles come from
 * MirelunePanelLayout, which also places the live controls, so drawn rings and fields line up with
 * them. The captions and range marks are plain text and have to be kept in step with the
 * parameters by hand. The constructor hands all this to PanelArtwork, and paintEmblemFigure adds
 * the bars.
 */
#include "MirelunePanelArtwork.h"

#include "ButtonField.h"
#include "MirelunePanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    namespace layout = mirelune::MirelunePanelLayout;

    const juce::Colour borderRed { 0xffc1121c };
    const juce::Colour moonBlue { 0xff3b9cff };

    // The range marks restate the limits in createParameterLayout, so 0.45 to 0.85 appears as 45%
    // to 85%. SINUS and TRIANGLE carry the same number as SynthInterface::waveformGroup.
    const PanelArtworkLayout artworkLayout {
        layout::geometry, "chorus.png", 1411, 1167,
        {
            { "LFO FREQ", layout::rateKnob,      "0.01", "10",  11 },
            { "DEPTH",    layout::depthKnob,     "0%",  "100%", 11 },
            { "WET",      layout::wetKnob,       "0%",  "100%", 11 },
            { "LFO ASYM", layout::asymmetryKnob, "45%", "85%",  11 },
        },
        {
            { "SINUS",    layout::sinusButton,    juce::Colour (0xffffff00), 101 },
            { "TRIANGLE", layout::triangleButton, juce::Colour (0xffffff00), 101 },
            { "STEREO",   layout::stereoButton,   juce::Colour (0xffffff00) },
        },
        PanelArtworkLayout::besideScaleEnds,
        std::nullopt,
    };
}

MirelunePanelArtwork::MirelunePanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, artworkLayout,
                    { borderRed, 1412,
                      // The title stands over the column of button fields, the maker's name under the zoom-hint area.
                      { "MIRELUNE", "STEREO CHORUS", layout::sinusButton.getX() - ButtonField::margin,
                        layout::zoomHint.getRight(), 58.0f, moonBlue.darker (0.3f) },
                      { { 256.0f, 30.0f, layout::geometry.panelReferenceWidth - 30.0f } },
                      // Over the WET knob's column.
                      { { layout::wetKnob.getCentreX(), 160.0f } } })
{
}

void MirelunePanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;
    constexpr int bars = 25;
    const auto halfWidth = glass - 9.0f, amplitude = glass * 0.62f;
    // 25 bars leave 24 gaps: a glass of 105 gives a half width of 96 and a pitch of 192 / 24 = 8.
    const auto pitch = 2.0f * halfWidth / (float) (bars - 1);

    juce::Path back, front;

    for (int bar = 0; bar < bars; ++bar)
    {
        // Runs from -1 at the first bar through 0 at bar 12 to 1 at the last, where the envelope
        // shrinks the bars to almost nothing.
        const auto u = (float) bar / (float) (bars - 1) * 2.0f - 1.0f;
        const auto envelope = std::cos (u * juce::MathConstants<float>::halfPi);

        // Two voices a little apart in pitch: where they meet the bars stand
        // tall, where they cancel they shrink.
        const auto voices = 0.5f * (std::sin (juce::MathConstants<float>::twoPi * 2.0f * u)
                                    + std::sin (juce::MathConstants<float>::twoPi * 2.35f * u + 0.9f));
        // This is half the bar's length, as the bar extends equally above and below the centre.
        // The 0.12 keeps a bar visible where the voices cancel; at u = 0 they give about 0.39, so
        // the factor is about 0.46.
        const auto height = amplitude * envelope * (0.12f + 0.88f * std::abs (voices));
        const auto x = centre.x + halfWidth * u;
        front.addRoundedRectangle (x - 1.6f, centre.y - height, 3.2f, 2.0f * height, 1.6f);

        // The echo follows the second voice alone and stands half a pitch to the right, in the gap
        // between two front bars.
        const auto echo = amplitude * envelope * (0.2f + 0.8f * std::abs (std::sin (juce::MathConstants<float>::twoPi * 2.35f * u + 0.9f)));
        back.addRoundedRectangle (x + pitch * 0.5f - 0.8f, centre.y - echo, 1.6f, 2.0f * echo, 0.8f);
    }

    // Painted back to front: the grey echoes, then the glow of the front bars, then the bars
    // themselves.
    g.setColour (juce::Colour (0xff8d949c).withAlpha (0.6f));
    g.fillPath (back);

    SoftShadow { moonBlue.withAlpha (0.65f), 6.0f, {} }.paint (g, front, toPixels);
    // The gradient is radial: pale at the emblem's centre, full blue from a distance of amplitude
    // outwards.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffdcecff), centre.x, centre.y,
                                             moonBlue, centre.x, centre.y - amplitude, true));
    g.fillPath (front);
}
