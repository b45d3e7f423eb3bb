#pragma once

#include "PluginProcessor.h"

/** A processor whose whole effect is one stereo engine: the engine is prepared
    with the output's channel count, and every block takes the parameters, runs
    the engine over the first two channels (a mono buffer through the mono fold)
    and then handles MIDI learn. The engine needs
    prepare (const juce::dsp::ProcessSpec&) and processStereoSample (double&, double&);
    one that also has processBlock (double* left, double* right, int numSamples)
    is handed whole runs of frames instead of one frame at a time. */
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

        if constexpr (requires (Engine& runWise, double* samples) { runWise.processBlock (samples, samples, 0); })
            processStereoRuns (buffer, [this] (double* left, double* right, int numSamples) { engine.processBlock (left, right, numSamples); });
        else
            processStereoBlock (buffer, [this] (double& left, double& right) { engine.processStereoSample (left, right); });

        handleMidiLearnEvents (midi);
    }
};
