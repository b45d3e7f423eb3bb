#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

#include <optional>
#include <vector>

/** What a panel's picture draws around the rows of its layout table, and
    the picture's pixel size: a caption, a ring and range marks for each knob,
    a field for each button. The boxes are the plug-in's own layout rows, so
    the picture always stands under the widgets the panel places; the
    previews put the widgets on the same boxes. */
struct PanelArtworkLayout
{
    /** The knob turns from 1.2 pi to 2.8 pi, clockwise from 12 o'clock. */
    static constexpr float knobStartAngle = 1.2f * juce::MathConstants<float>::pi;
    static constexpr float knobEndAngle = 2.8f * juce::MathConstants<float>::pi;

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
        float fontHeight; // unscaled, as the panel gives it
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

    /** The range line of a panel whose range labels stand beside the given knob. */
    static RangeLine besideRangeLabels (juce::Rectangle<float> knob, const RangeLabels& labels, float inset)
    {
        return { labels.start.getY() - knob.getY(), labels.start.getHeight(), labels.fontHeight, inset };
    }

    const PanelGeometry& geometry; // the panel's reference size and its editor's default size
    const char* pictureName;       // in the plug-in's resources/
    int pictureWidth;
    int pictureHeight;
    std::vector<Knob> knobs;
    std::vector<Button> buttons;
    RangeLine rangeLine;
    std::optional<RangeLabels> rangeLabels;

    float referenceWidth() const { return geometry.panelReferenceWidth; }
    float referenceHeight() const { return geometry.panelReferenceHeight; }

    juce::AffineTransform designToPicture() const
    {
        return juce::AffineTransform::scale ((float) pictureWidth / referenceWidth(), (float) pictureHeight / referenceHeight());
    }

    juce::Rectangle<float> area() const { return { 0.0f, 0.0f, referenceWidth(), referenceHeight() }; }
};
