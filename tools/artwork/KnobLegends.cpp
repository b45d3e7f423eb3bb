/*
 * Prints each knob's legends in design units; the range baseline is one offset below the box's
 * top, worked out once for the whole panel.
 */
#include "KnobLegends.h"

#include "KnobRing.h"
#include "Lettering.h"

void KnobLegends::paint (juce::Graphics& g, const ArtworkFonts& fonts, const PanelArtworkLayout& layout)
{
    using Lettering::Anchor;
    const auto captionFont = Lettering::withCapHeight (fonts.caption (10.0f), captionCapHeight);

    const auto& line = layout.rangeLine;
    const auto rangeFont = fonts.small (line.fontHeight);
    // Centres the font's box in the line; a taller font starts above it. With top 62, height
    // 19.479 and a font 23 high this gives 60.24.
    const auto fontTop = line.top + (line.height - rangeFont.getHeight()) * 0.5f;
    const auto rangeBaselineBelowBoxTop = fontTop + rangeFont.getAscent();

    for (const auto& knob : layout.knobs)
    {
        const auto centre = knob.box.getCentre();
        Lettering::print (g, captionFont, knob.caption, { centre.x, centre.y - KnobRing::radius - captionGap }, Anchor::centre, 0.12f);

        // rangeStart alone decides: when it is null, rangeEnd is not printed either.
        if (knob.rangeStart == nullptr)
            continue;

        const auto baseline = knob.box.getY() + rangeBaselineBelowBoxTop;
        Lettering::print (g, rangeFont, knob.rangeStart, { centre.x - line.inset, baseline }, Anchor::right, 0.0f, false);
        Lettering::print (g, rangeFont, knob.rangeEnd, { centre.x + line.inset, baseline }, Anchor::left, 0.0f, false);
    }
}
