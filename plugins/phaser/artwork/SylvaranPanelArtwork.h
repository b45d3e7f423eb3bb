#pragma once

#include "PanelArtwork.h"

/** Sylvaran's panel, 1396 x 1167 pixels, in a red border; its emblem is
    three sine waves a third of a period apart. */
class SylvaranPanelArtwork : public PanelArtwork
{
public:
    explicit SylvaranPanelArtwork (const ArtworkFonts& fonts);

private:
    void paintEmblemFigure (juce::Graphics& g) const override;
};
