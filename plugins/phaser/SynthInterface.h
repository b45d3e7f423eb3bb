#pragma once

#include "SylvaranAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Sylvaran's control panel. */
class SynthInterface : public juce::Component
{
public:
    explicit SynthInterface (SylvaranAudioProcessor& processor);
    ~SynthInterface() override;

private:
    SylvaranAudioProcessor& processor;
};
