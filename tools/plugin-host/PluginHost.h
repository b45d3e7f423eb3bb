#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Loads a built VST3 bundle the way a DAW does: through JUCE's VST3 hosting,
    with the stereo buses enabled before prepareToPlay. */
namespace PluginHost
{
    /** The description the module's factory gives for its audio-effect class. */
    std::unique_ptr<juce::PluginDescription> describe (const juce::File& bundle);

    /** A new instance with both stereo buses enabled, prepared for the given
        rate and block size; nullptr (and the reason in error) if it fails. */
    std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& bundle,
                                                     double sampleRate, int blockSize,
                                                     juce::String& error);

    /** The VST3 component's state inside what JUCE's VST3 host stores: the
        plug-in's own bytes and a trailer of JUCE's own. Empty if there is none. */
    juce::MemoryBlock getComponentState (juce::AudioPluginInstance& instance);

    /** The plug-in's own state, the bytes its getStateInformation writes (as
        a patch file holds them): the component's state without JUCE's trailer. */
    juce::MemoryBlock getPluginState (juce::AudioPluginInstance& instance);

    /** Hands exactly these bytes to the plug-in's setStateInformation, in the
        wrapper JUCE's VST3 host takes apart; bare bytes it drops in silence. */
    void setPluginState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state);

    /** The hosted parameter whose name is the given one, or nullptr. */
    juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance,
                                                  const juce::String& name);
}
