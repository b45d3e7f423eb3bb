/*
 * Describes a plugin panel to the PanelArtwork base and paints the figure in its emblem. The knob
 * table and the title, divider and emblem design are handed over in the constructor, both built on
 * rectangles from CorvessaPanelLayout, so labels, title and emblem follow a knob moved there.
 * paintEmblemFigure reads the emblem's centre and size back from the design, computes the curves
 * in units of the glass and paints them in layers from back to front.
 */
#include "CorvessaPanelArtwork.h"

#include "CorvessaPanelLayout.h"
#include "KnobRing.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    namespace layout = corvessa::CorvessaPanelLayout;

    const juce::Colour borderRed { 0xffc1121c };
    const juce::Colour green { 0xff33d17a };

    // One peak of the emblem's curve, in units of the glass, not pixels. At one width from its
    // position the bell has fallen to 1/e, about 37 percent, of its height.
    struct Formant
    {
        float position; // -1 to 1 across the glass
        float width;
        float height;   // 0 to 1
    };

    const PanelArtworkLayout artworkLayout {
        layout::geometry, "corvessa.png", 1411, 1167,
        {
            { "LOW",     layout::lowGainKnob,  "0",  "2",    11 },
            { "MID",     layout::midGainKnob,  "0",  "2",    11 },
            { "HIGH",    layout::highGainKnob, "0",  "2",    11 },
            { "WET",     layout::dryWetKnob,   "0%", "100%", 11 },
            { "PATTERN", layout::patternKnob,  "0",  "12",   13 },
        },
        {},
        PanelArtworkLayout::besideScaleEnds,
        std::nullopt,
    };
}

CorvessaPanelArtwork::CorvessaPanelArtwork (const ArtworkFonts& fontsToUse)
    : PanelArtwork (fontsToUse, artworkLayout,
                    { borderRed, 1414,
                      // The title, what the effect is, stands over the LOW knob's ring, smaller than the
                      // other panels' names so that it ends clear of the maker's name, which lies under
                      // the zoom-hint area, centred on it.
                      { "FORMANT RESONATOR", "", layout::lowGainKnob.getCentreX() - KnobRing::radius,
                        layout::zoomHint.getRight(), layout::zoomHint.getCentreY() + PanelTitle::makerCapHeight / 2.0f,
                        green.darker (0.3f), 44.0f },
                      // Between the pattern and the three bands with the mix.
                      { { 378.0f, 30.0f, layout::geometry.panelReferenceWidth - 30.0f } },
                      // Over the WET knob's column.
                      { { layout::dryWetKnob.getCentreX(), 165.0f } } })
{
}

void CorvessaPanelArtwork::paintEmblemFigure (juce::Graphics& g) const
{
    const auto centre = design.emblem.centre;
    const auto glass = design.emblem.glass;
    // The floor lies below the centre and levels rise from it. The tallest peak, 0.95 plus the
    // base level 0.04, reaches 0.95 * 0.99 - 0.42, about 0.52 of the glass above the centre.
    const auto halfWidth = glass - 4.0f, floor = centre.y + glass * 0.42f, amplitude = glass * 0.95f;
    const Formant formants[] { { -0.5f, 0.16f, 0.95f }, { 0.05f, 0.13f, 0.7f }, { 0.52f, 0.12f, 0.5f } };

    const auto bell = [] (const Formant& f, float u) { const auto d = (u - f.position) / f.width; return f.height * std::exp (-d * d); };
    // y grows downwards on the screen, so a higher level is subtracted from the floor.
    const auto pointAt = [&] (float u, float level) { return juce::Point<float> { centre.x + halfWidth * u, floor - amplitude * level }; };
    const auto extend = [] (juce::Path& path, juce::Point<float> point, int step)
    {
        if (step == 0)
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    };

    // Each band's own bell, faint, behind the spectrum they make together.
    for (const auto& formant : formants)
    {
        juce::Path band;

        for (int step = 0; step <= 160; ++step)
        {
            // Step 0 gives -1, step 80 gives 0 and step 160 gives 1, so both edges get a point.
            const auto u = (float) step / 80.0f - 1.0f;
            extend (band, pointAt (u, bell (formant, u)), step);
        }

        g.setColour (juce::Colour (0xff8d949c).withAlpha (0.7f));
        g.strokePath (band, juce::PathStrokeType (0.8f));
    }

    juce::Path spectrum;

    for (int step = 0; step <= 240; ++step)
    {
        const auto u = (float) step / 120.0f - 1.0f;
        // The base level keeps the curve just above the floor where the bells have died away.
        auto level = 0.04f;

        for (const auto& formant : formants)
            level += bell (formant, u);

        extend (spectrum, pointAt (u, level), step);
    }

    // The fill closes a copy, because the spectrum must stay open for the stroke below. The two
    // added corners lie at level -1, as far under the floor as level 1 is above it.
    auto filled = spectrum;
    filled.lineTo (pointAt (1.0f, -1.0f));
    filled.lineTo (pointAt (-1.0f, -1.0f));
    filled.closeSubPath();
    g.setGradientFill (juce::ColourGradient (green.withAlpha (0.45f), centre.x, floor - amplitude,
                                             green.withAlpha (0.05f), centre.x, floor, false));
    g.fillPath (filled);

    juce::Path stroke;
    juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, spectrum);
    // The glow is painted before the line of the same outline, so the line stays sharp on top.
    SoftShadow { green.withAlpha (0.6f), 6.0f, {} }.paint (g, stroke, toPixels);
    g.setColour (green);
    g.fillPath (stroke);

    g.setColour (juce::Colour (0xffd9dcdf).withAlpha (0.5f));
    g.fillRect (juce::Rectangle<float> (centre.x - halfWidth, floor, 2.0f * halfWidth, 0.7f));
}
