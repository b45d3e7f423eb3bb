#pragma once

#include <juce_graphics/juce_graphics.h>

/** What every panel's layout table shares, in design units: the sizes of its
    knobs, buttons and zoom-hint area, and the font of its range labels. Each
    plug-in keeps its table in <Product>PanelLayout.h in its own folder, made
    of these rows; the panel lays its children out from it and the artwork
    draws the picture around the same rows, so that a control moved in the
    table takes its ring or field with it. */
namespace PanelLayout
{
    inline constexpr float knobSize = 80.0f;
    inline constexpr float buttonHeight = 48.012f;
    inline constexpr float zoomHintWidth = 138.961f;
    inline constexpr float zoomHintHeight = 13.499f;

    /** A range label's font height is its size times this, before scaling. */
    inline constexpr float labelFontScale = 1.53f;

    inline juce::Rectangle<float> knobAt (float x, float y) { return { x, y, knobSize, knobSize }; }
    inline juce::Rectangle<float> buttonAt (float x, float y, float width) { return { x, y, width, buttonHeight }; }
    inline juce::Rectangle<float> zoomHintAt (float x, float y) { return { x, y, zoomHintWidth, zoomHintHeight }; }

    /** The unscaled font height of a range label of the given size, in single precision. */
    constexpr float labelFontHeight (float size) { return size * labelFontScale; }
}
