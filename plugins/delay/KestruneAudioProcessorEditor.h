#pragma once

#include "KestruneAudioProcessor.h"
#include "PluginEditor.h"
#include "SynthInterface.h"

namespace kestrune
{
    /** Kestrune's editor: the shared shell around the delay's control panel. */
    class KestruneAudioProcessorEditor final : public PluginEditor
    {
    public:
        explicit KestruneAudioProcessorEditor (KestruneAudioProcessor& delay)
            : PluginEditor (delay, std::make_unique<SynthInterface> (delay))
        {
        }
    };
} // namespace kestrune
