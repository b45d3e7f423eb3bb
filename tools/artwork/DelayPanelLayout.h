/*
 * Fixes the delay panel's geometry as constants and gathers them, with captions, range ends and
 * button colours, into one PanelLayout. The layout takes the named rectangles instead of repeating
 * their numbers, so an edit to one reaches both readers of the name and readers of the layout.
 */
#pragma once

#include "PanelLayout.h"

/** Where the delay panel places its controls, in design units. */
namespace DelayPanelLayout
{
    inline constexpr float knobSize = PanelLayout::knobSize;

    inline const juce::Rectangle<float> stereoButton { 50.449f, 298.383f, 152.514f, 48.012f };
    inline const juce::Rectangle<float> syncButton { 50.449f, 451.383f, 152.514f, 48.012f };

    // The time knob's range ends, drawn by the panel itself because SYNC changes them.
    inline const juce::Rectangle<float> timeKnob { 335.447f, 282.389f, knobSize, knobSize };
    // Its height above or below timeKnob's top feeds the layout too: 332.176 - 282.389 = 49.787,
    // so moving only one of the two vertically changes that offset.
    inline const juce::Rectangle<float> timeRangeStart { 265.55f, 332.176f, 57.047f, 19.492f };
    inline const juce::Rectangle<float> timeRangeEnd { 424.049f, 332.176f, 57.047f, 19.492f };

    inline const juce::Rectangle<float> zoomHint { 536.416f, 21.072f, 138.961f, 13.499f };

    // 1411 x 1167 is twice the design size, rounded from 1410.596 x 1167.404. TIME has null range
    // ends because RangeLabels carries them.
    inline const PanelLayout layout {
        705.298f, 583.702f, 1411, 1167,
        {
            { "TIME",     timeKnob,                                   nullptr, nullptr, 11 },
            { "FEEDBACK", { 335.347f, 435.389f, knobSize, knobSize }, "0%", "95%",  11 },
            { "MIX",      { 536.448f, 282.389f, knobSize, knobSize }, "0%", "100%", 11 },
            { "FLUTTER",  { 536.448f, 435.389f, knobSize, knobSize }, "0%", "100%", 11 },
        },
        {
            { "STEREO", stereoButton, juce::Colour (0xffffff00) },
            { "SYNC",   syncButton,   juce::Colour (0xffffa500) },
        },
        { timeRangeStart.getY() - timeKnob.getY(), timeRangeStart.getHeight(), PanelLayout::labelFontHeight, 50.0f },
        PanelLayout::RangeLabels { timeRangeStart, timeRangeEnd, "15ms", "1.5s", "1/1", "1/16" },
        zoomHint,
    };
}
