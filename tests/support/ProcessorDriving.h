#pragma once

#include "PluginProcessor.h"

#include <gtest/gtest.h>
#include <random>

/** Driving a processor as a host does in the processor tests: buses and
    preparation, parameters in their own units, and blocks of noise. */
namespace ProcessorDriving
{
    inline void prepare (juce::AudioProcessor& processor, double sampleRate,
                         const juce::AudioChannelSet& channels = juce::AudioChannelSet::stereo(), int blockSize = 512)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (channels);
        layout.outputBuses.add (channels);
        ASSERT_TRUE (processor.setBusesLayout (layout));
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** Sets a parameter to a value in its own units, notifying the host. */
    inline void setParameter (PluginProcessor& processor, const juce::String& paramID, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (paramID);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** The value the parameter stores, as the audio thread reads it. */
    inline double rawValue (PluginProcessor& processor, const juce::String& paramID)
    {
        return (double) processor.valueTreeState.getRawParameterValue (paramID)->load();
    }

    /** Uniform noise in [-amplitude, amplitude), the same for the same seed. */
    inline juce::AudioBuffer<double> noise (int channels, int length, unsigned seed, double amplitude = 1.0)
    {
        std::mt19937 generator (seed);
        std::uniform_real_distribution<double> uniform (-amplitude, amplitude);
        juce::AudioBuffer<double> buffer (channels, length);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, uniform (generator));

        return buffer;
    }

    /** Eight blocks of the same noise through the float entry of one processor
        and the double entry of the other, set up alike: the float entry runs
        the same double-precision chain between two conversions, so the results
        differ only by the last rounding. */
    inline void expectFloatEntryMatchesDouble (juce::AudioProcessor& floatProcessor, juce::AudioProcessor& doubleProcessor)
    {
        juce::MidiBuffer noMidi;

        for (int block = 0; block < 8; ++block)
        {
            const auto input = noise (2, 480, 20 + (unsigned) block);
            juce::AudioBuffer<float> floats (2, 480);
            juce::AudioBuffer<double> doubles (2, 480);

            for (int c = 0; c < 2; ++c)
            {
                for (int i = 0; i < 480; ++i)
                {
                    floats.setSample (c, i, (float) input.getSample (c, i));
                    doubles.setSample (c, i, (double) floats.getSample (c, i));
                }
            }

            floatProcessor.processBlock (floats, noMidi);
            doubleProcessor.processBlock (doubles, noMidi);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 480; ++i)
                    ASSERT_EQ (floats.getSample (c, i), (float) doubles.getSample (c, i)) << "block " << block << ", channel " << c << ", sample " << i;
        }
    }
}
