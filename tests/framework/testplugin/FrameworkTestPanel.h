#pragma once

#include "ControlPanel.h"

/** The test plug-in's panel: the DEPTH and MIX knobs and the SYNC button, set
    up and placed as a product's panel does it. */
class FrameworkTestPanel final : public ControlPanel
{
public:
    explicit FrameworkTestPanel (PluginProcessor& processor);
    ~FrameworkTestPanel() override;

    void resized() override;

private:
    CustomSlider depthKnob;
    CustomSlider mixKnob;
    CustomButton syncButton;

    std::unique_ptr<SliderAttachment> depthAttachment;
    std::unique_ptr<SliderAttachment> mixAttachment;
    std::unique_ptr<ButtonAttachment> syncAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameworkTestPanel)
};
