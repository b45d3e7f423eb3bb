#pragma once

#include "PanelArtwork.h"

/** Corvessa's panel, 1411 x 1167 pixels; its emblem is a spectrum with three
    formant peaks, one per band. */
class CorvessaPanelArtwork : public PanelArtwork
{
public:
    explicit CorvessaPanelArtwork (const ArtworkFonts& fonts);

private:
    void paintEmblemFigure (juce::Graphics& g) const override;
};
