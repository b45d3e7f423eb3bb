#pragma once

#include "MidiControllerParser.h"
#include "MidiMapping.h"
#include "PluginDescriptor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <array>
#include <map>

/** The frame every Velmora processor stands on: the parameter tree, MIDI learn,
    the state format, the double-precision block path and the fixed answers to
    the host. A plug-in derives from it, hands its descriptor and parameter
    layout to the constructor, and supplies prepareEffect, processBlockDouble
    and createEditor. */
class PluginProcessor : public juce::AudioProcessor,
                        public juce::ValueTree::Listener
{
public:
    PluginProcessor (const PluginDescriptor& descriptor,
                     juce::AudioProcessorValueTreeState::ParameterLayout layout);
    ~PluginProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** The XML inside state bytes, or nullptr if they are not a state: what
        JUCE's getXmlFromBinary reads from well-formed XML in UTF-8, read by
        StateXmlReader so that no bytes can hang the caller or exhaust its
        stack. The root's tag is not checked here. */
    static std::unique_ptr<juce::XmlElement> decodeState (const void* data, int sizeInBytes);

    /** One short MIDI event: learns, or drives a learnt parameter. Audio thread. */
    void handleMidiLearnMessage (juce::uint8 status, juce::uint8 data1, juce::uint8 data2);

    /** Removes every mapping that drives the given parameter. */
    void eraseMidiMappings (const juce::String& paramID);

    /** Makes the given parameter the learn target, replacing any other: the
        next completed controller becomes its mapping. */
    void armMidiLearn (const juce::String& paramID);

    /** Stops learning if it is armed for the given parameter; learning armed
        for another parameter goes on. */
    void cancelMidiLearn (const juce::String& paramID);

    /** The per-plug-in constants this processor was built with. */
    const PluginDescriptor& descriptor;

    juce::AudioProcessorValueTreeState valueTreeState;
    std::map<int, MidiMapping> midiMap;       // guarded by midiLearnLock
    bool midiLearnActive = false;             // guarded by midiLearnLock
    juce::String midiLearnParamID;            // guarded by midiLearnLock
    juce::SpinLock midiLearnLock;
    int editorWidth;
    int editorHeight;
    juce::AudioBuffer<double> workBuffer;
    MidiControllerParser controllerParser;

protected:
    /** The plug-in's own preparation, after the work buffer is sized;
        blockSize is the host's block size raised to at least 8192. */
    virtual void prepareEffect (double sampleRate, int blockSize) = 0;

    /** The plug-in's block routine on the double buffer, in place. It ends
        with handleMidiLearnEvents (midi). */
    virtual void processBlockDouble (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) = 0;

    /** Runs before a decoded state replaces the parameter tree. */
    virtual void beforeStateRestore() {}

    /** Hands every event of at most three bytes to handleMidiLearnMessage. */
    void handleMidiLearnEvents (const juce::MidiBuffer& midi);

    /** Runs a stereo per-sample step, step (left, right) on doubles in place,
        over the first two channels; a mono buffer feeds each sample to both
        sides and keeps the average of the two results. Further channels are
        left as they are. */
    template <typename StereoStep>
    static void processStereoBlock (juce::AudioBuffer<double>& buffer, StereoStep&& step)
    {
        processStereoRuns (buffer, [&step] (double* left, double* right, int numSamples)
                           {
                               for (int i = 0; i < numSamples; ++i)
                                   step (left[i], right[i]);
                           });
    }

    /** The same for an effect that works on runs of sample frames at once:
        run (left, right, numSamples) on double arrays in place. A mono buffer
        is handed over in runs of at most monoRunLength frames, both sides a
        copy of the channel, and keeps the average of the two results. */
    template <typename StereoRun>
    static void processStereoRuns (juce::AudioBuffer<double>& buffer, StereoRun&& run)
    {
        const auto numSamples = buffer.getNumSamples();

        if (buffer.getNumChannels() >= 2)
        {
            run (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
        }
        else if (buffer.getNumChannels() == 1)
        {
            auto* samples = buffer.getWritePointer (0);
            std::array<double, monoRunLength> left, right;

            for (int start = 0; start < numSamples; start += monoRunLength)
            {
                const auto length = std::min (numSamples - start, monoRunLength);
                std::copy_n (samples + start, length, left.data());
                std::copy_n (samples + start, length, right.data());
                run (left.data(), right.data(), length);

                for (int i = 0; i < length; ++i)
                    samples[start + i] = (right[(size_t) i] + left[(size_t) i]) * 0.5;
            }
        }
    }

    static constexpr int monoRunLength = 64;

    /** The host's tempo in beats per minute, or 120 when it gives none. */
    double readHostTempo() const;

    /** Sets a parameter back to its default, notifying the host. */
    void resetParameterToDefault (const juce::String& paramID);

private:
    /** In the decoded state, gives the element of every parameter whose value
        is not a number the default value, and that of one whose value is
        infinite the range's end it stands for. */
    void replaceValuesThatAreNotFinite (juce::ValueTree& tree) const;

    /** Adds a "PARAM" holding the default value for every parameter the
        decoded state has none for. */
    void appendMissingParameters (juce::ValueTree& tree) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
