#pragma once

#include "PanelArtwork.h"

/** Kestrune's panel, 1411 x 1167 pixels; its emblem is a burst of sound and
    its echoes, each weaker than the one before. */
class KestrunePanelArtwork : public PanelArtwork
{
public:
    explicit KestrunePanelArtwork (const ArtworkFonts& fonts);

private:
    void paintEmblemFigure (juce::Graphics& g) const override;
};
