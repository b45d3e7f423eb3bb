/*
 * Drives the whole resonator processor with noise and compares its output with ReferenceResonator,
 * sample by sample where exact sound matters. Parameters reach the engine only when a block
 * starts, so tests set them first and then process either a real block or the empty one from
 * takeParameters. Other tests cover the channel layout, odd block sizes and rates, bad input and
 * learnt controllers. The fixture prepares a 48 kHz stereo processor before every test, and some
 * tests prepare it again in their own way.
 */
#include "CorvessaAudioProcessor.h"
#include "ReferenceResonator.h"
#include "support/EngineDriving.h"
#include "support/ProcessorDriving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace corvessa;
using namespace ReferenceModel;
using namespace EngineDriving;

namespace
{
    struct CorvessaProcessor : testing::Test
    {
        CorvessaAudioProcessor processor;
        juce::MidiBuffer noMidi;

        void SetUp() override { prepare (48000.0, juce::AudioChannelSet::stereo()); }

        void prepare (double sampleRate, const juce::AudioChannelSet& channels, int blockSize = 512)
        {
            ProcessorDriving::prepare (processor, sampleRate, channels, blockSize);
        }

        void set (const juce::String& paramID, float value) { ProcessorDriving::setParameter (processor, paramID, value); }

        double raw (const juce::String& paramID) { return ProcessorDriving::rawValue (processor, paramID); }

        // A block of no samples: takes the parameters and nothing else.
        void takeParameters()
        {
            juce::AudioBuffer<double> empty (2, 0);
            processor.processBlock (empty, noMidi);
        }

        // The centres of the three band filters show which pattern row the engine has chosen,
        // without any audio being measured.
        std::array<double, 3> centres() const
        {
            return { processor.engine.bands[0].getCutoffFrequency(), processor.engine.bands[1].getCutoffFrequency(),
                     processor.engine.bands[2].getCutoffFrequency() };
        }

        template <typename Sample>
        static juce::AudioBuffer<Sample> noiseBuffer (int channels, int length)
        {
            juce::AudioBuffer<Sample> buffer (channels, length);

            for (int c = 0; c < channels; ++c)
            {
                // The second argument differs per channel so that left and right get different
                // noise; otherwise a test could not tell which input channel an output came from.
                const auto samples = noise (length, 20 + (unsigned) c);

                for (int i = 0; i < length; ++i)
                    buffer.setSample (c, i, (Sample) samples[(size_t) i]);
            }

            return buffer;
        }
    };
}

TEST_F (CorvessaProcessor, DefaultsPlayRowThreeHalfWet)
{
    // Checked before and after the first block, so the filters are already tuned once prepare
    // returns and taking the default parameters does not move them.
    EXPECT_EQ (centres(), (std::array<double, 3> { 750.0, 1450.0, 2600.0 }));
    takeParameters();
    EXPECT_EQ (centres(), (std::array<double, 3> { 750.0, 1450.0, 2600.0 }));
    EXPECT_EQ (processor.engine.bandGains, (std::array<double, 3> { 1.0, 1.0, 1.0 }));
    EXPECT_EQ (processor.engine.dryWet, 0.5);
    // The tolerance is half a unit of the fourth decimal, the precision to which these values are
    // written.
    EXPECT_NEAR (processor.engine.bands[0].getResonance(), 2.5893, 5e-5);
    EXPECT_NEAR (processor.engine.bands[1].getResonance(), 3.3393, 5e-5);
    EXPECT_NEAR (processor.engine.bands[2].getResonance(), 4.5714, 5e-5);
}

TEST_F (CorvessaProcessor, PatternParameterSelectsARowByItsIntegerPart)
{
    struct Case { float pattern; std::array<double, 3> centres; };

    // The fraction is cut off, not rounded, and the rows are not blended: 3.999 still plays row 3
    // and 10.5 plays row 10. The upper end, 12, is a row of its own, so the table needs thirteen
    // rows.
    for (const auto& c : std::initializer_list<Case> {
             { 3.999f, { 750.0, 1450.0, 2600.0 } },
             { 4.0f, { 250.0, 1750.0, 2150.0 } },
             { 0.0f, { 250.0, 2250.0, 3000.0 } },
             { 12.0f, { 750.0, 1100.0, 2500.0 } },
             { 3.544f, { 750.0, 1450.0, 2600.0 } },   // "ahhhh"
             { 8.286f, { 300.0, 750.0, 2300.0 } },    // "ohhhhh"
             { 10.5f, { 500.0, 1050.0, 2550.0 } },
         })
    {
        set ("ResPattern", c.pattern);
        takeParameters();
        EXPECT_EQ (centres(), c.centres) << c.pattern;
    }
}

TEST_F (CorvessaProcessor, GainsAndMixComeFromTheParametersEveryBlock)
{
    // This first block takes the defaults, which gives the snapshot a previous mix value to keep.
    takeParameters();
    set ("ResLowGain", 0.25f);
    set ("ResMidGain", 1.5f);
    set ("ResHighGain", 2.0f);
    set ("ResDryWet", 0.84f);
    takeParameters();

    EXPECT_EQ (processor.engine.bandGains, (std::array<double, 3> { raw ("ResLowGain"), raw ("ResMidGain"), raw ("ResHighGain") }));
    // The parameters hold floats, so a value such as 0.84 is only close to the double written
    // here. 2.0 is exact in both types and can be compared directly.
    EXPECT_NEAR (processor.engine.bandGains[0], 0.25, 1e-7);
    EXPECT_NEAR (processor.engine.bandGains[1], 1.5, 1e-7);
    EXPECT_EQ (processor.engine.bandGains[2], 2.0);
    EXPECT_EQ (processor.engine.dryWet, raw ("ResDryWet"));
    EXPECT_NEAR (processor.engine.dryWet, 0.84, 1e-7);
    // The snapshot keeps the mix of the block before, 0.5, next to the new one, while the engine
    // already holds the new value in full.
    EXPECT_EQ (processor.snapshot.dryWet.previous, 0.5);
    EXPECT_EQ (processor.snapshot.dryWet.current, raw ("ResDryWet"));
}

TEST_F (CorvessaProcessor, RendersTheFirstChannelThroughTheBandsToBothSides)
{
    set ("ResPattern", 8.286f);
    set ("ResLowGain", 0.3f);
    set ("ResMidGain", 1.55f);
    set ("ResHighGain", 0.37f);
    set ("ResDryWet", 0.84f);

    ReferenceResonator reference (48000.0);
    // 8.286 selects row 8; the reference takes the row number itself.
    reference.setRow (8);
    reference.gains[0] = raw ("ResLowGain"); // as the parameters snap them to their steps
    reference.gains[1] = raw ("ResMidGain");
    reference.gains[2] = raw ("ResHighGain");
    reference.dryWet = raw ("ResDryWet");

    const auto input = noiseBuffer<double> (2, 1500);
    auto buffer = input;

    // Three blocks of 500 are compared with one unbroken run of the reference, so filter memory
    // lost or reset at a block edge would show at sample 500 or 1000.
    for (int start = 0; start < buffer.getNumSamples(); start += 500)
    {
        // This buffer only refers to the samples of the larger one from start onwards, so the
        // results land in place.
        juce::AudioBuffer<double> block (buffer.getArrayOfWritePointers(), 2, start, 500);
        processor.processBlock (block, noMidi);
    }

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto expected = reference.process (input.getSample (0, i));
        ASSERT_NEAR (buffer.getSample (0, i), expected, 1e-12) << i;
        // The right side must equal the left exactly, although its own input was different noise.
        ASSERT_EQ (buffer.getSample (1, i), buffer.getSample (0, i)) << i;
    }
}

TEST_F (CorvessaProcessor, FloatBlocksGiveTheDoubleResultRounded)
{
    set ("ResPattern", 1.0f);
    const auto input = noiseBuffer<float> (2, 2000);
    auto floats = input;
    // 2000 samples are sent in one block although 512 were announced in prepare, so the length
    // given there is no upper limit.
    processor.processBlock (floats, noMidi);

    CorvessaAudioProcessor doubleProcessor;
    doubleProcessor.prepareToPlay (48000.0, 512);
    // Set directly on the second processor, which the fixture's helper does not reach. The range
    // ends at 12, so row 1 is 1/12 when normalised.
    doubleProcessor.valueTreeState.getParameter ("ResPattern")->setValueNotifyingHost (1.0f / 12.0f);
    juce::AudioBuffer<double> doubles (2, 2000);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 2000; ++i)
            doubles.setSample (c, i, (double) input.getSample (c, i));

    doubleProcessor.processBlock (doubles, noMidi);

    // Both float channels are compared with channel 0 of the doubles, since the two outputs carry
    // the same signal. Exact equality means that the float path computes in double and rounds only
    // at the end.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ (floats.getSample (c, i), (float) doubles.getSample (0, i)) << c << ", " << i;
}

TEST_F (CorvessaProcessor, DryWetZeroSendsTheFirstInputChannelToBothSides)
{
    set ("ResDryWet", 0.0f);
    // A raised band gain makes any leak of the filtered signal easier to see: with the mix at 0 it
    // must not reach the output at all.
    set ("ResLowGain", 2.0f);
    const auto input = noiseBuffer<double> (2, 1024);
    auto buffer = input;
    processor.processBlock (buffer, noMidi);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        ASSERT_EQ (buffer.getSample (0, i), input.getSample (0, i)) << i;
        ASSERT_EQ (buffer.getSample (1, i), input.getSample (0, i)) << i;
    }
}

TEST_F (CorvessaProcessor, AllGainsZeroFullyWetIsSilenceOnBothSides)
{
    for (const auto* id : { "ResLowGain", "ResMidGain", "ResHighGain" })
        set (id, 0.0f);

    // Fully wet removes the dry signal and zero gains remove the bands, so the sum is exactly 0
    // and needs no tolerance.
    set ("ResDryWet", 1.0f);
    auto buffer = noiseBuffer<float> (2, 512);
    processor.processBlock (buffer, noMidi);

    EXPECT_EQ (buffer.getMagnitude (0, 0, 512), 0.0f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 512), 0.0f);
}

TEST_F (CorvessaProcessor, AMonoBufferIsProcessedInPlace)
{
    prepare (48000.0, juce::AudioChannelSet::mono());
    // The reference is used as constructed, so its own defaults have to match the processor's: row
    // 3, unit gains and half wet.
    ReferenceResonator reference (48000.0);
    const auto input = noiseBuffer<float> (1, 800);
    auto buffer = input;
    processor.processBlock (buffer, noMidi);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        ASSERT_EQ (buffer.getSample (0, i), (float) reference.process ((double) input.getSample (0, i))) << i;
}

TEST_F (CorvessaProcessor, ChannelsBeyondTheSecondAreLeftAsTheyAre)
{
    const auto input = noiseBuffer<double> (4, 600);
    auto buffer = input;
    processor.processBlock (buffer, noMidi);

    // Shows that the block was really processed; without this, untouched channels would also pass
    // if processBlock did nothing.
    EXPECT_NE (buffer.getSample (0, 300), input.getSample (0, 300));
    EXPECT_EQ (buffer.getSample (1, 300), buffer.getSample (0, 300));

    for (int c = 2; c < 4; ++c)
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ (buffer.getSample (c, i), input.getSample (c, i)) << c << ", " << i;
}

TEST_F (CorvessaProcessor, NonFiniteInputIsForgottenByTheNextBlock)
{
    for (const auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        // Preparing again gives the second bad value a fresh start, independent of what the first
        // left behind.
        prepare (48000.0, juce::AudioChannelSet::stereo());
        auto block = noiseBuffer<float> (2, 256);
        // The bad value is the very last sample, so no later sample of that block can flush it
        // out. Whatever it leaves in the filters is still there when the next block begins, and
        // recovery has to happen by then.
        block.setSample (0, 255, bad);
        processor.processBlock (block, noMidi);

        for (int next = 0; next < 4; ++next)
        {
            block = noiseBuffer<float> (2, 256);
            processor.processBlock (block, noMidi);

            for (int c = 0; c < 2; ++c)
                ASSERT_LT (block.getMagnitude (c, 0, 256), 20.0f) << bad << ", block " << next; // NaN fails too
        }
    }
}

TEST_F (CorvessaProcessor, AnyBlockSizeAndSampleRateGivesFiniteOutput)
{
    for (const auto sampleRate : { 8000.0, 22050.0, 44100.0, 96000.0, 384000.0 })
    {
        // 64 samples are announced, while the blocks below range from none to 10000, so both the
        // empty and the far too long block are covered.
        prepare (sampleRate, juce::AudioChannelSet::stereo(), 64);
        // The lowest rate is the tightest case: at 8000 Hz this band lies at three quarters of the
        // 4000 Hz limit.
        set ("ResPattern", 0.0f); // the highest band, 3000 Hz
        set ("ResHighGain", 2.0f);

        for (const auto blockSize : { 0, 1, 7, 512, 10000 })
        {
            auto buffer = noiseBuffer<float> (2, blockSize);
            processor.processBlock (buffer, noMidi);

            // The empty block only has to return; it has no samples to measure.
            for (int c = 0; c < 2 && blockSize > 0; ++c)
                ASSERT_LT (buffer.getMagnitude (c, 0, blockSize), 100.0f) << sampleRate << " Hz, " << blockSize;
        }
    }
}

TEST_F (CorvessaProcessor, ALearntControllerMovesItsParameterFromTheNextBlock)
{
    {
        // The inner braces release the lock before processBlock runs. A juce::SpinLock is not
        // re-entrant, so code on this thread that took it again would wait for ever.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        processor.midiMap[21] = { "ResDryWet", 128, 127 };
    }

    juce::MidiBuffer midi;
    // Controller 21 is sent with value 0, which maps to the bottom of the ResDryWet range.
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 21, 0), 3);
    auto buffer = noiseBuffer<double> (2, 64);
    processor.processBlock (buffer, midi);

    // The block takes its parameters before it handles the controller. The parameter has therefore
    // moved to 0 already, but the engine still mixes at 0.5 until the next block begins.
    EXPECT_EQ (processor.engine.dryWet, 0.5);
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("ResDryWet")->load(), 0.0f);
    takeParameters();
    EXPECT_EQ (processor.engine.dryWet, 0.0);
}

TEST (CorvessaProcessorFrame, ReportsItsNameAndEditorSize)
{
    CorvessaAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Corvessa");
    EXPECT_EQ (processor.editorWidth, 705);
    EXPECT_EQ (processor.editorHeight, 583);
    EXPECT_EQ (juce::String (processor.descriptor.patchExtension), "corv");
    EXPECT_EQ (processor.descriptor.patchFolder().getFileName(), "Presets");
    EXPECT_EQ (processor.descriptor.patchFolder().getParentDirectory().getFileName(), "CORVESSA");
    EXPECT_EQ (juce::String (processor.descriptor.saveDialogTitle), "Save Patch Corvessa");
}

// prepareToPlay is deliberately left out, so the processor has to be usable from construction,
// with its default row, gains and mix.
TEST (CorvessaProcessorFrame, ABlockBeforePrepareIsProcessedAt48kHz)
{
    CorvessaAudioProcessor processor;
    ReferenceResonator reference (48000.0);
    juce::AudioBuffer<double> buffer (1, 300);
    const auto input = noise (300, 9);

    for (int i = 0; i < 300; ++i)
        buffer.setSample (0, i, input[(size_t) i]);

    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    // The reference keeps its own filter memory, so it has to be fed in order, once per sample,
    // beside the finished buffer.
    for (int i = 0; i < 300; ++i)
        ASSERT_NEAR (buffer.getSample (0, i), reference.process (input[(size_t) i]), 1e-12) << i;
}
