/*
 * Drives the processor's MIDI learning with raw controller bytes and with whole audio blocks, and
 * checks the mappings, the parameter changes and the memory allocations that result. Arming names
 * a target parameter, and the next completed controller, plain or a parameter-number sequence,
 * becomes a mapping without moving the parameter. Later values for the same key are divided by the
 * largest value seen so far and handed to the parameter. The fixture reads the learning state
 * under the processor's lock and records what parameter listeners receive.
 */
#include "AllocationCounter.h"
#include "FrameworkTestProcessor.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
    /** Records every normalised value handed to a parameter's listeners. */
    struct ValueRecorder : juce::AudioProcessorParameter::Listener
    {
        std::vector<float> values;

        void parameterValueChanged (int, float newValue) override { values.push_back (newValue); }
        void parameterGestureChanged (int, bool) override {}
    };

    class MidiLearnTest : public testing::Test
    {
    protected:
        bool learning()
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            return processor.midiLearnActive;
        }

        juce::String learnTarget()
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            return processor.midiLearnParamID;
        }

        // Returns a copy, so the lock is released before expectations run and later messages don't
        // alter what a test is looking at.
        std::map<int, MidiMapping> mappings()
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            return processor.midiMap;
        }

        // Channels count from 1 to 16 and go into the low four bits of the status byte: channel 2
        // gives 0xB1.
        void controller (int number, int value, int channel = 1)
        {
            processor.handleMidiLearnMessage ((juce::uint8) (0xB0 + channel - 1), (juce::uint8) number, (juce::uint8) value);
        }

        // Sends the parameter number first (99 high, 98 low), then the value (6 high, 38 low),
        // each split into seven-bit halves. The value completes only with the last message: 8192
        // is sent as 64 and 0, and 16383 as 127 and 127.
        void nrpn (int msb, int lsb, int value)
        {
            controller (99, msb);
            controller (98, lsb);
            controller (6, value / 128);
            controller (38, value % 128);
        }

        // The value sent here doesn't move the parameter but becomes the mapping's first maximum,
        // against which later values are scaled.
        void learn (const juce::String& paramID, int number, int value)
        {
            processor.armMidiLearn (paramID);
            controller (number, value);
        }

        // Only changes made after this call are recorded. Each recorder is allocated on its own,
        // so the returned reference and the pointer held by the parameter stay valid when a
        // further recorder makes the vector grow.
        ValueRecorder& record (const char* paramID)
        {
            auto& recorder = recorders.emplace_back (std::make_unique<ValueRecorder>());
            parameter (paramID).addListener (recorder.get());
            return *recorder;
        }

        juce::RangedAudioParameter& parameter (const char* paramID)
        {
            return *processor.valueTreeState.getParameter (paramID);
        }

        // The recorders are destroyed before the processor, so the parameters must let go of them
        // first. Removing a recorder from a parameter it was never added to does nothing, which
        // spares keeping track of the pairs.
        void TearDown() override
        {
            for (auto* p : processor.getParameters())
                for (auto& recorder : recorders)
                    p->removeListener (recorder.get());
        }

        FrameworkTestProcessor processor;
        std::vector<std::unique_ptr<ValueRecorder>> recorders;
    };

    // The assertion on a missing key leaves only this helper; the calling test records the failure
    // and goes on.
    void expectMapping (const std::map<int, MidiMapping>& map, int key, const char* paramID, int domain, int max)
    {
        const auto found = map.find (key);
        ASSERT_NE (found, map.end()) << "no mapping for key " << key;
        EXPECT_EQ (found->second.paramID, paramID);
        EXPECT_EQ (found->second.domain, domain);
        EXPECT_EQ (found->second.max, max);
    }
}

// The recorder is what proves that learning sets nothing: Mix already stands at 1, and 100 scaled
// by its own maximum of 100 would also give 1, so the final value alone could not tell.
TEST_F (MidiLearnTest, LearningMapsTheControllerEndsLearningAndLeavesTheParameterAlone)
{
    auto& mix = record ("Mix");
    learn ("Mix", 7, 100);

    EXPECT_EQ (mappings().size(), 1u);
    expectMapping (mappings(), 7, "Mix", 128, 100);
    EXPECT_FALSE (learning());
    EXPECT_EQ (learnTarget(), "");
    EXPECT_TRUE (mix.values.empty());
    EXPECT_FLOAT_EQ (parameter ("Mix").getValue(), 1.0f);
}

namespace
{
    // A controller value to send, the normalised value the parameter must receive and the
    // mapping's maximum afterwards.
    struct Move { int value; float normalised; int max; };
    struct RunningMaximumCase { const char* name; int learntAt; std::vector<Move> moves; };

    // The maximum is raised before the division, so a new largest value gives exactly 1 and the
    // same position can later mean less: learnt at 100, the value 50 gives 0.5, but after 127 has
    // been seen it gives 50 / 127, about 0.39. Learnt at 0, a further 0 must give 0 although the
    // maximum is still 0.
    const RunningMaximumCase runningMaximumCases[] = {
        { "LearntAt100", 100, { { 50, 0.5f, 100 }, { 127, 1.0f, 127 }, { 50, 50.0f / 127.0f, 127 } } },
        { "LearntAt0", 0, { { 0, 0.0f, 0 }, { 30, 1.0f, 30 }, { 15, 0.5f, 30 }, { 0, 0.0f, 30 } } },
        { "LearntAt64", 64, { { 64, 1.0f, 64 }, { 32, 0.5f, 64 }, { 100, 1.0f, 100 } } },
    };

    class RunningMaximumTest : public MidiLearnTest,
                               public testing::WithParamInterface<RunningMaximumCase> {};
}

TEST_P (RunningMaximumTest, ScalesEachValueByTheLargestValueSeenSoFar)
{
    auto& mix = record ("Mix");
    learn ("Mix", 7, GetParam().learntAt);

    for (const auto& move : GetParam().moves)
    {
        SCOPED_TRACE (testing::Message() << "value " << move.value);
        mix.values.clear();
        controller (7, move.value);

        // Exactly one notification is due even when the parameter doesn't change: in LearntAt64
        // the first move sets Mix to the 1 it already has.
        ASSERT_EQ (mix.values.size(), 1u);
        EXPECT_FLOAT_EQ (mix.values.front(), move.normalised);
        expectMapping (mappings(), 7, "Mix", 128, move.max);
    }
}

// The case names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (Values, RunningMaximumTest, testing::ValuesIn (runningMaximumCases),
                          [] (const auto& test) { return std::string (test.param.name); });

// The key is the parameter number put together from its halves, 1 * 128 + 5 = 133. Learnt at 8192,
// the value 4096 gives 0.5, and 16383 then raises the maximum and gives 1.
TEST_F (MidiLearnTest, NrpnIsLearntWithItsFourteenBitDomainAndDriven)
{
    auto& depth = record ("Depth");
    processor.armMidiLearn ("Depth");
    nrpn (1, 5, 8192);
    expectMapping (mappings(), 133, "Depth", 16384, 8192);
    EXPECT_TRUE (depth.values.empty());

    nrpn (1, 5, 4096);
    ASSERT_EQ (depth.values.size(), 1u);
    EXPECT_FLOAT_EQ (depth.values.back(), 0.5f);

    nrpn (1, 5, 16383);
    EXPECT_FLOAT_EQ (depth.values.back(), 1.0f);
    expectMapping (mappings(), 133, "Depth", 16384, 16383);
}

// Registered parameter 0, 7 has the key 0 * 128 + 7 = 7, the same as plain controller 7. Its
// value, 1 * 128 + 2 = 130, lies above the seven-bit range and still becomes the maximum, while
// the domain stays at the 128 it was learnt with.
TEST_F (MidiLearnTest, RpnDrivesTheMappingLearntFromThePlainControllerOfTheSameKey)
{
    auto& mix = record ("Mix");
    learn ("Mix", 7, 127);

    controller (101, 0);
    controller (100, 7);
    controller (6, 1);
    controller (38, 2);

    ASSERT_EQ (mix.values.size(), 1u);
    EXPECT_FLOAT_EQ (mix.values.back(), 1.0f);
    expectMapping (mappings(), 7, "Mix", 128, 130);
}

// The channel is not part of the key: 25 on channel 2 is scaled by the 100 learnt on channel 1.
TEST_F (MidiLearnTest, AnotherChannelDrivesTheMappingLearntOnChannelOne)
{
    auto& mix = record ("Mix");
    learn ("Mix", 7, 100);

    controller (7, 25, 2);

    ASSERT_EQ (mix.values.size(), 1u);
    EXPECT_FLOAT_EQ (mix.values.back(), 0.25f);
}

// The first learning leaves key 7 with a maximum of 130. Learning it again must replace the whole
// entry and not just the parameter: with the new maximum of 64 the value 32 gives 0.5, where the
// old one would give about 0.25.
TEST_F (MidiLearnTest, LearningAMappedControllerMovesItToTheNewParameter)
{
    auto& mix = record ("Mix");
    auto& depth = record ("Depth");
    processor.armMidiLearn ("Mix");
    controller (101, 0);
    controller (100, 7);
    controller (6, 1);
    controller (38, 2);
    learn ("Depth", 7, 64);

    EXPECT_EQ (mappings().size(), 1u);
    expectMapping (mappings(), 7, "Depth", 128, 64);

    controller (7, 32);
    EXPECT_TRUE (mix.values.empty());
    ASSERT_EQ (depth.values.size(), 1u);
    EXPECT_FLOAT_EQ (depth.values.back(), 0.5f);
}

// Each mapping keeps its own maximum although both drive one parameter: 20 / 100 gives 0.2 and 25
// / 50 gives 0.5.
TEST_F (MidiLearnTest, ASecondControllerForTheSameParameterAddsAMapping)
{
    auto& depth = record ("Depth");
    learn ("Depth", 7, 100);
    learn ("Depth", 8, 50);

    EXPECT_EQ (mappings().size(), 2u);
    expectMapping (mappings(), 7, "Depth", 128, 100);
    expectMapping (mappings(), 8, "Depth", 128, 50);

    controller (7, 20);
    controller (8, 25);
    ASSERT_EQ (depth.values.size(), 2u);
    EXPECT_FLOAT_EQ (depth.values[0], 0.2f);
    EXPECT_FLOAT_EQ (depth.values[1], 0.5f);
}

TEST_F (MidiLearnTest, ArmingAgainReplacesTheTarget)
{
    processor.armMidiLearn ("Depth");
    processor.armMidiLearn ("Spread");
    controller (20, 10);

    EXPECT_EQ (mappings().size(), 1u);
    expectMapping (mappings(), 20, "Spread", 128, 10);
}

TEST_F (MidiLearnTest, MappingWithoutAParameterKeepsItsMaximumButSetsNothing)
{
    learn ("", 9, 10);

    // Added to every parameter after learning, so it sees only what the driven value causes. It is
    // a local object and has to be removed again before the test ends.
    ValueRecorder anyParameter;
    for (auto* p : processor.getParameters())
        p->addListener (&anyParameter);

    controller (9, 20);

    for (auto* p : processor.getParameters())
        p->removeListener (&anyParameter);

    expectMapping (mappings(), 9, "", 128, 20);
    EXPECT_TRUE (anyParameter.values.empty());
}

// Learning must stay armed through all of these. The last sequence selects a parameter and sends
// the high half of a value, but a second high half arrives where controller 38 is due, so no value
// is completed.
TEST_F (MidiLearnTest, MessagesThatCompleteNoControllerNeitherLearnNorEndLearning)
{
    processor.armMidiLearn ("Depth");
    processor.handleMidiLearnMessage (0x90, 7, 100);   // note-on
    processor.handleMidiLearnMessage (0xE0, 0, 64);    // pitch wheel
    processor.handleMidiLearnMessage (0xD0, 7, 0);     // channel pressure
    controller (6, 64);                                // data entry alone
    controller (101, 0);
    controller (100, 7);
    controller (6, 1);
    controller (6, 2);                                 // out of order: dropped

    EXPECT_TRUE (learning());
    EXPECT_EQ (learnTarget(), "Depth");
    EXPECT_TRUE (mappings().empty());
}

TEST_F (MidiLearnTest, UnmappedControllersChangeNothing)
{
    learn ("Depth", 7, 100);
    auto& depth = record ("Depth");

    controller (8, 100);
    // Has the key 0 * 128 + 8 = 8, like the plain controller before it; only key 7 is mapped.
    nrpn (0, 8, 100);

    EXPECT_TRUE (depth.values.empty());
    EXPECT_EQ (mappings().size(), 1u);
}

// The mappings of Depth lie on either side of the one for Mix in key order, so erasing has to go
// on past an entry it keeps. Learning armed for another parameter must outlast the erasing.
TEST_F (MidiLearnTest, ErasingRemovesEveryMappingOfThatParameterOnly)
{
    learn ("Depth", 3, 10);
    learn ("Mix", 7, 10);
    learn ("Depth", 20, 10);
    processor.armMidiLearn ("Spread");

    processor.eraseMidiMappings ("depth");   // IDs compare case-sensitively
    EXPECT_EQ (mappings().size(), 3u);

    processor.eraseMidiMappings ("Depth");

    EXPECT_EQ (mappings().size(), 1u);
    expectMapping (mappings(), 7, "Mix", 128, 10);
    EXPECT_TRUE (learning());
    EXPECT_EQ (learnTarget(), "Spread");
}

// Depth has no mapping yet, so erasing finds nothing to remove, and the controller that follows
// the cancelling must not be learnt.
TEST_F (MidiLearnTest, CancelledLearningLearnsNothing)
{
    learn ("Mix", 7, 10);
    processor.armMidiLearn ("Depth");
    processor.eraseMidiMappings ("Depth");
    processor.cancelMidiLearn ("Depth");

    controller (8, 64);

    EXPECT_FALSE (learning());
    EXPECT_EQ (learnTarget(), "");
    EXPECT_EQ (mappings().size(), 1u);
    expectMapping (mappings(), 7, "Mix", 128, 10);
}

namespace
{
    enum class Precision { single, twice };

    class MidiLearnBlockTest : public MidiLearnTest,
                               public testing::WithParamInterface<Precision>
    {
    protected:
        // An AudioBuffer's samples are not set when it is constructed, so both are cleared here.
        // The buses are enabled before prepareToPlay because JUCE expects layout changes while a
        // processor is not prepared.
        void SetUp() override
        {
            floatBuffer.clear();
            doubleBuffer.clear();
            processor.enableAllBuses();
            processor.prepareToPlay (48000.0, blockSize);
        }

        void processBlock (juce::MidiBuffer& midi)
        {
            if (GetParam() == Precision::single)
                processor.processBlock (floatBuffer, midi);
            else
                processor.processBlock (doubleBuffer, midi);
        }

        // Puts the messages at samples 10, 20, 30 and so on, in the order given. With blocks of
        // 512 samples there is room for 51.
        static juce::MidiBuffer blockWith (std::initializer_list<juce::MidiMessage> messages)
        {
            juce::MidiBuffer midi;
            int position = 0;

            for (const auto& message : messages)
                midi.addEvent (message, position += 10);

            return midi;
        }

        static constexpr int blockSize = 512;
        juce::AudioBuffer<float> floatBuffer { 2, blockSize };
        juce::AudioBuffer<double> doubleBuffer { 2, blockSize };
    };
}

TEST_P (MidiLearnBlockTest, ControllerInABlockIsLearntAndThenDrivesTheParameterAfterItsBlock)
{
    processor.armMidiLearn ("Mix");
    auto learnBlock = blockWith ({ juce::MidiMessage::noteOn (1, 60, 0.5f),
                                   juce::MidiMessage::controllerEvent (1, 7, 100) });
    processBlock (learnBlock);

    EXPECT_FALSE (learning());
    expectMapping (mappings(), 7, "Mix", 128, 100);
    EXPECT_FLOAT_EQ (processor.raw.mix->load(), 1.0f);

    // Sent on channel 3 and scaled by the learnt maximum: 50 / 100 gives 0.5.
    auto driveBlock = blockWith ({ juce::MidiMessage::controllerEvent (3, 7, 50) });
    processBlock (driveBlock);

    // The block that carried the controller ran on the value it started with.
    EXPECT_DOUBLE_EQ (processor.snapshot.mix.current, 1.0);
    EXPECT_FLOAT_EQ (parameter ("Mix").getValue(), 0.5f);
    EXPECT_FLOAT_EQ (processor.raw.mix->load(), 0.5f);

    // Without any events, this block shows that the new value is picked up simply because another
    // block starts.
    juce::MidiBuffer nextBlock;
    processBlock (nextBlock);
    EXPECT_DOUBLE_EQ (processor.snapshot.mix.current, 0.5);
}

// The parameter number arrives in one block and its value in the next, so a half-finished sequence
// must be kept between calls. The value is 64 * 128 + 0 = 8192.
TEST_P (MidiLearnBlockTest, SequenceSpreadOverTwoBlocksCompletes)
{
    processor.armMidiLearn ("Depth");
    auto first = blockWith ({ juce::MidiMessage::controllerEvent (1, 99, 1),
                              juce::MidiMessage::controllerEvent (1, 98, 5) });
    auto second = blockWith ({ juce::MidiMessage::controllerEvent (1, 6, 64),
                               juce::MidiMessage::controllerEvent (1, 38, 0) });
    processBlock (first);
    EXPECT_TRUE (learning());

    processBlock (second);
    expectMapping (mappings(), 133, "Depth", 16384, 8192);
}

// All mappings are added before counting starts, since adding one allocates. They are learnt at
// the top of their ranges, so no value in the block raises a maximum.
TEST_P (MidiLearnBlockTest, AppliedMappedControllersAllocateNothing)
{
    const char* targets[] = { "Depth", "Mix", "Division", "Spread" };

    for (int key = 0; key < 4; ++key)
        learn (targets[key], 10 + key, 127);

    processor.armMidiLearn ("Rate");
    nrpn (2, 3, 16383);

    juce::MidiBuffer midi;
    for (int i = 0; i < 60; ++i)
        midi.addEvent (juce::MidiMessage::controllerEvent (1 + i % 16, 10 + i % 4, (i * 7) % 128), i * 8);

    // All four share sample 500; a MidiBuffer keeps events of equal time in the order they were
    // added, which the sequence needs. They form key 2 * 128 + 3 = 259 and value 50 * 128 + 50 =
    // 6450.
    for (const auto number : { 99, 98, 6, 38 })
        midi.addEvent (juce::MidiMessage::controllerEvent (1, number, number == 99 ? 2 : number == 98 ? 3 : 50), 500);

    processBlock (midi);   // the first block may settle what JUCE sets up lazily

    const AllocationCounter allocations;
    processBlock (midi);
    EXPECT_EQ (allocations.allocations(), 0u);
}

INSTANTIATE_TEST_SUITE_P (EntryPoints, MidiLearnBlockTest, testing::Values (Precision::single, Precision::twice),
                          [] (const auto& test) { return test.param == Precision::single ? "Float" : "Double"; });

TEST_F (MidiLearnTest, LearningAllocatesOnlyWhenItAddsAMapping)
{
    // Made ahead of the counted scopes, as arming is, so that building the string isn't counted as
    // part of learning.
    const juce::String target ("Depth");

    processor.armMidiLearn (target);
    {
        const AllocationCounter allocations;
        controller (7, 100);
        EXPECT_GE (allocations.allocations(), 1u);
    }

    // Key 7 exists by now, so learning it again must overwrite the entry in place. The maximum
    // starts afresh at 90 instead of staying at 100, and the value 45 then drives the parameter,
    // also without allocating.
    processor.armMidiLearn (target);
    {
        const AllocationCounter allocations;
        controller (7, 90);
        controller (7, 45);
        EXPECT_EQ (allocations.allocations(), 0u);
    }

    expectMapping (mappings(), 7, "Depth", 128, 90);
}
