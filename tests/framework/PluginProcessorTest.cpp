/*
 * Drives the processor frame the way a host does, through fixed answers, bus layouts, preparation
 * and float and double blocks. Every test gets a newly built fixture, so no layout, parameter or
 * mapping carries over. Tests that process audio set the layout, call prepareToPlay, then set
 * parameters or arm learning before processBlock. Results are read from the host's buffer, which
 * is processed in place, and from the processor's workBuffer, whose shape shows how a float block
 * was taken.
 */
#include "FrameworkTestProcessor.h"

#include <gtest/gtest.h>

// The frame is the same in every plug-in; the test plug-in stands in for all of them.
namespace
{
    struct ProcessorFrame : testing::Test
    {
        FrameworkTestProcessor processor;

        // Takes midiLearnLock for the lookup. The spin lock is not recursive, so a caller that
        // already holds it would wait for ever.
        bool isMapped (int key)
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            return processor.midiMap.count (key) == 1;
        }

        // A refused layout ends only this helper, because ASSERT_TRUE returns from the function it
        // stands in; the test is marked failed but runs on.
        void setLayout (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output)
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (input);
            layout.outputBuses.add (output);
            ASSERT_TRUE (processor.setBusesLayout (layout));
        }

        void setParameter (const juce::String& paramID, float normalised)
        {
            // The ID must name an existing parameter, since getParameter returns null for others.
            // The value is normalised to 0 to 1, not in the parameter's own units.
            processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (normalised);
        }

        static juce::MidiBuffer controller (int number, int value)
        {
            juce::MidiBuffer midi;
            // The event sits at sample position 0 on channel 1, the first in JUCE's numbering from
            // 1 to 16.
            midi.addEvent (juce::MidiMessage::controllerEvent (1, number, value), 0);
            return midi;
        }
    };
}

TEST_F (ProcessorFrame, AnswersTheHostWithFixedValues)
{
    EXPECT_EQ (processor.getName(), "frameworktest");
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");

    // Neither call may have an effect: index 5 lies beyond the single program, and the name stays
    // empty after the rename.
    processor.setCurrentProgram (5);
    processor.changeProgramName (0, "renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
}

TEST_F (ProcessorFrame, DeclaresTwoInactiveStereoBusesAndAcceptsAnyLayout)
{
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_FALSE (processor.getBus (true, 0)->isEnabledByDefault());
    EXPECT_FALSE (processor.getBus (false, 0)->isEnabledByDefault());

    // Mono on both sides, then no input with a stereo output; setLayout itself asserts that each
    // is accepted.
    setLayout (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono());
    setLayout (juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo());
}

TEST_F (ProcessorFrame, StartsWithTheRememberedEditorSizeAndNoLearning)
{
    EXPECT_EQ (processor.editorWidth, 697);
    EXPECT_EQ (processor.editorHeight, 583);
    EXPECT_TRUE (processor.midiMap.empty());
    EXPECT_FALSE (processor.midiLearnActive);
    EXPECT_TRUE (processor.midiLearnParamID.isEmpty());
    // The work buffer has no channels until prepareToPlay has run.
    EXPECT_EQ (processor.workBuffer.getNumChannels(), 0);
}

TEST_F (ProcessorFrame, PreparesAWorkBufferOfAtLeast8192Samples)
{
    struct Case { int blockSize; int expectedSamples; };

    setLayout (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo());

    // The expected size is the larger of the block size and 8192: 64 gives 8192, 16384 stays
    // 16384. One processor is prepared three times, so a repeated call must resize as well.
    for (const auto& c : { Case { 64, 8192 }, Case { 8192, 8192 }, Case { 16384, 16384 } })
    {
        processor.prepareToPlay (48000.0, c.blockSize);
        EXPECT_EQ (processor.workBuffer.getNumSamples(), c.expectedSamples) << c.blockSize;
        EXPECT_EQ (processor.workBuffer.getNumChannels(), 2);
    }
}

TEST_F (ProcessorFrame, EmptyFloatBlockStillRunsTheBlockRoutine)
{
    setLayout (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo());
    processor.prepareToPlay (48000.0, 512);
    // Armed learning binds the next controller, here number 7, which becomes the key that isMapped
    // looks for.
    processor.armMidiLearn ("Depth");

    juce::AudioBuffer<float> empty (2, 0);
    auto midi = controller (7, 100);
    processor.processBlock (empty, midi);

    // The sample count follows the block, down to 0, and not the 8192 samples prepared.
    EXPECT_EQ (processor.workBuffer.getNumSamples(), 0);
    EXPECT_TRUE (isMapped (7)) << "the block's MIDI must be handled even without samples";
}

TEST_F (ProcessorFrame, LongFloatBlockGrowsTheWorkBufferWhichLaterBlocksReuse)
{
    setLayout (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo());
    processor.prepareToPlay (48000.0, 512);
    setParameter ("Mix", 0.0f); // dry: the output must be the input, all of it

    juce::AudioBuffer<float> longBlock (2, 10000);
    // The offset c gives the channels different signals, so swapped channels would show.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 10000; ++i)
            longBlock.setSample (c, i, (float) std::sin (0.01 * i + c));

    // A copy is needed because processBlock overwrites longBlock.
    const juce::AudioBuffer<float> input (longBlock);
    juce::MidiBuffer midi;
    processor.processBlock (longBlock, midi);

    EXPECT_EQ (processor.workBuffer.getNumSamples(), 10000);
    // Steps of 997 check eleven positions per channel, from 0 to 9970. The last two, 8973 and
    // 9970, lie beyond the 8192 samples prepared, where an output cut short would differ.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 10000; i += 997)
            EXPECT_EQ (longBlock.getSample (c, i), input.getSample (c, i)) << c << ", " << i;

    // Taken after the growth: the same address after a block of 256 samples shows that the buffer
    // shrank without a new allocation.
    const auto* storage = processor.workBuffer.getReadPointer (0);
    juce::AudioBuffer<float> shortBlock (2, 256);
    shortBlock.clear();
    processor.processBlock (shortBlock, midi);

    EXPECT_EQ (processor.workBuffer.getNumSamples(), 256);
    EXPECT_EQ (processor.workBuffer.getReadPointer (0), storage) << "the grown storage must be reused";
}

TEST_F (ProcessorFrame, ClearsOutputChannelsThatHaveNoInput)
{
    setLayout (juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo());
    processor.prepareToPlay (48000.0, 512);
    ASSERT_EQ (processor.getTotalNumInputChannels(), 0);

    juce::AudioBuffer<float> floats (2, 64);
    juce::AudioBuffer<double> doubles (2, 64);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 64; ++i)
        {
            // Non-zero contents stand for whatever a host leaves in a buffer; without clearing
            // they would reach the output.
            floats.setSample (c, i, 0.5f);
            doubles.setSample (c, i, 0.5);
        }

    juce::MidiBuffer midi;
    processor.processBlock (floats, midi);
    processor.processBlock (doubles, midi);

    for (int c = 0; c < 2; ++c)
    {
        EXPECT_EQ (floats.getMagnitude (c, 0, 64), 0.0f) << "float channel " << c;
        EXPECT_EQ (doubles.getMagnitude (c, 0, 64), 0.0) << "double channel " << c;
    }
}

TEST_F (ProcessorFrame, MonoBlockTakesAOneChannelWorkBuffer)
{
    setLayout (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono());
    processor.prepareToPlay (48000.0, 512);
    setParameter ("Mix", 0.0f);

    juce::AudioBuffer<float> mono (1, 128);
    for (int i = 0; i < 128; ++i)
        mono.setSample (0, i, 0.25f);

    juce::MidiBuffer midi;
    processor.processBlock (mono, midi);

    EXPECT_EQ (processor.workBuffer.getNumChannels(), 1);
    EXPECT_EQ (processor.workBuffer.getNumSamples(), 128);
    EXPECT_EQ (mono.getSample (0, 127), 0.25f);
}

TEST_F (ProcessorFrame, HostBlocksOfAnyShapeAreProcessedWithoutCrashing)
{
    struct Case { int channels; int samples; };

    for (const auto& layout : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        setLayout (layout, layout);

        for (const auto rate : { 8000.0, 44100.0, 192000.0 })
        {
            processor.prepareToPlay (rate, 256);

            // The shapes cover no channels, a single sample, no samples, more samples than the
            // 8192 prepared and more channels than the layout has. Both precisions must return
            // from each.
            for (const auto& c : { Case { 0, 64 }, Case { 1, 1 }, Case { 2, 0 }, Case { 2, 9000 }, Case { 6, 300 } })
            {
                juce::AudioBuffer<float> floats (c.channels, c.samples);
                juce::AudioBuffer<double> doubles (c.channels, c.samples);
                floats.clear();
                doubles.clear();
                juce::MidiBuffer midi;
                processor.processBlock (floats, midi);
                processor.processBlock (doubles, midi);

                for (int ch = 0; ch < c.channels; ++ch)
                    EXPECT_TRUE (std::isfinite (floats.getMagnitude (ch, 0, c.samples)));
            }
        }
    }
}
