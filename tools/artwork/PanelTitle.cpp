/*
 * Draws the name first because its printed width sets the letter spacing of the description, so
 * both lines end at the same place. The maker's name is handled the same way: its printed width
 * sizes the rule beneath it.
 */
#include "PanelTitle.h"

#include "Lettering.h"

void PanelTitle::paint (juce::Graphics& g, const ArtworkFonts& fonts) const
{
    using Lettering::Anchor;
    using Lettering::withCapHeight;

    const auto nameWidth = Lettering::print (g, withCapHeight (fonts.caption (10.0f), nameCapHeight), name, { left, nameBaseline }, Anchor::left, 0.06f);

    // The description is tracked out to the name's width.
    if (description.length() > 1)
    {
        const auto descriptionFont = withCapHeight (fonts.caption (10.0f), 15.5f);
        const auto untracked = Lettering::inkWidth (descriptionFont, description);
        // The missing width is shared among the gaps, one fewer than the characters, as a fraction
        // of the font height: 13 characters have 12 gaps.
        const auto tracking = (nameWidth - untracked) / (descriptionFont.getHeight() * (float) (description.length() - 1));
        Lettering::print (g, descriptionFont, description, { left, descriptionBaseline }, Anchor::left, tracking);
    }

    const auto makerWidth = Lettering::print (g, withCapHeight (fonts.caption (10.0f), makerCapHeight), "VELMORA", { makerRight, makerBaseline }, Anchor::right, 0.3f);
    g.setColour (ruleColour);
    g.fillRect (juce::Rectangle<float> (makerRight - makerWidth, makerBaseline + 5.5f, makerWidth, 1.6f));
}
