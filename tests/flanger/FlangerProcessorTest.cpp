/*
 * Tests the flanger through its audio processor: parameters are set by ID, whole blocks go through
 * processBlock, and the engine's state is read back afterwards. Parameter values reach the engine
 * when a block is processed, so tests that inspect the engine first push a block through, even an
 * empty one. The sound is checked against ReferenceFlanger, a sample-by-sample model, and by
 * running two processors with equal settings side by side. Because phase, delay lines and last
 * outputs carry over from block to block, such a pair must start out equally prepared and receive
 * matching sequences of blocks.
 */
#include "DravolinAudioProcessor.h"

#include "support/ChannelLayoutChecks.h"
#include "support/ProcessorDriving.h"
#include "support/ReferenceDsp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace dravolin;
using namespace ChannelLayoutChecks;
using namespace ProcessorDriving;

namespace
{
    constexpr double pi = 3.141592653589793;
    constexpr double twoPi = 6.283185307179586;

    /** The flanger's equations evaluated one sample at a time, from the
        reference pieces (waveforms, interpolation over a plain history), for
        comparison with the processor. */
    struct ReferenceFlanger
    {
        struct Settings
        {
            double colour, feedback, wet, asymmetry, rate;
            bool sine, stereo;
        };

        ReferenceFlanger (const Settings& s, double rate) : settings (s), sampleRate (rate) {}

        // The offset is in radians and is added after the phase has been wrapped, so the argument
        // can exceed a full turn by up to pi / 4.
        double wave (double offset) const { return ReferenceDsp::wave (phase + offset, settings.sine, settings.asymmetry); }

        void process (double& left, double& right)
        {
            // The phase moves before it is read: the first sample already uses one step, about
            // 0.000242 radians for 1.7 Hz at 44.1 kHz.
            phase += settings.rate * twoPi / sampleRate;

            // One subtraction is enough as long as the rate stays below the sample rate, because a
            // step is then less than a full turn.
            if (phase >= twoPi)
                phase -= twoPi;

            const double lfo[2] = { wave (0.0), settings.stereo ? wave (pi / 4.0) : wave (0.0) };
            double* samples[2] = { &left, &right };

            for (int side = 0; side < 2; ++side)
            {
                const auto input = *samples[side];
                // The input is stored before the read, so a delay counts back from the current
                // sample. At this point last still holds the previous output, which makes a trip
                // round the feedback loop one sample longer than the delay.
                history[side].push_back (settings.feedback * last[side] + input);
                // The LFO's -1 to 1 becomes 0 to 1 and scales 2.5 x colour: at colour 0.8 and lfo
                // 0 the delay is 0.8 + 2.0 x 0.5 = 1.8 ms, or 79.38 samples at 44.1 kHz.
                const auto delayMs = 0.8 + 2.5 * settings.colour * (lfo[side] + 1.0) / 2.0;
                last[side] = ReferenceDsp::lagrangeRead (history[side], delayMs * sampleRate / 1000.0);
                *samples[side] = (1.0 - settings.wet) * input + settings.wet * last[side];
            }
        }

        Settings settings;
        double sampleRate;
        double phase = 0.0;
        std::vector<double> history[2];
        double last[2] = {};
    };

    struct FlangerProcessor : testing::Test
    {
        DravolinAudioProcessor processor;
        juce::MidiBuffer noMidi;

        void SetUp() override
        {
            prepare (processor, 48000.0);
        }

        void set (const juce::String& paramID, float value) { setParameter (processor, paramID, value); }

        // Checks compare with the value the parameter holds, not with the number passed to set, so
        // rounding on the way in doesn't matter.
        double raw (const juce::String& paramID) { return rawValue (processor, paramID); }

        // A block of no samples: takes the parameters and nothing else.
        void takeParameters()
        {
            juce::AudioBuffer<double> empty (2, 0);
            processor.processBlock (empty, noMidi);
        }

    };
}

TEST_F (FlangerProcessor, TakesEveryParameterIntoTheEngineEachBlock)
{
    set ("FlaColor", 0.56f);
    set ("FlaFeedBack", -0.73f);
    set ("FlaWetAmount", 0.75f);
    set ("FlaLfoAsym", 0.67f);
    set ("FlaLfoFreq", 2.5f);
    set ("FlaStereoMode", 0.0f);
    takeParameters();

    const auto& engine = processor.engine;
    EXPECT_EQ (engine.color, raw ("FlaColor"));
    EXPECT_EQ (engine.feedback, raw ("FlaFeedBack"));
    EXPECT_EQ (engine.wet, raw ("FlaWetAmount"));
    EXPECT_EQ (engine.lfo.asymmetry, raw ("FlaLfoAsym"));
    EXPECT_EQ (engine.lfo.frequency, raw ("FlaLfoFreq"));
    EXPECT_DOUBLE_EQ (engine.lfo.increment, raw ("FlaLfoFreq") * twoPi / 48000.0);
    EXPECT_FALSE (engine.stereo);
    EXPECT_EQ (processor.snapshot.feedback.current, raw ("FlaFeedBack"));

    // The wave follows FlaSinus alone.
    struct Case { float sinus, triangle; int sineMode; };

    // Both off plays the triangle and both on plays the sine, so a state with the pair out of step
    // still gives a defined wave.
    for (const auto& c : { Case { 0.0f, 1.0f, 0 }, Case { 0.0f, 0.0f, 0 }, Case { 1.0f, 0.0f, 1 }, Case { 1.0f, 1.0f, 1 } })
    {
        set ("FlaSinus", c.sinus);
        set ("FlaTriangle", c.triangle);
        takeParameters();
        EXPECT_EQ (processor.engine.sineMode, c.sineMode) << "sinus " << c.sinus << ", triangle " << c.triangle;
        EXPECT_EQ (processor.snapshot.triangle.current, (double) c.triangle);
    }
}

TEST_F (FlangerProcessor, SweepsBetweenTheColourEndsRanges)
{
    struct Case { float colour; double lowestMs, highestMs; };

    for (const auto& c : { Case { 0.1f, 0.8, 1.05 }, Case { 0.8f, 0.8, 2.8 } })
    {
        set ("FlaColor", c.colour);
        takeParameters();
        // The tolerance leaves room for the float parameter: 0.8f is about 1.2e-8 too large, which
        // the factor of 120 samples per unit of colour turns into roughly 1.4e-6 samples.
        EXPECT_NEAR (processor.engine.delayInSamples (-1.0), c.lowestMs * 48.0, 1e-5) << c.colour;
        EXPECT_NEAR (processor.engine.delayInSamples (1.0), c.highestMs * 48.0, 1e-5) << c.colour;
    }

    EXPECT_NEAR (processor.engine.delayInSamples (-1.0), 38.4, 1e-5);
    EXPECT_NEAR (processor.engine.delayInSamples (1.0), 134.4, 1e-5);
}

TEST_F (FlangerProcessor, MatchesTheFlangersEquationsSampleBySample)
{
    struct Case
    {
        float colour, feedback, wet, asymmetry, rate;
        bool sine, stereo;
    };

    const Case cases[] = {
        { 0.8f, 0.9f, 0.7f, 0.66f, 1.7f, true, true },     // widest sweep, strongest feedback, bent sine
        { 0.32f, -0.73f, 0.75f, 0.76f, 0.5f, false, true }, // negative feedback, asymmetric triangle
        { 0.1f, 0.0f, 1.0f, 0.45f, 9.0f, false, false },    // narrowest, no feedback, fast, stereo off
        { 0.6f, 0.46f, 0.5f, 0.5f, 3.0f, true, false },     // plain sine
    };

    for (const auto& c : cases)
    {
        // A new processor for each case starts with phase 0 and empty lines, as the new reference
        // does.
        DravolinAudioProcessor p;
        prepare (p, 44100.0);
        setParameter (p, "FlaColor", c.colour);
        setParameter (p, "FlaFeedBack", c.feedback);
        setParameter (p, "FlaWetAmount", c.wet);
        setParameter (p, "FlaLfoAsym", c.asymmetry);
        setParameter (p, "FlaLfoFreq", c.rate);
        setParameter (p, "FlaSinus", c.sine ? 1.0f : 0.0f);
        setParameter (p, "FlaTriangle", c.sine ? 0.0f : 1.0f);
        setParameter (p, "FlaStereoMode", c.stereo ? 1.0f : 0.0f);

        ReferenceFlanger reference ({ rawValue (p, "FlaColor"), rawValue (p, "FlaFeedBack"), rawValue (p, "FlaWetAmount"),
                                      rawValue (p, "FlaLfoAsym"), rawValue (p, "FlaLfoFreq"), c.sine, c.stereo },
                                    44100.0);

        // 12 blocks of 256 are 3072 samples, about 70 ms, or 0.63 of a cycle at 9 Hz. The
        // reference runs on without knowing the block limits, so phase or line state lost between
        // blocks would show as a mismatch.
        constexpr int blockSize = 256, blocks = 12;
        juce::MidiBuffer midi;

        for (int block = 0; block < blocks; ++block)
        {
            const auto input = noise (2, blockSize, 30 + (unsigned) block);
            // processBlock writes over its buffer, so the reference needs the untouched input.
            auto audio = input;
            p.processBlock (audio, midi);

            for (int i = 0; i < blockSize; ++i)
            {
                double left = input.getSample (0, i), right = input.getSample (1, i);
                reference.process (left, right);
                ASSERT_NEAR (audio.getSample (0, i), left, 1e-11) << "colour " << c.colour << ", sample " << block * blockSize + i;
                ASSERT_NEAR (audio.getSample (1, i), right, 1e-11) << "colour " << c.colour << ", sample " << block * blockSize + i;
            }
        }
    }
}

TEST_F (FlangerProcessor, AOneChannelBufferIsTheAverageOfBothSides)
{
    DravolinAudioProcessor stereoProcessor;
    prepare (stereoProcessor, 48000.0);
    DravolinAudioProcessor monoProcessor;
    prepare (monoProcessor, 48000.0, juce::AudioChannelSet::mono());

    for (auto* p : { &monoProcessor, &stereoProcessor })
    {
        setParameter (*p, "FlaColor", 0.7f);
        setParameter (*p, "FlaFeedBack", 0.8f);
        setParameter (*p, "FlaLfoFreq", 1.3f);
        setParameter (*p, "FlaSinus", 1.0f);
    }

    expectMonoIsTheAverageOfBothSides (monoProcessor, stereoProcessor);
}

TEST_F (FlangerProcessor, LeavesChannelsBeyondTheSecondUntouched)
{
    expectChannelsBeyondTheSecondUntouched (processor);
}

TEST_F (FlangerProcessor, HandlesMidiOfABlockWithoutSamples)
{
    processor.armMidiLearn ("FlaColor");

    juce::AudioBuffer<double> empty (2, 0);
    juce::MidiBuffer midi;
    // The SysEx message carries no controller number and comes first, so it must not use up the
    // armed state before the controller event arrives.
    midi.addEvent (juce::MidiMessage::createSysExMessage ("\x01\x02\x03\x04", 4), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, 100), 0);
    processor.processBlock (empty, midi);

    const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
    EXPECT_EQ (processor.midiMap.count (20), 1u);
}

TEST_F (FlangerProcessor, PrepareRestartsTheSweepAndEmptiesTheLinesButKeepsTheSettings)
{
    set ("FlaColor", 0.6f);
    // Zero feedback and a fully wet mix make the output a pure delay, so leftovers in the lines
    // would be heard directly in the silence check below.
    set ("FlaFeedBack", 0.0f);
    set ("FlaWetAmount", 1.0f);
    set ("FlaLfoFreq", 2.0f);
    auto audio = noise (2, 512, 18);
    processor.processBlock (audio, noMidi);
    // These must be non-zero first, otherwise the zeros expected after prepareToPlay would prove
    // nothing.
    ASSERT_GT (processor.engine.lfo.phase, 0.0);
    ASSERT_NE (processor.engine.lastOutput[0], 0.0);
    const auto colour = processor.engine.color;

    // In JUCE, prepareToPlay doesn't store the rate and block size in the processor's base class;
    // this call does, as a host wrapper would before preparing.
    processor.setRateAndBufferSizeDetails (96000.0, 64);
    processor.prepareToPlay (96000.0, 64);

    EXPECT_EQ (processor.engine.lfo.phase, 0.0);
    EXPECT_EQ (processor.engine.lastOutput, (std::array<double, 2> { 0.0, 0.0 }));
    EXPECT_EQ (processor.engine.color, colour);
    EXPECT_EQ (processor.engine.processSetup.sampleRate, 96000.0);
    // The engine is prepared for 8192 samples even though a block size of 64 was announced.
    EXPECT_EQ (processor.engine.processSetup.maximumBlockSize, 8192u);
    EXPECT_EQ (processor.engine.processSetup.numChannels, 2u);
    EXPECT_EQ (processor.engine.lfo.processSetup.sampleRate, 96000.0);
    EXPECT_EQ (processor.engine.delayLines[0].getMaximumDelayInSamples(), 96000);

    // Fully wet without feedback, the output is silent until the shortest
    // delay (0.8 ms, 76.8 samples at 96 kHz) reaches the first new sample.
    audio = noise (2, 256, 19);
    processor.processBlock (audio, noMidi);

    // Checking stops at sample 74 because the interpolation around 76.8 also reads slightly nearer
    // samples, so the first new one can sound before the delay has fully passed.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 75; ++i)
            ASSERT_EQ (audio.getSample (c, i), 0.0) << "channel " << c << ", sample " << i;

    EXPECT_NE (audio.getSample (0, 200), 0.0);
}

TEST_F (FlangerProcessor, RecoversAtOnceFromNonFiniteInput)
{
    DravolinAudioProcessor silenced;
    prepare (silenced, 48000.0);

    for (auto* p : { &processor, &silenced })
    {
        setParameter (*p, "FlaColor", 0.8f);
        setParameter (*p, "FlaFeedBack", 0.9f);
        setParameter (*p, "FlaSinus", 1.0f);
    }

    // A NaN on the left and an infinity on the right; the other processor
    // hears silence in their place.
    const auto input = noise (2, 512, 16);
    auto poisoned = input, clean = input;
    poisoned.setSample (0, 100, std::numeric_limits<double>::quiet_NaN());
    poisoned.setSample (1, 200, std::numeric_limits<double>::infinity());
    clean.setSample (0, 100, 0.0);
    clean.setSample (1, 200, 0.0);

    processor.processBlock (poisoned, noMidi);
    silenced.processBlock (clean, noMidi);

    for (int c = 0; c < 2; ++c)
    {
        for (int i = 0; i < 512; ++i)
        {
            if ((c == 0 && i == 100) || (c == 1 && i == 200))
                EXPECT_FALSE (std::isfinite (poisoned.getSample (c, i))); // the dry half of the bad sample itself
            else
                ASSERT_EQ (poisoned.getSample (c, i), clean.getSample (c, i)) << "channel " << c << ", sample " << i;
        }
    }

    // Later blocks, with their whole delay history behind them, stay the same too.
    for (int block = 0; block < 4; ++block)
    {
        // The longest delay is 134.4 samples at 48 kHz, so these 2048 further samples go round the
        // 0.9 feedback loop many times.
        auto a = noise (2, 512, 40 + (unsigned) block), b = a;
        processor.processBlock (a, noMidi);
        silenced.processBlock (b, noMidi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (a.getSample (c, i), b.getSample (c, i)) << "block " << block << ", channel " << c << ", sample " << i;
    }
}

TEST_F (FlangerProcessor, RunsAnyBlockShapeAtAnySampleRate)
{
    // The extremes strain the LFO and the delay: at 0 Hz there is no time scale at all, and at 1
    // Hz a 10 Hz LFO moves ten full turns in one sample.
    const double rates[] = { 0.0, 1.0, 8000.0, 44100.0, 192000.0, 768000.0, 1.0e7 };
    const int channelCounts[] = { 0, 1, 2, 3, 6 };
    // 10000 exceeds both the 64 samples announced to prepare and the engine's 8192, so a block
    // longer than promised must work too.
    const int blockSizes[] = { 0, 1, 13, 512, 10000 };

    for (const auto rate : rates)
    {
        DravolinAudioProcessor p;
        prepare (p, rate, juce::AudioChannelSet::stereo(), 64);
        setParameter (p, "FlaSinus", 1.0f);
        setParameter (p, "FlaColor", 0.8f);
        setParameter (p, "FlaFeedBack", -0.9f);
        setParameter (p, "FlaLfoFreq", 10.0f);

        // One processor takes all the shapes in turn without being prepared again, so each shape
        // starts from the state the previous one left.
        for (const auto channels : channelCounts)
        {
            for (const auto size : blockSizes)
            {
                // The doubles are processed in place, so the float pass below receives output that
                // has already been through the flanger once.
                auto doubles = noise (channels, size, 50);
                p.processBlock (doubles, noMidi);

                juce::AudioBuffer<float> floats (channels, size);
                for (int c = 0; c < channels; ++c)
                    for (int i = 0; i < size; ++i)
                        floats.setSample (c, i, (float) doubles.getSample (c, i));

                p.processBlock (floats, noMidi);

                // NaN and infinity fail this comparison as well, so the bound also checks that the
                // output is finite.
                for (int c = 0; c < channels; ++c)
                    for (int i = 0; i < size; ++i)
                        ASSERT_LE (std::abs (floats.getSample (c, i)), 100.0f)
                            << rate << " Hz, " << channels << " channels, " << size << " samples, at " << c << "/" << i;
            }
        }
    }
}

TEST_F (FlangerProcessor, FloatAndDoubleEntryPointsAgreeToFloatPrecision)
{
    DravolinAudioProcessor floatProcessor;
    prepare (floatProcessor, 48000.0);

    // One processor takes the double path and the other the float path, so equal settings leave
    // the sample type as the only difference.
    for (auto* p : { &processor, &floatProcessor })
    {
        setParameter (*p, "FlaColor", 0.8f);
        setParameter (*p, "FlaFeedBack", 0.9f);
        setParameter (*p, "FlaSinus", 1.0f);
        setParameter (*p, "FlaLfoFreq", 2.5f);
    }

    expectFloatEntryMatchesDouble (floatProcessor, processor);
}
