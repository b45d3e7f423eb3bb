/*
 * Builds the flanger's one layout table, with five knobs and three buttons; the button boxes and
 * the zoom hint are also named constants.
 */
#pragma once

#include "PanelLayout.h"

/** Where the flanger panel places its controls, in design units. */
namespace FlangerPanelLayout
{
    inline constexpr float knobSize = PanelLayout::knobSize;

    /* The three boxes step down by 48.5 units and are 48.012 high, which leaves a gap of 0.488
       between neighbours. */
    inline const juce::Rectangle<float> sinusButton { 55.688f, 413.498f, 152.514f, 48.012f };
    inline const juce::Rectangle<float> triangleButton { 55.688f, 461.998f, 152.514f, 48.012f };
    inline const juce::Rectangle<float> stereoButton { 55.688f, 510.498f, 152.514f, 48.012f };

    inline const juce::Rectangle<float> zoomHint { 544.09f, 21.072f, 138.961f, 13.499f };

    /* The picture is twice the design size in whole pixels: 705.298 * 2 = 1410.6 gives 1411. SINUS
       and TRIANGLE share group 100, while STEREO gives no group and so keeps 0, which stands for
       none. */
    inline const PanelLayout layout {
        705.298f, 583.702f, 1411, 1167,
        {
            { "LFO FREQ", { 331.623f, 309.389f, knobSize, knobSize }, "0.01", "10",  11 },
            { "LFO ASYM", { 86.373f, 309.389f, knobSize, knobSize },  "45%", "85%",  11 },
            { "COLOR",    { 331.623f, 453.389f, knobSize, knobSize }, "10%", "80%",  11 },
            { "FEEDBACK", { 526.624f, 453.389f, knobSize, knobSize }, "-90%", "90%", 11 },
            { "WET",      { 526.624f, 309.389f, knobSize, knobSize }, "0%",  "100%", 11 },
        },
        {
            { "SINUS",    sinusButton,    juce::Colour (0xffffff00), 100 },
            { "TRIANGLE", triangleButton, juce::Colour (0xffffff00), 100 },
            { "STEREO",   stereoButton,   juce::Colour (0xffffff00) },
        },
        PanelLayout::besideScaleEnds,
        std::nullopt,
        zoomHint,
    };
}
