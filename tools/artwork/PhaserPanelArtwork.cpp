#include "PhaserPanelArtwork.h"

#include "BrushedMetal.h"
#include "KnobArtwork.h"
#include "PhaserPanelLayout.h"
#include "SoftShadow.h"

#include <cmath>

namespace
{
    using namespace PhaserPanelLayout;

    const juce::Colour ink { 0xff161719 };
    const juce::Colour borderRed { 0xffc1121c };

    constexpr float borderOuterInset = 2.0f;
    constexpr float borderInnerInset = 9.5f;
    constexpr float ringRadius = 44.0f;    // black ring around the knob; its edge stays clear of the rate labels
    constexpr float knobRadius = knobSize * KnobArtwork::discRadius / (float) KnobArtwork::size; // the knob's disc on the panel
    constexpr float fieldMargin = 4.5f;    // grey frame around the buttons' black fields
    constexpr float rangeInset = 52.0f;    // printed range ends start this far left and right of the knob's centre
    constexpr float captionGap = 8.0f;     // from the caption's baseline to the ring

    enum class Anchor { left, centre, right };

    juce::Path textPath (const juce::Font& font, const juce::String& text, float tracking)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font.withExtraKerningFactor (tracking), text, 0.0f, 0.0f);
        juce::Path path;
        glyphs.createPath (path);
        return path;
    }

    /** A font of the typeface whose capitals stand capHeight units tall. */
    juce::Font withCapHeight (const juce::Font& font, float capHeight)
    {
        const auto reference = font.withHeight (100.0f);
        const auto measured = textPath (reference, "H", 0.0f).getBounds().getHeight();
        return font.withHeight (100.0f * capHeight / measured);
    }

    /** Prints text on its baseline, aligned by its ink at x, and returns the ink's
        width; embossed text gets a faint lit edge below, as lettering printed
        on metal does. */
    float printText (juce::Graphics& g, const juce::Font& font, const juce::String& text, juce::Point<float> at,
                    Anchor anchor, float tracking = 0.0f, bool embossed = true)
    {
        auto path = textPath (font, text, tracking);
        const auto bounds = path.getBounds();
        const auto left = anchor == Anchor::left    ? at.x
                        : anchor == Anchor::right   ? at.x - bounds.getWidth()
                                                    : at.x - bounds.getWidth() * 0.5f;
        path.applyTransform (juce::AffineTransform::translation (left - bounds.getX(), at.y));

        if (embossed)
        {
            g.setColour (juce::Colours::white.withAlpha (0.45f));
            g.fillPath (path, juce::AffineTransform::translation (0.0f, 0.6f));
        }

        g.setColour (ink);
        g.fillPath (path);
        return bounds.getWidth();
    }

    juce::Path roundedRectangle (juce::Rectangle<float> area, float corner)
    {
        juce::Path path;
        path.addRoundedRectangle (area, corner);
        return path;
    }

    juce::Path disc (juce::Point<float> centre, float radius)
    {
        juce::Path path;
        path.addEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
        return path;
    }

    const juce::Rectangle<float> panelArea { 0.0f, 0.0f, referenceWidth, referenceHeight };
}

PhaserPanelArtwork::PhaserPanelArtwork (const ArtworkFonts& fontsToUse)
    : fonts (fontsToUse), toPixels (designToPicture())
{
}

juce::Image PhaserPanelArtwork::render() const
{
    juce::Image image (juce::Image::ARGB, pictureWidth, pictureHeight, true);
    paintMetal (image);

    juce::Graphics g (image);
    g.addTransform (toPixels);
    paintBorder (g);
    paintScrews (g);
    paintTitle (g);
    paintDivider (g);
    paintEmblem (g);
    paintButtonField (g, stereoButton);
    paintButtonField (g, syncButton);

    for (const auto& knob : knobs)
        paintKnobRing (g, knob.box.getCentre(), knob.detents);

    paintKnobLegends (g);
    return image;
}

void PhaserPanelArtwork::paintMetal (juce::Image& image) const
{
    BrushedMetal metal;
    metal.topLevel = 0.87f;
    metal.bottomLevel = 0.71f;
    metal.sheen = 0.05f;
    metal.grain = 0.03f;
    metal.seed = 1396;
    metal.paint (image, image.getBounds());
}

void PhaserPanelArtwork::paintBorder (juce::Graphics& g) const
{
    const auto outer = panelArea.reduced (borderOuterInset);
    const auto inner = panelArea.reduced (borderInnerInset);
    constexpr float outerCorner = 22.0f, innerCorner = 15.0f;

    // Everything outside the border is the black of the editor around it.
    juce::Path outside;
    outside.addRectangle (panelArea);
    outside.addRoundedRectangle (outer, outerCorner);
    outside.setUsingNonZeroWinding (false);
    g.setColour (juce::Colours::black);
    g.fillPath (outside);

    juce::Path frame;
    frame.addRoundedRectangle (outer, outerCorner);
    frame.addRoundedRectangle (inner, innerCorner);
    frame.setUsingNonZeroWinding (false);

    // The border stands a little above the metal and shades its inner edge.
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (roundedRectangle (inner, innerCorner));
        SoftShadow { juce::Colours::black.withAlpha (0.55f), 7.0f, { 0.0f, 3.0f } }.paint (g, frame, toPixels);
    }

    g.setGradientFill (juce::ColourGradient (borderRed.brighter (0.25f), 0.0f, 0.0f,
                                             borderRed.darker (0.45f), 0.0f, referenceHeight, false));
    g.fillPath (frame);

    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.strokePath (roundedRectangle (outer.reduced (0.6f), outerCorner - 0.6f), juce::PathStrokeType (0.8f));
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.strokePath (roundedRectangle (inner.expanded (0.4f), innerCorner + 0.4f), juce::PathStrokeType (0.8f));
}

void PhaserPanelArtwork::paintScrews (juce::Graphics& g) const
{
    constexpr float inset = 23.0f, radius = 4.6f;

    for (const auto centre : { juce::Point<float> (inset, inset), { referenceWidth - inset, inset },
                               { inset, referenceHeight - inset }, { referenceWidth - inset, referenceHeight - inset } })
    {
        SoftShadow { juce::Colours::black.withAlpha (0.5f), 2.5f, { 0.6f, 1.6f } }.paint (g, disc (centre, radius), toPixels);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe6e8ea), centre.x - radius, centre.y - radius,
                                                 juce::Colour (0xff7c8086), centre.x + radius, centre.y + radius, false));
        g.fillPath (disc (centre, radius));
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.strokePath (disc (centre, radius), juce::PathStrokeType (0.5f));

        // A cross slot, turned as a fitter would leave it.
        const auto slot = juce::AffineTransform::rotation (0.35f, centre.x, centre.y);
        juce::Path cross;
        cross.addRectangle (centre.x - radius * 0.7f, centre.y - 0.55f, radius * 1.4f, 1.1f);
        cross.addRectangle (centre.x - 0.55f, centre.y - radius * 0.7f, 1.1f, radius * 1.4f);
        cross.applyTransform (slot);
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.fillPath (cross, juce::AffineTransform::translation (0.25f, 0.35f));
        g.setColour (juce::Colour (0xff2a2c30));
        g.fillPath (cross);
    }
}

void PhaserPanelArtwork::paintTitle (juce::Graphics& g) const
{
    // The product name over its description, both as wide as each other and
    // aligned with the STEREO field's frame.
    const auto left = stereoButton.getX() - fieldMargin;
    const auto nameWidth = printText (g, withCapHeight (fonts.caption (10.0f), 52.0f), "SYLVARAN", { left, 86.0f }, Anchor::left, 0.06f);

    const juce::String description ("STEREO PHASER");
    const auto descriptionFont = withCapHeight (fonts.caption (10.0f), 15.5f);
    const auto untracked = textPath (descriptionFont, description, 0.0f).getBounds().getWidth();
    const auto tracking = (nameWidth - untracked) / (descriptionFont.getHeight() * (float) (description.length() - 1));
    printText (g, descriptionFont, description, { left, 112.0f }, Anchor::left, tracking);

    // The maker's name, right-aligned under the zoom-hint area, over a red rule.
    const auto right = zoomHint.getRight();
    const auto makerWidth = printText (g, withCapHeight (fonts.caption (10.0f), 15.0f), "VELMORA", { right, 56.0f }, Anchor::right, 0.3f);
    g.setColour (borderRed);
    g.fillRect (juce::Rectangle<float> (right - makerWidth, 61.5f, makerWidth, 1.6f));
}

void PhaserPanelArtwork::paintDivider (juce::Graphics& g) const
{
    // An engraved line between the header and the knobs, fading out at its
    // ends: a dark groove with a lit lower lip.
    constexpr float y = 263.0f, left = 30.0f, right = referenceWidth - 30.0f;
    const auto fading = [] (juce::Colour colour)
    {
        juce::ColourGradient gradient (colour.withAlpha (0.0f), left, y, colour.withAlpha (0.0f), right, y, false);
        gradient.addColour (0.08, colour);
        gradient.addColour (0.92, colour);
        return gradient;
    };

    g.setGradientFill (fading (juce::Colours::black.withAlpha (0.38f)));
    g.fillRect (juce::Rectangle<float> (left, y, right - left, 0.8f));
    g.setGradientFill (fading (juce::Colours::white.withAlpha (0.6f)));
    g.fillRect (juce::Rectangle<float> (left, y + 0.8f, right - left, 0.7f));
}

void PhaserPanelArtwork::paintEmblem (juce::Graphics& g) const
{
    const juce::Point<float> centre { 562.0f, 160.0f };
    constexpr float bezel = 72.0f, glass = 63.5f;

    SoftShadow { juce::Colours::black.withAlpha (0.55f), 9.0f, { 0.0f, 5.0f } }.paint (g, disc (centre, bezel), toPixels);

    // Raised metal bezel, lit from above.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff2f3f5), centre.x - bezel * 0.5f, centre.y - bezel,
                                             juce::Colour (0xff60646a), centre.x + bezel * 0.5f, centre.y + bezel, false));
    g.fillPath (disc (centre, bezel));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5e64), centre.x, centre.y - glass,
                                             juce::Colour (0xffe0e2e5), centre.x, centre.y + glass, false));
    g.fillPath (disc (centre, glass + 2.2f));

    // Dark glass with faint phase rings.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff262a30), centre.x, centre.y - glass * 0.3f,
                                             juce::Colour (0xff040405), centre.x, centre.y + glass, true));
    g.fillPath (disc (centre, glass));

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (disc (centre, glass));

    for (int ring = 1; ring <= 5; ++ring)
    {
        g.setColour (juce::Colours::white.withAlpha (0.07f + 0.015f * (float) ring));
        g.strokePath (disc (centre, glass * (float) ring / 5.5f), juce::PathStrokeType (0.6f));
    }

    // Three sine waves a third of a period apart, pinched together at the edge
    // of the glass: the all-pass stages' phase shifts drawn as one figure.
    const juce::Colour waveColours[] { juce::Colour (0xff8d949c), juce::Colour (0xffd9dcdf), juce::Colour (0xffff3b3f) };
    constexpr float halfWidth = glass - 2.0f, amplitude = glass * 0.5f, periods = 1.5f;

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

    // A soft reflection over the upper half of the glass.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.16f), centre.x, centre.y - glass,
                                             juce::Colours::white.withAlpha (0.0f), centre.x, centre.y - glass * 0.1f, false));
    g.fillEllipse (juce::Rectangle<float> (glass * 1.6f, glass * 1.0f).withCentre ({ centre.x, centre.y - glass * 0.5f }));
}

void PhaserPanelArtwork::paintButtonField (juce::Graphics& g, juce::Rectangle<float> button) const
{
    const auto frame = button.expanded (fieldMargin);
    constexpr float frameCorner = 5.0f;

    SoftShadow { juce::Colours::black.withAlpha (0.5f), 6.0f, { 0.0f, 3.5f } }.paint (g, roundedRectangle (frame, frameCorner), toPixels);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb3b7bc), 0.0f, frame.getY(),
                                             juce::Colour (0xff6c7077), 0.0f, frame.getBottom(), false));
    g.fillPath (roundedRectangle (frame, frameCorner));
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.strokePath (roundedRectangle (frame.reduced (0.4f), frameCorner - 0.4f), juce::PathStrokeType (0.6f));

    // The field is the button's own rectangle; its lip is dark above, lit below.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e3034), 0.0f, button.getY(),
                                             juce::Colour (0xffd5d8dc), 0.0f, button.getBottom(), false));
    g.fillPath (roundedRectangle (button.expanded (0.9f), 2.8f));
    g.setColour (juce::Colours::black);
    g.fillPath (roundedRectangle (button, 2.4f));
}

void PhaserPanelArtwork::paintKnobRing (juce::Graphics& g, juce::Point<float> centre, int detents) const
{
    SoftShadow { juce::Colours::black.withAlpha (0.55f), 7.0f, { 0.0f, 4.0f } }.paint (g, disc (centre, ringRadius), toPixels);

    // A black bezel with a lit upper edge; the knob sits in its middle.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8e94), centre.x, centre.y - ringRadius,
                                             juce::Colour (0xff111214), centre.x, centre.y + ringRadius, false));
    g.fillPath (disc (centre, ringRadius));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26282b), centre.x, centre.y - ringRadius,
                                             juce::Colour (0xff050506), centre.x, centre.y + ringRadius, false));
    g.fillPath (disc (centre, ringRadius - 0.9f));
    g.setColour (juce::Colours::black);
    g.fillPath (disc (centre, knobRadius + 1.2f));

    // Scale marks on the bezel: one per step of a stepped knob, else eleven.
    for (int i = 0; i < detents; ++i)
    {
        const auto isEnd = i == 0 || i == detents - 1;
        const auto angle = knobStartAngle + (knobEndAngle - knobStartAngle) * (float) i / (float) (detents - 1);
        const juce::Line<float> mark { centre.getPointOnCircumference (knobRadius + 2.3f, angle),
                                       centre.getPointOnCircumference (ringRadius - 1.8f, angle) };
        g.setColour (isEnd ? juce::Colour (0xfff0f0f0) : juce::Colour (0xffb4b7bc));
        g.drawLine (mark, isEnd ? 1.6f : 1.2f);
    }
}

void PhaserPanelArtwork::paintKnobLegends (juce::Graphics& g) const
{
    const auto captionFont = withCapHeight (fonts.caption (10.0f), 15.0f);

    // The range ends match the panel's own rate labels: the same typeface and
    // height, on the same line below the knob's middle.
    const auto rangeFont = fonts.small (rateRangeFontHeight);
    const auto rangeBaselineBelowBoxTop = [&rangeFont]
    {
        const auto labelTop = rateRangeStart.getY() - knobs[2].box.getY();
        const auto fontTop = labelTop + (rateRangeStart.getHeight() - rangeFont.getHeight()) * 0.5f;
        return fontTop + rangeFont.getAscent();
    }();

    for (const auto& knob : knobs)
    {
        const auto centre = knob.box.getCentre();
        printText (g, captionFont, knob.caption, { centre.x, centre.y - ringRadius - captionGap }, Anchor::centre, 0.12f);

        if (knob.rangeStart == nullptr)
            continue;

        const auto baseline = knob.box.getY() + rangeBaselineBelowBoxTop;
        printText (g, rangeFont, knob.rangeStart, { centre.x - rangeInset, baseline }, Anchor::right, 0.0f, false);
        printText (g, rangeFont, knob.rangeEnd, { centre.x + rangeInset, baseline }, Anchor::left, 0.0f, false);
    }
}
