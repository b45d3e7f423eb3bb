/*
 * Converts text to glyph outlines and works on their bounds. Measuring and printing share
 * textPath, so inkWidth agrees with what print returns for the same font, text and tracking.
 */
#include "Lettering.h"

namespace Lettering
{
    juce::Path textPath (const juce::Font& font, const juce::String& text, float tracking)
    {
        juce::GlyphArrangement glyphs;
        // Sets the baseline at y = 0, which lets print place it by adding at.y alone.
        glyphs.addLineOfText (font.withExtraKerningFactor (tracking), text, 0.0f, 0.0f);
        juce::Path path;
        glyphs.createPath (path);
        return path;
    }

    juce::Font withCapHeight (const juce::Font& font, float capHeight)
    {
        const auto reference = font.withHeight (100.0f);
        // Measures an H at height 100 and scales in proportion: if it stands 70 high, a capHeight
        // of 15 needs a font height of 21.4.
        const auto measured = textPath (reference, "H", 0.0f).getBounds().getHeight();
        return font.withHeight (100.0f * capHeight / measured);
    }

    float inkWidth (const juce::Font& font, const juce::String& text, float tracking)
    {
        return textPath (font, text, tracking).getBounds().getWidth();
    }

    float print (juce::Graphics& g, const juce::Font& font, const juce::String& text, juce::Point<float> at,
                 Anchor anchor, float tracking, bool embossed)
    {
        auto path = textPath (font, text, tracking);
        const auto bounds = path.getBounds();
        const auto left = anchor == Anchor::left    ? at.x
                        : anchor == Anchor::right   ? at.x - bounds.getWidth()
                                                    : at.x - bounds.getWidth() * 0.5f;
        // Taking off bounds.getX() removes the blank before the first glyph, so the ink itself
        // starts at left.
        path.applyTransform (juce::AffineTransform::translation (left - bounds.getX(), at.y));

        if (embossed)
        {
            g.setColour (juce::Colours::white.withAlpha (0.45f));
            // Goes down before the ink, which then covers all but a thin edge below.
            g.fillPath (path, juce::AffineTransform::translation (0.0f, 0.6f));
        }

        g.setColour (ink);
        g.fillPath (path);
        return bounds.getWidth();
    }
}
