#pragma once

#include "PanelArtwork.h"

/** Dravolin's panel, 1411 x 1167 pixels; its emblem is the comb of peaks and
    notches a flanger sweeps, drawn at three delay times. */
class DravolinPanelArtwork : public PanelArtwork
{
public:
    explicit DravolinPanelArtwork (const ArtworkFonts& fonts);

private:
    void paintEmblemFigure (juce::Graphics& g) const override;
};
