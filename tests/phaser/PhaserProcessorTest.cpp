/*
 * Checks how the processor turns parameters, tempo and buffers into engine settings and sound.
 * Parameters take effect when a block is processed, so the tests set them, process a block, often
 * one of zero samples, and then look into the engine. The rendered audio is held against a phaser
 * written out here with its own filter, which shares no code with the engine and has to be given
 * the settings as the processor reduces them. The remaining tests cover changes of stage count,
 * repeated preparation, unusual channel counts, MIDI learn and bad input.
 */
#include "SylvaranAudioProcessor.h"

#include "support/ChannelLayoutChecks.h"
#include "support/ProcessorDriving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

using namespace sylvaran;
using namespace ChannelLayoutChecks;
using namespace ProcessorDriving;

namespace
{
    constexpr double pi = 3.141592653589793;
    constexpr double twoPi = 6.283185307179586;

    // Stands in for the host's transport. An empty bpm still returns a position, only one without
    // a tempo, which is how a host that knows no tempo appears to the processor.
    struct PlayHeadStub final : juce::AudioPlayHead
    {
        std::optional<double> bpm;

        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;

            if (bpm)
                position.setBpm (*bpm);

            return position;
        }
    };

    /** The phaser's equations evaluated one sample at a time, with an allpass
        of its own, for comparison with the processor. */
    struct ReferencePhaser
    {
        // Filled by position in the comparison test, so the order of the fields matters. Colour
        // and wet are the values after the fast-sweep reduction, and rate is the LFO's in Hz.
        struct Settings
        {
            double colour, asymmetry, rate, wet;
            int stages, spreadRow;
            bool stereo;
        };

        // The second argument is the sample rate, not the LFO rate, which is part of the settings.
        ReferencePhaser (const Settings& s, double rate) : settings (s), sampleRate (rate) {}

        // A one-pole lowpass with trapezoidal integration, turned into an allpass as twice the
        // lowpass minus the input. With the cutoff at a quarter of the sample rate t is 1, and an
        // impulse of 1 from rest gives 0 and then 1, a delay of one sample. The cutoff has to stay
        // below half the sample rate, where the tangent has its pole.
        static double allpass (double& state, double cutoff, double sampleRate, double x)
        {
            const auto t = std::tan (pi * cutoff / sampleRate);
            const auto v = t / (1.0 + t) * (x - state);
            const auto y = v + state;
            state = y + v;
            return 2.0 * y - x;
        }

        double lfo (double offset) const
        {
            auto theta = offset + phase;

            // The phase is below one turn and the offset at most a quarter turn, so this subtracts
            // once at most.
            while (theta >= twoPi)
                theta -= twoPi;

            const auto bend = settings.asymmetry == 0.5 ? 0.0 : (settings.asymmetry - 0.5) * std::cos (theta);
            return std::sin (theta + bend);
        }

        // The same curve as low * (top / low)^((lfo + 1) / 2), by way of logarithms. An LFO value
        // of -1 gives low and +1 gives top; at colour 0 these are 300 and about 700.57 Hz.
        double sweep (double lfoValue) const
        {
            const auto c = settings.colour;
            const auto low = 300.0 - 220.0 * c;
            const auto top = low * std::exp (std::log ((2500.0 + 3500.0 * c) / low) * (0.4 + 0.5 * c));
            return low * std::exp (std::log (top / low) * (lfoValue + 1.0) * 0.5);
        }

        double multiplier (int stage) const
        {
            // One pair per spread row, for even and odd stages. Row 0 leaves the sweep as it is;
            // the others set neighbouring stages below and above it.
            const double rows[3][2] = { { 1.0, 1.0 }, { 0.75, 1.33 }, { 0.5, 2.0 } };
            return rows[settings.spreadRow][stage % 2];
        }

        double chain (int side, double sweepFrequency, double input)
        {
            const auto k = 1.0 + 1.5 * settings.colour;
            // Feedback comes from this side's output one sample earlier. The tanh bounds it to
            // 0.85 * colour / k, which is 0.34 at colour 1, while for small signals the gain is
            // 0.85 * colour, below one.
            auto x = input + 0.85 * settings.colour * std::tanh (k * last[side]) / k;

            for (int i = 0; i < settings.stages; ++i)
            {
                // The second side divides where the first multiplies, so spread moves the two
                // chains in opposite directions. The clamp comes after the factor, because a sweep
                // within range can be doubled beyond the limit.
                const auto factor = side == 0 ? multiplier (i) : 1.0 / multiplier (i);
                const auto cutoff = std::clamp (sweepFrequency * factor, 20.0, 0.49 * sampleRate);
                x = allpass (states[side][i], cutoff, sampleRate, x);
            }

            // The output is stored before any mixing, so the wet setting has no influence on the
            // feedback.
            return last[side] = x;
        }

        void process (double& left, double& right)
        {
            // The phase moves before it is used, so the first sample is not at phase 0. This order
            // has to match the engine's, or every cutoff would be one increment late.
            phase += settings.rate * twoPi / sampleRate;

            if (phase >= twoPi)
                phase -= twoPi;

            const auto sweepLeft = sweep (lfo (0.0));
            const auto sweepRight = sweep (settings.stereo ? lfo (pi / 2.0) : lfo (0.0));
            const auto leftChain = chain (0, sweepLeft, left);
            const auto rightChain = chain (1, sweepRight, right);
            // Both chains have already run on the dry values, so writing over the inputs is
            // harmless here. Even at wet 1 half of the wet part is the input itself, whose sum
            // with the phase-shifted chain makes the notches.
            left = (1.0 - settings.wet) * left + settings.wet * 0.5 * (left + leftChain);
            right = (1.0 - settings.wet) * right + settings.wet * 0.5 * (right + rightChain);
        }

        Settings settings;
        double sampleRate;
        double phase = 0.0;
        double states[2][8] = {};
        double last[2] = {};
    };

    struct PhaserProcessor : testing::Test
    {
        SylvaranAudioProcessor processor;
        PlayHeadStub playHead;
        juce::MidiBuffer noMidi;

        void SetUp() override
        {
            prepare (processor, 48000.0);
        }

        void set (const juce::String& paramID, float value) { setParameter (processor, paramID, value); }

        // A block of no samples: takes the parameters and nothing else.
        void takeParameters()
        {
            juce::AudioBuffer<double> empty (2, 0);
            juce::MidiBuffer midi;
            processor.processBlock (empty, midi);
        }


        // Counts over both chains and all stages, active or not. Noise through four active stages
        // per chain therefore gives 8, and cleared states give 0.
        int nonZeroStateEntries() const
        {
            int count = 0;

            for (const auto& row : processor.engine.stages)
                for (const auto& stage : row)
                    count += stage.state == 0.0 ? 0 : 1;

            return count;
        }
    };
}

TEST_F (PhaserProcessor, SyncedRateFollowsTheDivisionAtTheHostTempo)
{
    struct Case
    {
        std::optional<double> bpm;
        int division;
        double expectedRate;
    };

    // The expected rate is 1000 divided by the length of the division in milliseconds. At 120 bpm
    // a quarter lasts 500 ms, so a 1/16 lasts 125 ms and gives 8 Hz, and a quarter triplet lasts
    // 333.3 ms and gives 3 Hz.
    const Case cases[] = {
        { 120.0, 13, 8.0 },                           // "1/16": 125 ms
        { 120.0, 2, 0.125 },                          // "4/1": 8000 ms
        { 120.0, 10, 1000.0 / (500.0 * (2.0 / 3.0)) }, // "1/4T"
        { 300.0, 13, 10.0 },                          // 50 ms, 20 Hz: held at the fastest rate
        { 0.0, 0, 0.009999999776482582 },             // tempo counted as 1: 64 minutes, raised to the float 0.01
        { std::nullopt, 8, 2.0 },                     // no tempo from the host: 120
        { 90.0, 8, 1.5 },
    };

    // The play head is set once; the processor asks it again in every block, so changing bpm in
    // the loop is enough.
    processor.setPlayHead (&playHead);
    set ("PhaseSync", 1.0f);

    for (const auto& c : cases)
    {
        playHead.bpm = c.bpm;
        set ("PhaseLfoFrequencySynced", (float) c.division);
        takeParameters();
        EXPECT_DOUBLE_EQ (processor.engine.rate, c.expectedRate) << "division " << c.division;
        // The rate also has to reach the LFO, where it becomes a phase step per sample: 8 Hz at 48
        // kHz is about 0.001047 radians.
        EXPECT_EQ (processor.engine.lfo.frequency, processor.engine.rate);
        EXPECT_DOUBLE_EQ (processor.engine.lfo.increment, c.expectedRate * twoPi / 48000.0);
    }

    // Ties the long number in the table to its origin: the lower bound is the float 0.01, which
    // widened to double is slightly below 0.01.
    EXPECT_EQ ((double) 0.01f, 0.009999999776482582);
}

TEST_F (PhaserProcessor, SyncedRateIsHeldAtTheLowerBoundForAMeaninglessTempo)
{
    processor.setPlayHead (&playHead);
    // A NaN fails every ordered comparison, so a plain std::clamp would hand it on unchanged. The
    // rate must end at the bound instead, or the sweep phase would turn into NaN as well.
    playHead.bpm = std::numeric_limits<double>::quiet_NaN();
    set ("PhaseSync", 1.0f);
    takeParameters();

    EXPECT_EQ (processor.engine.rate, (double) 0.01f);
}

TEST_F (PhaserProcessor, FreeRateIsTheFrequencyParameterAndIgnoresTheDivision)
{
    processor.setPlayHead (&playHead);
    playHead.bpm = 140.0;
    set ("PhaseLfoFrequency", 3.7f);
    set ("PhaseLfoFrequencySynced", 13.0f);
    takeParameters();

    EXPECT_EQ (processor.engine.rate, rawValue (processor, "PhaseLfoFrequency"));
    // The host's tempo is taken even while sync is off, though the rate does not depend on it.
    EXPECT_EQ (processor.tempo, 140.0);
}

TEST_F (PhaserProcessor, FastSweepsWithManyStagesTakeBackColourAndWet)
{
    struct Case
    {
        int stages;
        float rate;
        double colourFactor, wetFactor;
    };

    // The amount taken back is min (1, (rate - 0.8) / 3.2) * min (1, (stages - 4) / 4). Six stages
    // at 4 Hz give 1 * 0.5, so colour is scaled by 1 - 0.25 * 0.5 = 0.875 and wet by 1 - 0.35 *
    // 0.5 = 0.825. Four stages or fewer lose nothing at any rate.
    const Case cases[] = {
        { 8, 4.0f, 0.75, 0.65 },
        { 8, 10.0f, 0.75, 0.65 },
        { 6, 4.0f, 0.875, 0.825 },
        { 8, 0.8f, 1.0, 1.0 },
        { 4, 10.0f, 1.0, 1.0 },
        { 2, 10.0f, 1.0, 1.0 },
    };

    set ("PhaseColor", 0.8f);
    set ("PhaseWetAmount", 0.6f);

    for (const auto& c : cases)
    {
        set ("PhaseNbStageActive", (float) c.stages);
        set ("PhaseLfoFrequency", c.rate);
        takeParameters();
        EXPECT_NEAR (processor.engine.colour, c.colourFactor * rawValue (processor, "PhaseColor"), 1e-12) << c.stages << " stages at " << c.rate;
        EXPECT_NEAR (processor.engine.wet, c.wetFactor * rawValue (processor, "PhaseWetAmount"), 1e-12) << c.stages << " stages at " << c.rate;
    }

    // Part of the way: (2.4 - 0.8) / 3.2 of the full amount at eight stages.
    set ("PhaseNbStageActive", 8.0f);
    set ("PhaseLfoFrequency", 2.4f);
    takeParameters();
    // Computed from the stored value and not from 2.4, since the parameter holds a float and the
    // tolerance of 1e-12 is finer than float precision.
    const auto v = (rawValue (processor, "PhaseLfoFrequency") - 0.8) / 3.2;
    EXPECT_NEAR (processor.engine.colour, (1.0 - 0.25 * v) * rawValue (processor, "PhaseColor"), 1e-12);
    EXPECT_NEAR (processor.engine.wet, (1.0 - 0.35 * v) * rawValue (processor, "PhaseWetAmount"), 1e-12);

    // A synced 1/16 at 120 bpm is 8 Hz: the full reduction.
    set ("PhaseSync", 1.0f);
    set ("PhaseLfoFrequencySynced", 13.0f);
    takeParameters();
    EXPECT_NEAR (processor.engine.colour, 0.75 * rawValue (processor, "PhaseColor"), 1e-12);
    EXPECT_NEAR (processor.engine.wet, 0.65 * rawValue (processor, "PhaseWetAmount"), 1e-12);
}

TEST_F (PhaserProcessor, TakesStereoSpreadAndAsymmetryEveryBlock)
{
    set ("PhaseStereo", 0.0f);
    set ("PhaseSpread", 1.0f);
    set ("PhaseLfoAsymetry", 0.66f);
    takeParameters();

    EXPECT_FALSE (processor.engine.stereo);
    EXPECT_EQ (processor.engine.stageMultipliers[0], 0.75);
    EXPECT_EQ (processor.engine.stageMultipliers[1], 1.33);
    EXPECT_EQ (processor.engine.asymmetry, rawValue (processor, "PhaseLfoAsymetry"));
    EXPECT_EQ (processor.engine.lfo.asymmetry, rawValue (processor, "PhaseLfoAsymetry"));

    set ("PhaseSpread", 2.0f);
    takeParameters();
    // The last two stages are read this time, to show that the pair of factors repeats through the
    // whole row of eight.
    EXPECT_EQ (processor.engine.stageMultipliers[6], 0.5);
    EXPECT_EQ (processor.engine.stageMultipliers[7], 2.0);
}

TEST_F (PhaserProcessor, AStageCountChangeClearsEveryStageOnce)
{
    set ("PhaseColor", 0.5f);
    auto audio = noise (2, 512, 11);
    processor.processBlock (audio, noMidi);
    // Makes sure there is something to clear; without it the zero expected further down would
    // prove nothing.
    ASSERT_EQ (nonZeroStateEntries(), 8); // four stages per chain in use

    takeParameters(); // same count: nothing cleared
    EXPECT_EQ (nonZeroStateEntries(), 8);

    // Copied before the change, for comparison with the outputs after it.
    const auto lastOutputs = processor.engine.lastOutputs;
    set ("PhaseNbStageActive", 8.0f);
    takeParameters();
    EXPECT_EQ (processor.engine.activeStages, 8);
    EXPECT_EQ (nonZeroStateEntries(), 0);
    EXPECT_EQ (processor.engine.lastOutputs, lastOutputs); // the feedback source is kept

    audio = noise (2, 512, 12);
    processor.processBlock (audio, noMidi);
    // A further block with the count still at 8 must not clear again. The 16 entries of two chains
    // with eight stages each have to survive it.
    takeParameters();
    EXPECT_EQ (nonZeroStateEntries(), 16);
}

TEST_F (PhaserProcessor, PrepareRestartsTheSweepAndClearsTheChainsButKeepsTheSettings)
{
    set ("PhaseColor", 0.6f);
    set ("PhaseLfoFrequency", 2.0f);
    auto audio = noise (2, 512, 18);
    processor.processBlock (audio, noMidi);
    // The sweep must have moved away from 0 first, or the check for a restart below would pass by
    // itself.
    ASSERT_GT (processor.engine.lfo.phase, 0.0);
    const auto colour = processor.engine.colour;

    processor.setRateAndBufferSizeDetails (96000.0, 64);
    processor.prepareToPlay (96000.0, 64);

    EXPECT_EQ (processor.engine.lfo.phase, 0.0);
    EXPECT_EQ (processor.engine.lastOutputs, (std::array<double, 2> { 0.0, 0.0 }));
    EXPECT_EQ (nonZeroStateEntries(), 0);
    EXPECT_EQ (processor.engine.colour, colour);
    EXPECT_EQ (processor.engine.processSetup.sampleRate, 96000.0);
    // The engine is prepared for 8192 samples and two channels even though the host announced
    // blocks of 64.
    EXPECT_EQ (processor.engine.processSetup.maximumBlockSize, 8192u);
    EXPECT_EQ (processor.engine.processSetup.numChannels, 2u);
    EXPECT_EQ (processor.engine.lfo.processSetup.sampleRate, 96000.0);
    // The LFO frequency is kept, but its step depends on the sample rate and has to be worked out
    // anew: 2 Hz at 96 kHz is half the step it was at 48 kHz.
    EXPECT_DOUBLE_EQ (processor.engine.lfo.increment, rawValue (processor, "PhaseLfoFrequency") * twoPi / 96000.0);
}

TEST_F (PhaserProcessor, MatchesThePhasersEquationsSampleBySample)
{
    struct Case
    {
        float colour, asymmetry, rate, wet;
        int stages, spread;
        bool stereo;
    };

    const Case cases[] = {
        { 0.45f, 0.66f, 2.0f, 0.8f, 6, 1, true },  // feedback, bent sine, part of the fast-sweep reduction
        { 1.0f, 0.5f, 0.5f, 1.0f, 8, 2, false },   // strongest feedback, plain sine
        { 0.0f, 0.45f, 9.0f, 0.5f, 2, 0, true },   // no feedback
    };

    for (const auto& c : cases)
    {
        // A processor of its own for each case, so that sweep phase and filter states start from
        // rest like those of the new reference.
        SylvaranAudioProcessor p;
        prepare (p, 44100.0);
        setParameter (p, "PhaseColor", c.colour);
        setParameter (p, "PhaseLfoAsymetry", c.asymmetry);
        setParameter (p, "PhaseLfoFrequency", c.rate);
        setParameter (p, "PhaseWetAmount", c.wet);
        setParameter (p, "PhaseNbStageActive", (float) c.stages);
        setParameter (p, "PhaseSpread", (float) c.spread);
        setParameter (p, "PhaseStereo", c.stereo ? 1.0f : 0.0f);

        // The values are read back from the processor and not taken from the table, so the
        // reference sees what the parameters actually hold.
        auto colour = rawValue (p, "PhaseColor");
        auto wet = rawValue (p, "PhaseWetAmount");
        const auto rate = rawValue (p, "PhaseLfoFrequency");

        // Repeats the processor's reduction for fast sweeps, since the reference uses its settings
        // as given. In the first case, 6 stages at 2 Hz, v is 0.375 * 0.5 = 0.1875, so colour is
        // scaled by about 0.953 and wet by about 0.934. The other two cases stay untouched.
        if (c.stages > 4 && rate > 0.8)
        {
            const auto v = std::min (1.0, (rate - 0.8) / 3.2) * std::min (1.0, (c.stages - 4) / 4.0);
            colour *= 1.0 - 0.25 * v;
            wet *= 1.0 - 0.35 * v;
        }

        ReferencePhaser reference ({ colour, rawValue (p, "PhaseLfoAsymetry"), rate, wet, c.stages, c.spread, c.stereo }, 44100.0);

        constexpr int blockSize = 256, blocks = 8;
        juce::MidiBuffer midi;

        for (int block = 0; block < blocks; ++block)
        {
            juce::AudioBuffer<double> audio (2, blockSize);
            audio.clear();

            // One impulse on both channels, then silence: what follows is the ringing of the
            // chains, where an error in a state or a cutoff shows without being covered by new
            // input.
            if (block == 0)
            {
                audio.setSample (0, 0, 1.0);
                audio.setSample (1, 0, 1.0);
            }

            p.processBlock (audio, midi);

            for (int i = 0; i < blockSize; ++i)
            {
                // Gives the reference the same impulse, which is 1 only at the very first sample.
                // The reference runs on across block borders, so a processor that restarted
                // anything between blocks would drift away from it.
                double left = block == 0 && i == 0 ? 1.0 : 0.0, right = left;
                reference.process (left, right);
                ASSERT_NEAR (audio.getSample (0, i), left, 1e-12) << "case colour " << c.colour << ", sample " << block * blockSize + i;
                ASSERT_NEAR (audio.getSample (1, i), right, 1e-12) << "case colour " << c.colour << ", sample " << block * blockSize + i;
            }
        }
    }
}

TEST_F (PhaserProcessor, AOneChannelBufferIsTheAverageOfBothChains)
{
    SylvaranAudioProcessor stereoProcessor;
    prepare (stereoProcessor, 48000.0);

    // Both processors need the same settings, as one is the yardstick for the other. Spread 2,
    // together with the stereo sweep that is on by default, makes the two chains differ, so their
    // average cannot be mistaken for one chain alone.
    for (auto* p : { &processor, &stereoProcessor })
    {
        setParameter (*p, "PhaseColor", 0.7f);
        setParameter (*p, "PhaseSpread", 2.0f);
        setParameter (*p, "PhaseLfoFrequency", 1.3f);
    }

    expectMonoIsTheAverageOfBothSides (processor, stereoProcessor);
}

TEST_F (PhaserProcessor, RunsOnStageStatesForBothChainsInEveryLayout)
{
    for (const auto& layout : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::disabled() })
    {
        SylvaranAudioProcessor p;
        prepare (p, 48000.0, layout);
        setParameter (p, "PhaseStereo", 1.0f);
        setParameter (p, "PhaseColor", 0.5f);

        auto audio = noise (1, 512, 14);
        juce::MidiBuffer midi;
        p.processBlock (audio, midi);

        for (int i = 0; i < 512; ++i)
            ASSERT_TRUE (std::isfinite (audio.getSample (0, i))) << i;

        // The buffer has a single channel, yet the second chain must have run too, as its output
        // is half of the average.
        EXPECT_NE (p.engine.lastOutputs[1], 0.0);
    }
}

TEST_F (PhaserProcessor, LeavesChannelsBeyondTheSecondUntouched)
{
    expectChannelsBeyondTheSecondUntouched (processor);
}

TEST_F (PhaserProcessor, HandlesMidiOfABlockWithoutChannels)
{
    // Arms learning for one parameter, so the next controller message should be bound to it. The
    // message is number 20 with value 100, three samples into the block.
    processor.armMidiLearn ("PhaseColor");

    // No channels but a length of 64: there is no audio to work on, and a return taken too early
    // for that reason would lose the controller message.
    juce::AudioBuffer<double> noChannels (0, 64);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, 100), 3);
    processor.processBlock (noChannels, midi);

    // The map is read under the same lock that guards MIDI learning, and the lock is held to the
    // end of the test.
    const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
    EXPECT_EQ (processor.midiMap.count (20), 1u);
}

TEST_F (PhaserProcessor, RecoversWithinOneBlockAfterANonFiniteSample)
{
    set ("PhaseColor", 0.9f);
    set ("PhaseNbStageActive", 8.0f);
    // Wet 0 does not hide a broken chain: zero times NaN is still NaN, so a bad value left in the
    // states or the feedback would reach the output of the next block.
    set ("PhaseWetAmount", 0.0f);

    auto poisoned = noise (2, 512, 16);
    poisoned.setSample (0, 100, std::numeric_limits<double>::quiet_NaN());
    poisoned.setSample (1, 200, std::numeric_limits<double>::infinity());
    // The output of this block is not looked at, as the bad samples may pass straight through the
    // dry path.
    processor.processBlock (poisoned, noMidi);

    const auto input = noise (2, 512, 17);
    auto next = input;
    processor.processBlock (next, noMidi);

    // At wet 0 a healthy phaser passes the input exactly.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (next.getSample (c, i), input.getSample (c, i)) << "channel " << c << ", sample " << i;

    // The block still equals the input, so it can be used again. At full wet the chains themselves
    // are heard, and the bound of 10 rejects NaN as well as a filter that has blown up.
    set ("PhaseWetAmount", 1.0f);
    processor.processBlock (next, noMidi);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_LE (std::abs (next.getSample (c, i)), 10.0) << "channel " << c << ", sample " << i;
}

TEST_F (PhaserProcessor, FloatAndDoubleEntryPointsAgreeToFloatPrecision)
{
    SylvaranAudioProcessor floatProcessor;
    prepare (floatProcessor, 48000.0);

    // Equal settings on both, chosen so that feedback, all eight stages and the widest spread take
    // part. An error in one entry point then has the chance to grow through the recursion.
    for (auto* p : { &processor, &floatProcessor })
    {
        setParameter (*p, "PhaseColor", 1.0f);
        setParameter (*p, "PhaseNbStageActive", 8.0f);
        setParameter (*p, "PhaseSpread", 2.0f);
        setParameter (*p, "PhaseLfoFrequency", 2.5f);
    }

    expectFloatEntryMatchesDouble (floatProcessor, processor);
}
