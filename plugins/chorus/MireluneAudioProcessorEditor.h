#pragma once

#include "MireluneAudioProcessor.h"
#include "PluginEditor.h"
#include "SynthInterface.h"

namespace mirelune
{
    /** Mirelune's editor: the shared shell around the chorus's control panel. */
    class MireluneAudioProcessorEditor final : public PluginEditor
    {
    public:
        explicit MireluneAudioProcessorEditor (MireluneAudioProcessor& chorus)
            : PluginEditor (chorus, std::make_unique<SynthInterface> (chorus))
        {
        }
    };
} // namespace mirelune
