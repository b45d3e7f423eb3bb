/*
 * Builds a small control panel of two knobs and a button, ties each to its parameter on
 * construction and places them from fixed design coordinates whenever the panel is resized.
 */
#include "FrameworkTestPanel.h"

#include "PanelLayout.h"

namespace
{
    // In design units, not pixels: resized() passes them through scaledFromDesign, so they hold at
    // any panel size.
    const auto depthPlace = PanelLayout::knobAt (100.0f, 200.0f);
    const auto mixPlace = PanelLayout::knobAt (300.0f, 200.0f);
    const auto syncPlace = PanelLayout::buttonAt (500.0f, 216.0f, 112.0f);
}

FrameworkTestPanel::FrameworkTestPanel (PluginProcessor& processorToUse)
    : ControlPanel (processorToUse),
      depthKnob (processorToUse, "Depth"),
      mixKnob (processorToUse, "Mix"),
      syncButton (processorToUse, "Sync")
{
    setupSlider (depthKnob, depthAttachment, "Depth");
    setupSlider (mixKnob, mixAttachment, "Mix");
    setupButton (syncButton, syncAttachment, "Sync", "SYNC", juce::Colours::orange);
    setupZoomHint();
}

FrameworkTestPanel::~FrameworkTestPanel() = default;

void FrameworkTestPanel::resized()
{
    depthKnob.setBounds (scaledFromDesign (depthPlace));
    mixKnob.setBounds (scaledFromDesign (mixPlace));
    syncButton.setBounds (scaledFromDesign (syncPlace));
    zoomHintLabel.setBounds (scaledFromDesign (PanelLayout::zoomHintAt (527.974f, 24.072f)));
}
