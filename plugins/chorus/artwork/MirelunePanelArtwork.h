#pragma once

#include "PanelArtwork.h"

/** Mirelune's panel, 1411 x 1167 pixels; its emblem is a waveform of vertical
    bars, the beating of two slightly detuned voices. */
class MirelunePanelArtwork : public PanelArtwork
{
public:
    explicit MirelunePanelArtwork (const ArtworkFonts& fonts);

private:
    void paintEmblemFigure (juce::Graphics& g) const override;
};
