#pragma once

#include "CorvessaAudioProcessor.h"
#include "PluginEditor.h"
#include "SynthInterface.h"

namespace corvessa
{
    /** Corvessa's editor: the shared shell around the resonator's control panel. */
    class CorvessaAudioProcessorEditor final : public PluginEditor
    {
    public:
        explicit CorvessaAudioProcessorEditor (CorvessaAudioProcessor& resonator)
            : PluginEditor (resonator, std::make_unique<SynthInterface> (resonator))
        {
        }
    };
} // namespace corvessa
