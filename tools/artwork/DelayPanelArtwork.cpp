/*
 * Gives the shared panel artwork the delay's colours, texts and positions, and draws the emblem's
 * figure: a grey decay curve mirrored about the centre line, and over it one wave made of repeated
 * bursts. Both are computed from the same constants, so the bursts keep following the curve when
 * the spacing or feedback changes.
 */
#include "DelayPanelArtwork.h"

#include "ButtonField.h"
#include "DelayPanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    using namespace DelayPanelLayout;

    const juce::Colour borderRed { 0xffc1121c };
    const juce::Colour amber { 0xffffa229 };

    // The bursts centre on -0.64, -0.19, 0.26 and 0.71; a fifth would fall at 1.16, outside the
    // glass.
    constexpr int echoes = 4;
    constexpr float firstBurst = -0.64f; // across the glass, -1 to 1
    constexpr float echoSpacing = 0.45f;
    constexpr float feedback = 0.6f;     // each echo's height over the one before
    constexpr float burstWidth = 0.13f;
    constexpr float carrierPeriod = 0.085f;
}

DelayPanelArtwork::DelayPanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, DelayPanelLayout::layout,
                    { borderRed, 1411,
                      // The title stands over the STEREO field's frame, the maker's name under the zoom-hint area.
                      { "KESTRUNE", "STEREO TAPE DELAY", stereoButton.getX() - ButtonField::margin,
                        zoomHint.getRight(), 58.0f, amber.darker (0.3f) },
                      { { 243.0f, 30.0f, DelayPanelLayout::layout.referenceWidth - 30.0f } },
                      // Over the MIX knob's column.
                      { { DelayPanelLayout::layout.knobs[2].box.getCentreX(), 150.0f } } })
{
}

void DelayPanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;
    const auto halfWidth = glass - 3.0f, amplitude = glass * 0.6f;
    // Maps a position of -1 to 1 across and a level to the panel; the level is subtracted because
    // y grows downwards.
    const auto pointAt = [&] (float u, float level) { return juce::Point<float> { centre.x + halfWidth * u, centre.y - amplitude * level }; };

    // The decay the echoes follow, faint above and below them.
    juce::Path decay;

    for (const auto side : { 1.0f, -1.0f })
    {
        for (int step = 0; step <= 60; ++step)
        {
            const auto u = firstBurst + (1.0f - firstBurst) * (float) step / 60.0f;
            // The exponent counts echoes as a fraction: 0 at the first burst, 1 at u = -0.19,
            // where the curve has fallen to 0.6 like the second burst.
            const auto point = pointAt (u, side * std::pow (feedback, (u - firstBurst) / echoSpacing));

            // Each side starts its own sub-path; otherwise a line would join the upper curve's end
            // to the lower one's start.
            if (step == 0)
                decay.startNewSubPath (point);
            else
                decay.lineTo (point);
        }
    }

    g.setColour (juce::Colour (0xff8d949c).withAlpha (0.6f));
    g.strokePath (decay, juce::PathStrokeType (0.7f));

    juce::Path sound;

    // Steps of 1/240 give about 20 points to each carrier period of 0.085, enough for a smooth
    // line.
    for (int step = 0; step <= 480; ++step)
    {
        const auto u = (float) step / 240.0f - 1.0f;
        auto level = 0.0f;

        for (int echo = 0; echo < echoes; ++echo)
        {
            const auto offset = u - (firstBurst + echoSpacing * (float) echo);
            // A bell curve, down to about 0.05 halfway to the next burst, so neighbours hardly
            // overlap.
            const auto envelope = std::exp (-(offset / burstWidth) * (offset / burstWidth));
            // The sine is measured from the burst's own centre, so each echo repeats the same
            // shape at a smaller height.
            level += std::pow (feedback, (float) echo) * envelope * std::sin (juce::MathConstants<float>::twoPi * offset / carrierPeriod);
        }

        if (step == 0)
            sound.startNewSubPath (pointAt (u, level));
        else
            sound.lineTo (pointAt (u, level));
    }

    juce::Path stroke;
    // Turning the line into an outline lets the glow and the gradient fill use exactly the same
    // shape.
    juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, sound);
    SoftShadow { amber.withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
    // Runs sideways from pale at the first burst to amber at the second; everything further right
    // stays amber.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff4f1ea), pointAt (firstBurst, 0.0f).x, centre.y,
                                             amber, pointAt (firstBurst + echoSpacing, 0.0f).x, centre.y, false));
    g.fillPath (stroke);
}
