/*
 * Holds the resonator panel's geometry as constants shared by the layout table and the panel
 * artwork, which places its title and emblem by them. The rectangles must stay above the table
 * that copies them.
 */
#pragma once

#include "PanelLayout.h"

/** Where the resonator panel places its knobs, in design units; it has no buttons. */
namespace ResonatorPanelLayout
{
    inline constexpr float knobSize = PanelLayout::knobSize;

    inline const juce::Rectangle<float> patternKnob { 307.007f, 261.389f, knobSize, knobSize };
    inline const juce::Rectangle<float> lowKnob { 57.008f, 432.389f, knobSize, knobSize };

    inline const juce::Rectangle<float> zoomHint { 527.974f, 24.072f, 138.961f, 13.499f };

    /* The lower four knobs stand 166 units apart. Their order matters, as the artwork finds WET by
       index 3. With no range labels, the preview skips that step. */
    inline const PanelLayout layout {
        705.298f, 583.702f, 1411, 1167,
        {
            { "LOW",     lowKnob,                                    "0",  "2",    11 },
            { "MID",     { 223.008f, 432.389f, knobSize, knobSize }, "0",  "2",    11 },
            { "HIGH",    { 389.008f, 432.389f, knobSize, knobSize }, "0",  "2",    11 },
            { "WET",     { 555.008f, 432.389f, knobSize, knobSize }, "0%", "100%", 11 },
            { "PATTERN", patternKnob,                                "0",  "12",   13 },
        },
        {},
        PanelLayout::besideScaleEnds,
        std::nullopt,
        zoomHint,
    };
}
