#pragma once

#include "ArtworkFonts.h"
#include "EmblemFrame.h"
#include "EngravedDivider.h"
#include "PanelArtworkLayout.h"
#include "PanelTitle.h"

#include <vector>

/** A panel's background picture, in the finish all the plug-ins share:
    brushed metal in a rounded border with a screw in each corner, the title
    and the maker's name, engraved dividers, the emblem in its round window,
    the framed black fields under the buttons and, for each knob, its
    caption, the ring it turns in and the printed ends of its range. A panel
    gives its layout, its lettering, its colours and draws its emblem. */
class PanelArtwork
{
public:
    /** What tells one panel from another, in design units. */
    struct Design
    {
        juce::Colour border;
        juce::int64 metalSeed; // each panel's metal has its own streaks
        PanelTitle title;
        std::vector<EngravedDivider> dividers;
        EmblemFrame emblem;
    };

    PanelArtwork (const ArtworkFonts& fonts, const PanelArtworkLayout& layout, Design design);
    virtual ~PanelArtwork() = default;

    juce::Image render() const;

    const PanelArtworkLayout& getLayout() const { return layout; }

protected:
    /** Paints the emblem inside the glass of design.emblem, in design units. */
    virtual void paintEmblemFigure (juce::Graphics& g) const = 0;

    const ArtworkFonts& fonts;
    const PanelArtworkLayout& layout;
    const Design design;
    const juce::AffineTransform toPixels;
};
