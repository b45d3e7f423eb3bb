/*
 * Loads a plug-in through PluginHost and hands it to a new OfflineRenderer, along with two
 * functions that set and read its state.
 */
#include "OfflineRenderer.h"

#include "PluginHost.h"

std::unique_ptr<OfflineRenderer> OfflineRenderer::load (const juce::File& bundle, double sampleRate, int blockSize,
                                                        juce::String& error)
{
    auto instance = PluginHost::load (bundle, sampleRate, blockSize, error);

    if (instance == nullptr)
        return nullptr;

    instance->setNonRealtime (true);
    // static_cast checks nothing at run time: call both only with a processor that really is an
    // AudioPluginInstance.
    StateAccess hosted {
        [] (juce::AudioProcessor& plugin, const juce::MemoryBlock& state)
        { PluginHost::setPluginState (static_cast<juce::AudioPluginInstance&> (plugin), state); },
        [] (juce::AudioProcessor& plugin)
        { return PluginHost::getPluginState (static_cast<juce::AudioPluginInstance&> (plugin)); }
    };
    return std::make_unique<OfflineRenderer> (std::move (instance), blockSize, std::move (hosted));
}
