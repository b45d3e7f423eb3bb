#include "AllocationCounter.h"
#include "BlockingCallCounter.h"
#include "FamilyTest.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace
{
    std::atomic<float*> escapedBlock { nullptr };

    /** Where every parameter of a plug-in is set before the blocks run: the
        corners of the parameter space hold each effect's most expensive
        settings (most stages, longest delays, full depth and feedback). */
    enum class Setting { defaults, allLowest, allHighest, allMiddle };

    struct PreparedPlugin : testing::TestWithParam<PluginFamily::Member>
    {
        std::unique_ptr<PluginProcessor> processor = GetParam().create();
        juce::MidiBuffer midi;

        void SetUp() override
        {
            juce::AudioProcessor::BusesLayout stereo;
            stereo.inputBuses.add (juce::AudioChannelSet::stereo());
            stereo.outputBuses.add (juce::AudioChannelSet::stereo());
            ASSERT_TRUE (processor->setBusesLayout (stereo));
            processor->setRateAndBufferSizeDetails (48000.0, 512);
            processor->prepareToPlay (48000.0, 512);

            // A learnt controller that the blocks below move, and controllers
            // that go through the parser without a mapping.
            {
                const juce::SpinLock::ScopedLockType lock (processor->midiLearnLock);
                processor->midiMap[21] = { parameterID (*processor->getParameters()[0]), 128, 127 };
            }

            for (int i = 0; i < 16; ++i)
                midi.addEvent (juce::MidiMessage::controllerEvent (1, i % 2 == 0 ? 21 : 22, 8 * i), i);

            midi.addEvent (juce::MidiMessage::createSysExMessage ("\x01\x02\x03\x04", 4), 5);
        }

        void apply (Setting setting)
        {
            for (auto* parameter : processor->getParameters())
            {
                const auto value = setting == Setting::allLowest  ? 0.0f
                                 : setting == Setting::allHighest ? 1.0f
                                 : setting == Setting::allMiddle  ? 0.5f
                                                                  : parameter->getDefaultValue();
                parameter->setValueNotifyingHost (value);
            }
        }

        /** A float, a double and a mono block of every size up to the prepared
            one at every setting, each three counted by one Counter that check
            then looks at. */
        template <typename Counter, typename Check>
        void forEveryBlock (Check&& check)
        {
            for (const auto setting : { Setting::defaults, Setting::allLowest, Setting::allHighest, Setting::allMiddle })
            {
                apply (setting);

                for (const auto size : { 512, 1, 7, 64, 256, 511, 0 })
                {
                    juce::AudioBuffer<float> floats (2, size);
                    juce::AudioBuffer<double> doubles (2, size);
                    juce::AudioBuffer<float> mono (1, size);
                    fill (floats);
                    fill (doubles);
                    fill (mono);

                    const auto blocks = std::to_string (size) + "-sample blocks, setting " + std::to_string ((int) setting);
                    const Counter counter;
                    processor->processBlock (floats, midi);
                    processor->processBlock (doubles, midi);
                    processor->processBlock (mono, midi);
                    check (counter, blocks);
                }
            }
        }

        template <typename Sample>
        static void fill (juce::AudioBuffer<Sample>& buffer)
        {
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (c, i, (Sample) (0.5 * std::sin (0.01 * i + c)));
        }
    };
}

TEST (AllocationCounter, SeesTheAllocationsOfThisThreadOnly)
{
    const AllocationCounter counter;
    auto owned = std::make_unique<double> (1.0);
    EXPECT_EQ (counter.allocations(), 1u);

    juce::HeapBlock<float> block (100); // std::malloc, as JUCE's audio buffers use it
    escapedBlock = block.get();         // keeps the compiler from leaving the allocation out
    EXPECT_EQ (counter.allocations(), AllocationCounter::countsMalloc() ? 2u : 1u);

    // Another thread counting while this one allocates sees nothing.
    std::atomic<int> step { 0 };
    std::size_t seenByOtherThread = 99;
    std::thread other ([&]
    {
        const AllocationCounter otherCounter;
        step = 1;

        while (step != 2)
            std::this_thread::yield();

        seenByOtherThread = otherCounter.allocations();
    });

    while (step != 1)
        std::this_thread::yield();

    auto elsewhere = std::make_unique<double> (2.0);
    step = 2;
    other.join();
    EXPECT_EQ (seenByOtherThread, 0u);
}

TEST (BlockingCallCounter, SeesTheLocksAndFileCallsOfThisThreadOnly)
{
    const BlockingCallCounter counter;
    std::mutex mutex;
    mutex.lock();
    mutex.unlock();
    const juce::CriticalSection section;
    section.enter();
    section.exit();
    EXPECT_EQ (counter.locks(), 2u);
    EXPECT_EQ (counter.inputOutputCalls(), 0u);

    const juce::SpinLock spinLock;
    {
        const juce::SpinLock::ScopedLockType held (spinLock);
    }
    EXPECT_EQ (counter.locks(), 2u);

    const juce::TemporaryFile file;
    EXPECT_TRUE (file.getFile().replaceWithText ("x"));
    EXPECT_EQ (file.getFile().loadFileAsString(), "x");
    EXPECT_GE (counter.inputOutputCalls(), 4u); // opened and written, opened and read

    // Another thread counting while this one locks sees nothing.
    std::atomic<int> step { 0 };
    std::size_t seenByOtherThread = 99;
    std::thread other ([&]
    {
        const BlockingCallCounter otherCounter;
        step = 1;

        while (step != 2)
            std::this_thread::yield();

        seenByOtherThread = otherCounter.locks() + otherCounter.inputOutputCalls();
    });

    while (step != 1)
        std::this_thread::yield();

    mutex.lock();
    mutex.unlock();
    step = 2;
    other.join();
    EXPECT_EQ (seenByOtherThread, 0u);
}

TEST_P (PreparedPlugin, BlocksUpToThePreparedSizeAllocateNothingAtAnySetting)
{
    forEveryBlock<AllocationCounter> ([] (const AllocationCounter& counter, const std::string& blocks)
    { EXPECT_EQ (counter.allocations(), 0u) << blocks; });
}

TEST_P (PreparedPlugin, BlocksTakeNoLockAndDoNoInputOrOutputAtAnySetting)
{
    {
        // The controllers still go through the parser, to no mapping.
        const juce::SpinLock::ScopedLockType lock (processor->midiLearnLock);
        processor->midiMap.clear();
    }

    forEveryBlock<BlockingCallCounter> ([] (const BlockingCallCounter& counter, const std::string& blocks)
    {
        EXPECT_EQ (counter.locks(), 0u) << blocks;
        EXPECT_EQ (counter.inputOutputCalls(), 0u) << blocks;
    });
}

TEST_P (PreparedPlugin, ALearntControllerLocksOnlyInJucesNotificationOfItsParameter)
{
    // Setting a parameter takes its listeners' lock and, when the value
    // changes, the value tree adapter's: JUCE's, and the host is notified
    // through them. Nothing else on the way may lock.
    const auto learntMessages = 3 * (std::size_t) std::count_if (midi.begin(), midi.end(), [] (const auto& event)
    {
        const auto message = event.getMessage();
        return message.isController() && message.getControllerNumber() == 21;
    });

    forEveryBlock<BlockingCallCounter> ([learntMessages] (const BlockingCallCounter& counter, const std::string& blocks)
    {
        EXPECT_GE (counter.locks(), learntMessages) << blocks;
        EXPECT_LE (counter.locks(), 2 * learntMessages) << blocks;
        EXPECT_EQ (counter.inputOutputCalls(), 0u) << blocks;
    });
}

TEST_P (PreparedPlugin, ALongBlockGrowsTheWorkBufferOnceAndNeverAgain)
{
    apply (Setting::allHighest);
    juce::AudioBuffer<float> longBlock (2, 10000);
    fill (longBlock);

    {
        const AllocationCounter counter;
        processor->processBlock (longBlock, midi);
        EXPECT_LE (counter.allocations(), 1u);
    }

    EXPECT_EQ (processor->workBuffer.getNumSamples(), 10000);

    juce::AudioBuffer<float> shorter (2, 4096);
    juce::AudioBuffer<double> longDoubles (2, 10000);
    fill (shorter);
    fill (longDoubles);

    const AllocationCounter counter;
    processor->processBlock (longBlock, midi);
    processor->processBlock (shorter, midi);
    processor->processBlock (longDoubles, midi);
    EXPECT_EQ (counter.allocations(), 0u);
}

VELMORA_FOR_EVERY_PLUGIN (PreparedPlugin);
