#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

/** Kestrune's panel layout, in design units at its reference size: the rows
    the panel places its children on, in the order resized() places them, and
    around which the artwork draws the rings, fields and range marks. */
namespace kestrune::KestrunePanelLayout
{
    inline constexpr const PanelGeometry& geometry = standardPanelGeometry;

    inline const auto timeKnob = PanelLayout::knobAt (335.447f, 282.389f); // the free or the synced time, as SYNC shows
    inline const auto feedbackKnob = PanelLayout::knobAt (335.347f, 435.389f);
    inline const auto mixKnob = PanelLayout::knobAt (536.448f, 282.389f);
    inline const auto flutterKnob = PanelLayout::knobAt (536.448f, 435.389f);
    inline const auto stereoButton = PanelLayout::buttonAt (50.449f, 298.383f, 152.514f);
    inline const auto syncButton = PanelLayout::buttonAt (50.449f, 451.383f, 152.514f);
    inline const juce::Rectangle<float> rangeMinLabel { 265.55f, 332.176f, 57.047f, 19.492f };
    inline const juce::Rectangle<float> rangeMaxLabel { 424.049f, 332.176f, 57.047f, 19.492f };
    inline const auto zoomHint = PanelLayout::zoomHintAt (536.416f, 21.072f);

    inline constexpr float rangeLabelSize = 20.0f;
}
