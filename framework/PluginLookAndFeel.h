#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look every Velmora plug-in shares: Bebas Neue as the default sans-serif
    typeface, knobs drawn from one rotating bitmap (with a red ellipse while a
    knob is the MIDI-learn target), bold button texts scaled to the button, and
    tooltips just below and right of the pointer. */
class PluginLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PluginLookAndFeel();
    ~PluginLookAndFeel() override;

    /** Bold, 0.7 of the button's height, in the default typeface. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** 18 px for a slider's own text box; any other label keeps its font. */
    juce::Font getLabelFont (juce::Label&) override;

    /** The knob bitmap stretched to the box and turned about the box centre;
        nothing at all when the bitmap could not be decoded. */
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider&) override;

    /** Always below and right of the pointer, pushed back only at the area's edges. */
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;

private:
    juce::Image knobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginLookAndFeel)
};
