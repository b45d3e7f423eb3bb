/*
 * Describes the delay's panel picture and draws its emblem. The anonymous namespace holds the
 * emblem's proportions and the table of knobs, buttons and range labels, placed by the same
 * KestrunePanelLayout rectangles as the live controls, so picture and controls stay aligned. The
 * constructor passes that table and the title design to PanelArtwork. paintEmblemFigure() then
 * draws a decaying train of bursts inside the emblem's glass, using the same constants for the
 * waveform and for the curve that bounds it.
 */
#include "KestrunePanelArtwork.h"

#include "ButtonField.h"
#include "KestrunePanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    namespace layout = kestrune::KestrunePanelLayout;

    const juce::Colour borderRed { 0xffc1121c };
    const juce::Colour amber { 0xffffa229 };

    // The bursts are centred at -0.64, -0.19, 0.26 and 0.71 with heights 1, 0.6, 0.36 and 0.216. A
    // fifth would be centred at 1.16, outside the glass.
    constexpr int echoes = 4;
    constexpr float firstBurst = -0.64f; // across the glass, -1 to 1
    constexpr float echoSpacing = 0.45f;
    constexpr float feedback = 0.6f;     // each echo's height over the one before
    constexpr float burstWidth = 0.13f;
    constexpr float carrierPeriod = 0.085f;

    // Two pairs of texts share the two label positions: the free time's ends first, then the
    // synced time's. The first pair repeats what SynthInterface::freeTimeRange() formats.
    const PanelArtworkLayout::RangeLabels timeRangeLabels {
        layout::rangeMinLabel, layout::rangeMaxLabel, PanelLayout::labelFontHeight (layout::rangeLabelSize),
        "15ms", "1.5s", "1/1", "1/16"
    };

    // TIME has null range texts because its ends change with SYNC; they come from timeRangeLabels
    // instead.
    const PanelArtworkLayout artworkLayout {
        layout::geometry, "kestrune.png", 1411, 1167,
        {
            { "TIME",     layout::timeKnob,     nullptr, nullptr, 11 },
            { "FEEDBACK", layout::feedbackKnob, "0%", "95%",      11 },
            { "MIX",      layout::mixKnob,      "0%", "100%",     11 },
            { "FLUTTER",  layout::flutterKnob,  "0%", "100%",     11 },
        },
        {
            { "STEREO", layout::stereoButton, juce::Colour (0xffffff00) },
            { "SYNC",   layout::syncButton,   juce::Colour (0xffffa500) },
        },
        PanelArtworkLayout::besideRangeLabels (layout::timeKnob, timeRangeLabels, 50.0f),
        timeRangeLabels,
    };
}

KestrunePanelArtwork::KestrunePanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, artworkLayout,
                    { borderRed, 1411,
                      // The title stands over the STEREO field's frame, the maker's name under the zoom-hint area.
                      { "KESTRUNE", "STEREO TAPE DELAY", layout::stereoButton.getX() - ButtonField::margin,
                        layout::zoomHint.getRight(), 58.0f, amber.darker (0.3f) },
                      { { 243.0f, 30.0f, layout::geometry.panelReferenceWidth - 30.0f } },
                      // Over the MIX knob's column.
                      { { layout::mixKnob.getCentreX(), 150.0f } } })
{
}

void KestrunePanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;
    // The trace stops 3 units short of the glass at either side, and a level of 1 reaches 0.6 of
    // the glass value above the centre.
    const auto halfWidth = glass - 3.0f, amplitude = glass * 0.6f;
    // Maps u from -1 to 1 across the glass. The level is subtracted because y grows downwards, so
    // positive levels rise.
    const auto pointAt = [&] (float u, float level) { return juce::Point<float> { centre.x + halfWidth * u, centre.y - amplitude * level }; };

    // The decay the echoes follow, faint above and below them.
    juce::Path decay;

    // The upper and lower curves are separate subpaths of one path; starting anew at step 0 keeps
    // a line from joining the end of one to the start of the other.
    for (const auto side : { 1.0f, -1.0f })
    {
        for (int step = 0; step <= 60; ++step)
        {
            const auto u = firstBurst + (1.0f - firstBurst) * (float) step / 60.0f;
            // The exponent counts echo spacings since the first burst, so the curve meets the echo
            // heights: at u = -0.19 it is 1 and the level 0.6, at u = 0.26 it is 2 and the level
            // 0.36.
            const auto point = pointAt (u, side * std::pow (feedback, (u - firstBurst) / echoSpacing));

            if (step == 0)
                decay.startNewSubPath (point);
            else
                decay.lineTo (point);
        }
    }

    g.setColour (juce::Colour (0xff8d949c).withAlpha (0.6f));
    g.strokePath (decay, juce::PathStrokeType (0.7f));

    juce::Path sound;

    // Steps of 1/240 give about 20 points per carrier cycle of 0.085; far fewer would make the
    // sine visibly angular or uneven in height.
    for (int step = 0; step <= 480; ++step)
    {
        const auto u = (float) step / 240.0f - 1.0f;
        auto level = 0.0f;

        for (int echo = 0; echo < echoes; ++echo)
        {
            const auto offset = u - (firstBurst + echoSpacing * (float) echo);
            // A Gaussian that falls to about 0.37 at one burstWidth from the centre. At the next
            // burst, 0.45 away, it is practically 0, so summing the echoes leaves their heights
            // unchanged.
            const auto envelope = std::exp (-(offset / burstWidth) * (offset / burstWidth));
            // The sine is measured from the burst's own centre, so the echoes are scaled copies of
            // one shape. It is 0 at the centre and peaks a quarter period beside it, where the
            // envelope is still about 0.97, so the trace stays just inside the decay curve.
            level += std::pow (feedback, (float) echo) * envelope * std::sin (juce::MathConstants<float>::twoPi * offset / carrierPeriod);
        }

        if (step == 0)
            sound.startNewSubPath (pointAt (u, level));
        else
            sound.lineTo (pointAt (u, level));
    }

    juce::Path stroke;
    // The line is turned into an outline so that the glow and the gradient fill use exactly the
    // same shape.
    juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, sound);
    // The glow is painted first so that it lies behind the trace.
    SoftShadow { amber.withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
    // Both ends share one y, so the colour changes horizontally: near-white up to the first burst,
    // amber from the second onwards.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff4f1ea), pointAt (firstBurst, 0.0f).x, centre.y,
                                             amber, pointAt (firstBurst + echoSpacing, 0.0f).x, centre.y, false));
    g.fillPath (stroke);
}
