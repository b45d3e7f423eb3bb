#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

/** Sylvaran's panel layout, in design units at its reference size: the rows
    the panel places its children on, in the order resized() places them, and
    around which the artwork draws the rings, fields and range marks. */
namespace sylvaran::SylvaranPanelLayout
{
    /** The phaser's panel is narrower than the others'. */
    inline constexpr PanelGeometry geometry {
        .initialEditorWidth = 697,
        .initialEditorHeight = 583,
        .aspectRatio = 1.1954695f,
        .minimumWidth = 348,
        .minimumHeight = 291,
        .maximumWidth = 1395,
        .maximumHeight = 1167,
        .smallestZoomWidth = 348,
        .panelReferenceWidth = 697.798f,
        .panelReferenceHeight = 583.702f,
    };

    inline const auto colorKnob = PanelLayout::knobAt (307.682f, 451.389f);
    inline const auto asymmetryKnob = PanelLayout::knobAt (86.182f, 307.389f);
    inline const auto stagesKnob = PanelLayout::knobAt (307.682f, 307.389f);
    inline const auto rateKnob = PanelLayout::knobAt (517.182f, 307.389f); // the free or the synced rate, as SYNC shows
    inline const auto wetKnob = PanelLayout::knobAt (86.182f, 451.389f);
    inline const auto spreadKnob = PanelLayout::knobAt (517.182f, 451.389f);
    inline const auto stereoButton = PanelLayout::buttonAt (51.747f, 198.497f, 150.514f);
    inline const auto syncButton = PanelLayout::buttonAt (213.747f, 198.497f, 112.235f);
    inline const juce::Rectangle<float> rangeMinLabel { 457.419f, 354.151f, 47.539f, 19.479f };
    inline const juce::Rectangle<float> rangeMaxLabel { 600.357f, 354.151f, 47.539f, 19.479f };
    inline const auto zoomHint = PanelLayout::zoomHintAt (535.148f, 19.072f);

    inline constexpr float rangeLabelSize = 20.0f;
}
