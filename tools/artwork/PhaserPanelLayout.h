#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where the phaser panel places its controls, in design units: the picture
    is drawn around exactly these boxes. */
namespace PhaserPanelLayout
{
    inline constexpr float referenceWidth = 697.798f;
    inline constexpr float referenceHeight = 583.702f;
    inline constexpr int pictureWidth = 1396;
    inline constexpr int pictureHeight = 1167;

    inline juce::AffineTransform designToPicture()
    {
        return juce::AffineTransform::scale ((float) pictureWidth / referenceWidth, (float) pictureHeight / referenceHeight);
    }

    struct Knob
    {
        const char* caption;
        juce::Rectangle<float> box;
        const char* rangeStart; // printed at the low end, or nullptr when the panel draws it
        const char* rangeEnd;
        int detents;            // marks on the ring: one per step of a stepped knob
    };

    inline constexpr float knobSize = 80.0f;

    inline const std::array<Knob, 6> knobs {{
        { "LFO ASYM",  { 86.182f, 307.389f, knobSize, knobSize },  "45%", "85%",  11 },
        { "NB STAGES", { 307.682f, 307.389f, knobSize, knobSize }, "2",   "8",    4 },
        { "LFO FREQ",  { 517.182f, 307.389f, knobSize, knobSize }, nullptr, nullptr, 11 },
        { "WET",       { 86.182f, 451.389f, knobSize, knobSize },  "0%",  "100%", 11 },
        { "COLOR",     { 307.682f, 451.389f, knobSize, knobSize }, "0%",  "100%", 11 },
        { "SPREAD",    { 517.182f, 451.389f, knobSize, knobSize }, "0",   "2",    3 },
    }};

    inline const juce::Rectangle<float> stereoButton { 51.747f, 198.497f, 150.514f, 48.012f };
    inline const juce::Rectangle<float> syncButton { 213.747f, 198.497f, 112.235f, 48.012f };

    // The rate knob's range ends, drawn by the panel itself because SYNC changes them.
    inline const juce::Rectangle<float> rateRangeStart { 457.419f, 354.151f, 47.539f, 19.479f };
    inline const juce::Rectangle<float> rateRangeEnd { 600.357f, 354.151f, 47.539f, 19.479f };
    inline constexpr float rateRangeFontHeight = 30.599998f;

    inline const juce::Rectangle<float> zoomHint { 535.148f, 19.072f, 138.961f, 13.499f };

    // The knob turns from 1.2 pi to 2.8 pi, clockwise from 12 o'clock.
    inline constexpr float knobStartAngle = 1.2f * juce::MathConstants<float>::pi;
    inline constexpr float knobEndAngle = 2.8f * juce::MathConstants<float>::pi;
}
