/*
 * Holds the phaser panel's geometry as constants that the layout table and the panel artwork
 * share. The named rectangles come first because the table is built from them, and initialisation
 * follows the order of definition. The artwork also lines its title up with them, so moving one
 * can move the lettering too.
 */
#pragma once

#include "PanelLayout.h"

/** Where the phaser panel places its controls, in design units. */
namespace PhaserPanelLayout
{
    inline constexpr float knobSize = PanelLayout::knobSize;

    // Both buttons share one row; STEREO ends at 202.261, which leaves 11.486 before SYNC.
    inline const juce::Rectangle<float> stereoButton { 51.747f, 198.497f, 150.514f, 48.012f };
    inline const juce::Rectangle<float> syncButton { 213.747f, 198.497f, 112.235f, 48.012f };

    // The rate knob's range ends, drawn by the panel itself because SYNC changes them.
    inline const juce::Rectangle<float> rateKnob { 517.182f, 307.389f, knobSize, knobSize };
    inline const juce::Rectangle<float> rateRangeStart { 457.419f, 354.151f, 47.539f, 19.479f };
    inline const juce::Rectangle<float> rateRangeEnd { 600.357f, 354.151f, 47.539f, 19.479f };

    // Its right edge, 674.109, is also where the maker's name ends.
    inline const juce::Rectangle<float> zoomHint { 535.148f, 19.072f, 138.961f, 13.499f };

    // The whole-number size is twice the design size, rounded: 697.798 becomes 1396 and 583.702
    // becomes 1167. LFO FREQ has null range texts because its ends are given as range labels
    // further down.
    inline const PanelLayout layout {
        697.798f, 583.702f, 1396, 1167,
        {
            { "LFO ASYM",  { 86.182f, 307.389f, knobSize, knobSize },  "45%", "85%",  11 },
            { "NB STAGES", { 307.682f, 307.389f, knobSize, knobSize }, "2",   "8",    4 },
            { "LFO FREQ",  rateKnob,                                   nullptr, nullptr, 11 },
            { "WET",       { 86.182f, 451.389f, knobSize, knobSize },  "0%",  "100%", 11 },
            { "COLOR",     { 307.682f, 451.389f, knobSize, knobSize }, "0%",  "100%", 11 },
            { "SPREAD",    { 517.182f, 451.389f, knobSize, knobSize }, "0",   "2",    3 },
        },
        {
            { "STEREO", stereoButton, juce::Colour (0xffffff00) },
            { "SYNC",   syncButton,   juce::Colour (0xffffa500) },
        },
        { rateRangeStart.getY() - rateKnob.getY(), rateRangeStart.getHeight(), PanelLayout::labelFontHeight, 52.0f },
        PanelLayout::RangeLabels { rateRangeStart, rateRangeEnd, "0.01", "10", "16/1", "1/16" },
        zoomHint,
    };
}
