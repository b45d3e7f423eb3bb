#pragma once

#include "ArtworkFonts.h"

/** The phaser panel's background picture, 1396 x 1167 pixels: brushed metal
    in a red border, the title, the maker's name, the emblem, the framed black
    fields under the two buttons and, for each knob, its caption, the black
    ring it turns in and the printed ends of its range. */
class PhaserPanelArtwork
{
public:
    explicit PhaserPanelArtwork (const ArtworkFonts& fonts);

    juce::Image render() const;

private:
    void paintMetal (juce::Image& image) const;
    void paintBorder (juce::Graphics& g) const;
    void paintScrews (juce::Graphics& g) const;
    void paintTitle (juce::Graphics& g) const;
    void paintDivider (juce::Graphics& g) const;
    void paintEmblem (juce::Graphics& g) const;
    void paintButtonField (juce::Graphics& g, juce::Rectangle<float> button) const;
    void paintKnobRing (juce::Graphics& g, juce::Point<float> centre, int detents) const;
    void paintKnobLegends (juce::Graphics& g) const;

    const ArtworkFonts& fonts;
    juce::AffineTransform toPixels;
};
