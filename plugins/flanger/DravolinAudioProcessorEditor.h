#pragma once

#include "DravolinAudioProcessor.h"
#include "PluginEditor.h"
#include "SynthInterface.h"

namespace dravolin
{
    /** Dravolin's editor: the shared shell around the flanger's control panel. */
    class DravolinAudioProcessorEditor final : public PluginEditor
    {
    public:
        explicit DravolinAudioProcessorEditor (DravolinAudioProcessor& flanger)
            : PluginEditor (flanger, std::make_unique<SynthInterface> (flanger))
        {
        }
    };
} // namespace dravolin
