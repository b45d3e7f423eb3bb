#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

/** Corvessa's panel layout, in design units at its reference size: the rows
    the panel places its knobs on, in the order resized() places them, and
    around which the artwork draws the rings and range marks. */
namespace corvessa::CorvessaPanelLayout
{
    inline constexpr const PanelGeometry& geometry = standardPanelGeometry;

    // The four lower knobs stand 166 design units apart on one row.
    inline const auto lowGainKnob = PanelLayout::knobAt (57.008f, 432.389f);
    inline const auto midGainKnob = PanelLayout::knobAt (223.008f, 432.389f);
    inline const auto highGainKnob = PanelLayout::knobAt (389.008f, 432.389f);
    inline const auto dryWetKnob = PanelLayout::knobAt (555.008f, 432.389f);
    inline const auto patternKnob = PanelLayout::knobAt (307.007f, 261.389f);
    inline const auto zoomHint = PanelLayout::zoomHintAt (527.974f, 24.072f);
}
