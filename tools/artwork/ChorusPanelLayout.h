/*
 * Holds the chorus panel's geometry as constants: rectangles for single controls, and a layout
 * that combines them with the knobs. The chorus artwork takes positions from both.
 */
#pragma once

#include "PanelLayout.h"

/** Where the chorus panel places its controls, in design units. */
namespace ChorusPanelLayout
{
    inline constexpr float knobSize = PanelLayout::knobSize;

    /* These rectangles must stay defined above the layout, which reads them during its own
       initialisation. The buttons step by 82.5, leaving gaps of about 34.5, so their frames stay
       apart. */
    inline const juce::Rectangle<float> sinusButton { 36.13f, 319.383f, 152.514f, 48.012f };
    inline const juce::Rectangle<float> triangleButton { 36.13f, 401.883f, 152.514f, 48.012f };
    inline const juce::Rectangle<float> stereoButton { 36.13f, 484.383f, 152.514f, 48.012f };

    inline const juce::Rectangle<float> zoomHint { 542.532f, 21.072f, 138.961f, 13.499f };

    /* The order of the knobs matters: the chorus artwork picks WET as knobs[2]. */
    inline const PanelLayout layout {
        705.298f, 583.702f, 1411, 1167,
        {
            { "LFO FREQ", { 353.066f, 468.389f, knobSize, knobSize }, "0.01", "10",  11 },
            { "DEPTH",    { 542.065f, 468.389f, knobSize, knobSize }, "0%",  "100%", 11 },
            { "WET",      { 542.065f, 303.389f, knobSize, knobSize }, "0%",  "100%", 11 },
            { "LFO ASYM", { 353.066f, 303.389f, knobSize, knobSize }, "45%", "85%",  11 },
        },
        {
            { "SINUS",    sinusButton,    juce::Colour (0xffffff00), 101 },
            { "TRIANGLE", triangleButton, juce::Colour (0xffffff00), 101 },
            { "STEREO",   stereoButton,   juce::Colour (0xffffff00) },
        },
        PanelLayout::besideScaleEnds,
        std::nullopt,
        zoomHint,
    };
}
