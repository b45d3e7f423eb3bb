#pragma once

#include "PluginEditor.h"
#include "SylvaranAudioProcessor.h"
#include "SynthInterface.h"

namespace sylvaran
{
    /** Sylvaran's editor: the shared shell around the phaser's control panel. */
    class SylvaranAudioProcessorEditor final : public PluginEditor
    {
    public:
        explicit SylvaranAudioProcessorEditor (SylvaranAudioProcessor& phaser)
            : PluginEditor (phaser, std::make_unique<SynthInterface> (phaser))
        {
        }
    };
} // namespace sylvaran
