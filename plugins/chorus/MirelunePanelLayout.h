#pragma once

#include "PanelGeometry.h"
#include "PanelLayout.h"

/** Mirelune's panel layout, in design units at its reference size: the rows
    the panel places its children on, in the order resized() places them, and
    around which the artwork draws the rings, fields and range marks. */
namespace mirelune::MirelunePanelLayout
{
    inline constexpr const PanelGeometry& geometry = standardPanelGeometry;

    inline constexpr float buttonWidth = 152.514f;

    inline const auto rateKnob = PanelLayout::knobAt (353.066f, 468.389f);
    inline const auto depthKnob = PanelLayout::knobAt (542.065f, 468.389f);
    inline const auto wetKnob = PanelLayout::knobAt (542.065f, 303.389f);
    inline const auto asymmetryKnob = PanelLayout::knobAt (353.066f, 303.389f);
    inline const auto sinusButton = PanelLayout::buttonAt (36.13f, 319.383f, buttonWidth);
    inline const auto triangleButton = PanelLayout::buttonAt (36.13f, 401.883f, buttonWidth);
    inline const auto stereoButton = PanelLayout::buttonAt (36.13f, 484.383f, buttonWidth);
    inline const auto zoomHint = PanelLayout::zoomHintAt (542.532f, 21.072f);
}
