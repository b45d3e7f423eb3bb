#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

/** Where a panel places its controls, in design units, and the pixel size of
    its picture: the picture is drawn around exactly these boxes, and the
    previews put the widgets on them. */
struct PanelLayout
{
    /** The knob turns from 1.2 pi to 2.8 pi, clockwise from 12 o'clock. */
    static constexpr float knobStartAngle = 1.2f * juce::MathConstants<float>::pi;
    static constexpr float knobEndAngle = 2.8f * juce::MathConstants<float>::pi;
    static constexpr float knobSize = 80.0f;

    /** The height of the font the phaser and delay panels give their range labels (20 x 1.53). */
    static constexpr float labelFontHeight = 30.599998f;

    struct Knob
    {
        const char* caption;
        juce::Rectangle<float> box;
        const char* rangeStart; // printed at the low end, or nullptr when the panel draws it
        const char* rangeEnd;
        int detents;            // marks on the ring: one per step of a stepped knob
    };

    struct Button
    {
        const char* text;
        juce::Rectangle<float> box;
        juce::Colour onColour;
        int radioGroup = 0; // buttons of one group are never on together
    };

    /** The two labels a panel draws itself beside one knob, because their
        texts change with the SYNC button. */
    struct RangeLabels
    {
        juce::Rectangle<float> start, end;
        const char* freeStart;
        const char* freeEnd;
        const char* syncedStart;
        const char* syncedEnd;
    };

    /** Where the printed range ends of every knob stand, relative to the
        knob's box, so that they match the panel's own range labels. */
    struct RangeLine
    {
        float top;        // of the text box, below the top of the knob's box
        float height;     // of the text box; the text is centred in it
        float fontHeight; // Roboto Bold
        float inset;      // the texts end (start) this far left (right) of the knob's centre
    };

    /** For a panel without range labels of its own: the range ends sit low,
        beside the ends of the scale where the ring is narrower, so that they
        keep clear of neighbouring knobs' ends and of the border. */
    static constexpr RangeLine besideScaleEnds { 62.0f, 19.479f, 23.0f, 42.0f };

    float referenceWidth;
    float referenceHeight;
    int pictureWidth;
    int pictureHeight;
    std::vector<Knob> knobs;
    std::vector<Button> buttons;
    RangeLine rangeLine;
    std::optional<RangeLabels> rangeLabels;
    juce::Rectangle<float> zoomHint;

    juce::AffineTransform designToPicture() const
    {
        return juce::AffineTransform::scale ((float) pictureWidth / referenceWidth, (float) pictureHeight / referenceHeight);
    }

    juce::Rectangle<float> area() const { return { 0.0f, 0.0f, referenceWidth, referenceHeight }; }

    /** The editor's default width: the reference width in whole pixels. */
    int editorWidth() const { return (int) referenceWidth; }
};
