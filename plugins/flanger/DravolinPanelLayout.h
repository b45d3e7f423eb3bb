#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

/** Dravolin's panel layout, in design units at its reference size: the rows
    the panel places its children on, in the order resized() places them, and
    around which the artwork draws the rings, fields and range marks. */
namespace dravolin::DravolinPanelLayout
{
    inline constexpr const PanelGeometry& geometry = standardPanelGeometry;

    inline constexpr float buttonWidth = 152.514f;

    inline const auto rateKnob = PanelLayout::knobAt (331.623f, 309.389f);
    inline const auto asymmetryKnob = PanelLayout::knobAt (86.373f, 309.389f);
    inline const auto colorKnob = PanelLayout::knobAt (331.623f, 453.389f);
    inline const auto feedbackKnob = PanelLayout::knobAt (526.624f, 453.389f);
    inline const auto wetKnob = PanelLayout::knobAt (526.624f, 309.389f);
    inline const auto sinusButton = PanelLayout::buttonAt (55.688f, 413.498f, buttonWidth);
    inline const auto triangleButton = PanelLayout::buttonAt (55.688f, 461.998f, buttonWidth);
    inline const auto stereoButton = PanelLayout::buttonAt (55.688f, 510.498f, buttonWidth);
    inline const auto zoomHint = PanelLayout::zoomHintAt (544.09f, 21.072f);
}
