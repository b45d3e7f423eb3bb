/*
 * Feeds seeded noise through a chorus processor and checks what comes out against an independent
 * sample-by-sample model, against the same processor under other settings, or against plain
 * bounds. The fixture's steps go in order: prepare for a rate and block size, set the parameters,
 * then render a buffer in place, block by block. Tests that render more than once prepare again
 * before each comparison run, and rely on that to restart the sweep and empty the delay lines,
 * because the model and the compared runs start from rest.
 */
#include "AllocationCounter.h"
#include "MireluneAudioProcessor.h"
#include "ReferenceChorus.h"
#include "support/ProcessorDriving.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace mirelune;

namespace
{
    constexpr double twoPi = 6.283185307179586;

    // GoogleTest builds a new fixture for each test, so no processor state passes between tests.
    // Within a test the one processor is reused, and its parameters keep their values through a
    // further prepare.
    struct MireluneProcessor : testing::Test
    {
        MireluneAudioProcessor processor;
        juce::MidiBuffer noMidi;

        void prepare (double sampleRate, int blockSize, int channels = 2)
        {
            ProcessorDriving::prepare (processor, sampleRate, juce::AudioChannelSet::canonicalChannelSet (channels), blockSize);
        }

        void set (const juce::String& paramID, float value) { ProcessorDriving::setParameter (processor, paramID, value); }

        /** Sets the parameters and returns the settings the DSP sees: the
            values as the parameters store them. */
        ReferenceChorus::Settings apply (bool sine, bool stereo, float rate, float depth, float wet, float asymmetry)
        {
            set ("ChoSinus", sine ? 1.0f : 0.0f);
            set ("ChoTriangle", sine ? 0.0f : 1.0f);
            set ("ChoStereoMode", stereo ? 1.0f : 0.0f);
            set ("ChoLfoFreq", rate);
            set ("ChoDepth", depth);
            set ("ChoWetAmount", wet);
            set ("ChoAsym", asymmetry);

            // Read back rather than taken from the arguments, so that the model gets the value
            // after the parameter's own rounding. A float 0.33 widened to double is already not
            // the double 0.33, and the 1e-9 comparisons would be sensitive to larger shifts.
            const auto stored = [this] (const char* id) { return ProcessorDriving::rawValue (processor, id); };
            // The model applies no limit of its own, so the asymmetry limit is applied here: a
            // stored 0.85 reaches it as 0.8.
            return { sine, stereo, stored ("ChoLfoFreq"), stored ("ChoDepth"), stored ("ChoWetAmount"),
                     std::clamp (stored ("ChoAsym"), 0.45, 0.8) };
        }

        /** Noise of single-precision values, so that the float and the double
            entry points are fed the very same samples. */
        template <typename Sample>
        static juce::AudioBuffer<Sample> noise (int channels, int length, unsigned seed)
        {
            // The sequence depends only on the seed, so the same seed and dimensions give the same
            // values for either sample type. Channels are filled one after the other from one
            // generator, which makes left and right differ.
            std::mt19937 generator (seed);
            std::uniform_real_distribution<float> uniform (-0.8f, 0.8f);
            juce::AudioBuffer<Sample> buffer (channels, length);

            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < length; ++i)
                    buffer.setSample (c, i, (Sample) uniform (generator));

            return buffer;
        }

        /** Runs the buffer through the processor in blocks of the given size. */
        template <typename Sample>
        void render (juce::AudioBuffer<Sample>& audio, int blockSize)
        {
            for (int start = 0; start < audio.getNumSamples(); start += blockSize)
            {
                // The last block may be short: 3000 samples in blocks of 512 make five full blocks
                // and one of 440.
                const auto length = std::min (blockSize, audio.getNumSamples() - start);
                // This buffer refers to the caller's memory instead of copying it, so the
                // processed samples land directly in audio.
                juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
                processor.processBlock (block, noMidi);
            }
        }
    };
}

TEST_F (MireluneProcessor, RendersTheEquationsInBothPrecisions)
{
    struct Case
    {
        bool sine, stereo;
        float rate, depth, wet, asymmetry;
    };

    // The first four cases pair each waveform with each LFO mode. The fifth asks for an asymmetry
    // above 0.8, so the limit is compared with the model too.
    for (const auto& c : { Case { false, true, 1.67f, 0.55f, 0.33f, 0.7f },
                           Case { true, true, 0.1f, 0.88f, 0.46f, 0.7f },
                           Case { false, false, 2.2f, 0.35f, 0.53f, 0.59f },
                           Case { true, false, 9.5f, 1.0f, 1.0f, 0.45f },
                           Case { false, true, 3.0f, 1.0f, 0.9f, 0.85f } })
    {
        prepare (48000.0, 512);
        const auto settings = apply (c.sine, c.stereo, c.rate, c.depth, c.wet, c.asymmetry);
        const auto input = noise<double> (2, 3000, 3);

        ReferenceChorus reference (48000.0);
        reference.settings = settings;
        auto expected = input;

        // The model overwrites both samples through references, turning the copied input into the
        // expected output.
        for (int i = 0; i < expected.getNumSamples(); ++i)
            reference.process (expected.getWritePointer (0)[i], expected.getWritePointer (1)[i]);

        auto doubles = input;
        render (doubles, 512);

        // The float run has to begin from the same sweep position and empty lines as the double
        // run. The parameters are not applied again, and seed 3 repeats the input.
        prepare (48000.0, 512);
        auto floats = noise<float> (2, 3000, 3);
        render (floats, 512);

        for (int ch = 0; ch < 2; ++ch)
        {
            for (int i = 0; i < input.getNumSamples(); ++i)
            {
                // The float bound has to be wider: single-precision values just below 1 lie about
                // 6e-8 apart, so rounding alone would break 1e-9.
                ASSERT_NEAR (doubles.getSample (ch, i), expected.getSample (ch, i), 1e-9) << "sine " << c.sine << " channel " << ch << " at " << i;
                ASSERT_NEAR (floats.getSample (ch, i), expected.getSample (ch, i), 1e-6) << "sine " << c.sine << " channel " << ch << " at " << i;
            }
        }
    }
}

TEST_F (MireluneProcessor, AMonoBlockIsAStereoPairOfTheSameSampleAveraged)
{
    prepare (48000.0, 256, 1);
    const auto settings = apply (false, true, 3.0f, 1.0f, 0.8f, 0.66f);
    auto mono = noise<double> (1, 2048, 9);

    ReferenceChorus reference (48000.0);
    reference.settings = settings;
    std::vector<double> expected;

    for (int i = 0; i < mono.getNumSamples(); ++i)
    {
        // Both sides get the same input, but in stereo mode the model reads the right LFO half a
        // turn away from the left. The two outputs therefore differ, and their mean is what the
        // mono block must hold.
        auto l = mono.getSample (0, i), r = l;
        reference.process (l, r);
        expected.push_back ((l + r) * 0.5);
    }

    render (mono, 256);

    for (int i = 0; i < mono.getNumSamples(); ++i)
        ASSERT_NEAR (mono.getSample (0, i), expected[(size_t) i], 1e-9) << i;
}

TEST_F (MireluneProcessor, AsymmetryAboveEightTenthsActsAsEightTenths)
{
    // Preparing again and reusing seed 4 leaves the asymmetry as the only difference between
    // renders of one waveform.
    const auto renderAt = [this] (float asymmetry, bool sine)
    {
        prepare (48000.0, 512);
        apply (sine, true, 4.0f, 1.0f, 1.0f, asymmetry);
        auto audio = noise<double> (2, 4096, 4);
        render (audio, 512);
        return audio;
    };

    for (const auto sine : { false, true })
    {
        // The knob's 0.8 is stored a little below 0.8 and is not limited.
        const auto atTop = renderAt (0.85f, sine);
        const auto atLimit = renderAt (0.81f, sine);
        const auto below = renderAt (0.79f, sine);
        double differenceBelow = 0.0;

        for (int ch = 0; ch < 2; ++ch)
        {
            for (int i = 0; i < atTop.getNumSamples(); ++i)
            {
                // Equality is exact because 0.85 and 0.81 should both be limited to the same
                // number, after which the arithmetic is identical.
                ASSERT_EQ (atTop.getSample (ch, i), atLimit.getSample (ch, i)) << ch << " at " << i;
                differenceBelow = std::max (differenceBelow, std::abs (below.getSample (ch, i) - atLimit.getSample (ch, i)));
            }
        }

        // Without this the test would also pass if asymmetry had no effect at all.
        EXPECT_GT (differenceBelow, 1e-6) << "sine " << sine;
    }
}

TEST_F (MireluneProcessor, TheWaveformFollowsSinusAlone)
{
    const auto renderWith = [this] (float sinus, float triangle)
    {
        prepare (48000.0, 512);
        apply (false, true, 4.0f, 1.0f, 1.0f, 0.7f);
        // These override the matched pair that apply has just set, so that both on and both off
        // can be rendered.
        set ("ChoSinus", sinus);
        set ("ChoTriangle", triangle);
        auto audio = noise<double> (2, 2048, 6);
        render (audio, 512);
        return audio;
    };

    const auto sine = renderWith (1.0f, 0.0f);
    const auto sineWithTriangleOn = renderWith (1.0f, 1.0f);
    const auto triangle = renderWith (0.0f, 1.0f);
    const auto neither = renderWith (0.0f, 0.0f);

    for (int i = 0; i < sine.getNumSamples(); ++i)
    {
        ASSERT_EQ (sine.getSample (0, i), sineWithTriangleOn.getSample (0, i)) << i;
        ASSERT_EQ (triangle.getSample (1, i), neither.getSample (1, i)) << i;
    }

    // Index 2000 is well past the longest delay, 9 ms or 432 samples at 48 kHz. Near the start a
    // fully wet output would still be silent for both waveforms.
    EXPECT_NE (sine.getSample (0, 2000), triangle.getSample (0, 2000));
}

TEST_F (MireluneProcessor, ALearntControllerTakesEffectFromTheNextBlock)
{
    prepare (48000.0, 64);
    apply (false, true, 1.0f, 0.5f, 0.0f, 0.5f);
    {
        // The map is shared under this lock. A SpinLock is not re-entrant, so the inner scope
        // gives it up before processBlock runs on the same thread.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        processor.midiMap[20] = { "ChoWetAmount", 128, 127 };
    }

    juce::MidiBuffer midi;
    // Even at position 0, the controller must leave the block that carries it unchanged.
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, 127), 0);
    auto input = noise<double> (2, 64, 8);
    auto block = input;
    processor.processBlock (block, midi);

    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (block.getSample (0, i), input.getSample (0, i)) << i; // still wet 0

    // The parameter itself has already moved by the end of that block: 127, the top controller
    // value, gives full wet.
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("ChoWetAmount")->load(), 1.0f);
}

TEST_F (MireluneProcessor, ANonNumberFromTheHostDoesNotStopTheSweep)
{
    prepare (48000.0, 512);
    apply (true, true, 2.0f, 1.0f, 1.0f, 0.6f);

    for (const auto* id : { "ChoLfoFreq", "ChoDepth", "ChoWetAmount", "ChoAsym" })
        processor.valueTreeState.getParameter (id)->setValue (std::numeric_limits<float>::quiet_NaN());

    auto audio = noise<float> (2, 1024, 10);
    render (audio, 512);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (audio.getSample (ch, i))) << ch << " at " << i;

    // Finite output alone is not enough. The phase accumulates, so a NaN added once would remain
    // in it for every later sample.
    EXPECT_TRUE (std::isfinite (processor.engine.lfo.phase));

    // Only the rate is given a number again. After another render the step per sample must be
    // exactly that of 2 Hz, about 2.618e-4 radians at 48 kHz.
    set ("ChoLfoFreq", 2.0f);
    render (audio, 512);
    EXPECT_NEAR (processor.engine.lfo.increment, (double) 2.0f * twoPi / 48000.0, 1e-15);
}

//==============================================================================
namespace
{
    struct Layout
    {
        double sampleRate;
        int blockSize, channels;
    };
}

TEST_F (MireluneProcessor, RecoversFromBadInputAtAnyRateBlockSizeAndChannelCount)
{
    // The layouts include one-sample blocks, a block size that divides nothing evenly, six
    // channels and none. With no channels the sample loops do nothing, leaving the processBlock
    // calls and the allocation count as the test.
    for (const auto& layout : { Layout { 48000.0, 512, 2 }, Layout { 44100.0, 1, 2 }, Layout { 96000.0, 37, 1 },
                                Layout { 192000.0, 4096, 2 }, Layout { 8000.0, 100, 6 }, Layout { 384000.0, 8192, 2 },
                                Layout { 22050.0, 333, 0 } })
    {
        prepare (layout.sampleRate, layout.blockSize, layout.channels);
        apply (true, true, 7.0f, 1.0f, 0.7f, 0.8f);

        // The longest delay is 5 + 4 ms at full depth, with three samples to spare for
        // interpolation. At 44100 Hz, 396.9 rounds up to 397 and the result is 400.
        const auto longestDelay = (int) std::ceil (0.009 * layout.sampleRate) + 3;
        const auto length = 2 * longestDelay + 4 * layout.blockSize + 2000;
        auto audio = noise<float> (layout.channels, length, 13);
        constexpr int badAt = 500;

        for (int ch = 0; ch < layout.channels; ++ch)
        {
            audio.setSample (ch, badAt, std::numeric_limits<float>::quiet_NaN());
            audio.setSample (ch, badAt + 1, std::numeric_limits<float>::infinity());
            audio.setSample (ch, badAt + 2, -std::numeric_limits<float>::infinity());
        }

        // Created after the noise buffer and the preparation, so that only the processing loop is
        // counted.
        const AllocationCounter counter;

        for (int start = 0; start < length; start += layout.blockSize)
        {
            const auto blockLength = std::min (layout.blockSize, length - start);
            juce::AudioBuffer<float> view (audio.getArrayOfWritePointers(), layout.channels, start, blockLength);
            processor.processBlock (view, noMidi);
        }

        EXPECT_EQ (counter.allocations(), 0u) << layout.sampleRate << " Hz";

        // The three bad samples must first age out of the delay line. A recursive filter can hold
        // a NaN in its state beyond that, so one more block is allowed. For 44100 Hz and
        // one-sample blocks this is 503 + 400 + 1 = 904, of 2804 samples.
        const auto cleanFrom = badAt + 3 + longestDelay + layout.blockSize;

        for (int ch = 0; ch < layout.channels; ++ch)
            for (int i = cleanFrom; i < length; ++i)
                ASSERT_TRUE (std::isfinite (audio.getSample (ch, i)) && std::abs (audio.getSample (ch, i)) < 4.0f)
                    << layout.sampleRate << " Hz, " << layout.blockSize << "-sample blocks, channel " << ch << " at " << i;
    }
}
