#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's corner grip: three light diagonal lines, no background. */
class CustomResizer : public juce::ResizableCornerComponent
{
public:
    CustomResizer (juce::Component* componentToResize, juce::ComponentBoundsConstrainer* boundsConstrainer);

    void paint (juce::Graphics& g) override;
};
