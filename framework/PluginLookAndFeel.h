#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look every Velmora plug-in shares: Bebas Neue as the default sans-serif
    typeface, knobs drawn from one rotating bitmap, bold button texts scaled to
    the button, tooltips just below and right of the pointer. */
class PluginLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PluginLookAndFeel();
    ~PluginLookAndFeel() override;
};
