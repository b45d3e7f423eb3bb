#pragma once

#include "PluginProcessor.h"

/** A processor whose whole effect is one stereo engine run sample by sample:
    the engine is prepared with the output's channel count, and every block
    takes the parameters, runs the engine over the first two channels (a mono
    buffer through the mono fold) and then handles MIDI learn. The engine needs
    prepare (const juce::dsp::ProcessSpec&) and processStereoSample (double&, double&). */
template <typename Engine>
class StereoEffectProcessor : public PluginProcessor
{
public:
    using PluginProcessor::PluginProcessor;

    Engine engine;

protected:
    /** Once per block, before the first sample: takes every parameter and
        turns them into the engine's settings. Audio thread. */
    virtual void updateParameterSnapshot() = 0;

    void prepareEffect (double sampleRate, int maximumBlockSize) override
    {
        engine.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) getTotalNumOutputChannels() });
    }

    void processBlockDouble (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override
    {
        updateParameterSnapshot();

        processStereoBlock (buffer, [this] (double& left, double& right) { engine.processStereoSample (left, right); });

        handleMidiLearnEvents (midi);
    }
};
