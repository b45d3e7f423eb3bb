#include "family/FamilyTest.h"

#include <atomic>
#include <thread>

namespace
{
    /** The parameters the other threads learn and erase: the plug-in's first
        five, or all of them if it has fewer. */
    juce::StringArray learnTargets (const PluginProcessor& processor)
    {
        juce::StringArray targets;

        for (auto* parameter : processor.getParameters())
            if (targets.size() < 5)
                targets.add (parameterID (*parameter));

        return targets;
    }

    /** Blocks full of controllers: plain CCs 1 to 16 on every channel, and an
        NRPN and an RPN sequence, so that the audio thread both learns and
        drives whatever the other threads leave mapped. */
    std::vector<juce::MidiBuffer> controllerBlocks()
    {
        std::vector<juce::MidiBuffer> blocks (8);

        for (size_t b = 0; b < blocks.size(); ++b)
        {
            auto& midi = blocks[b];

            for (int i = 0; i < 56; ++i)
                midi.addEvent (juce::MidiMessage::controllerEvent (1 + i % 16, 1 + (i + (int) b) % 16, (i * 11 + (int) b * 5) % 128), i * 9);

            const int nrpn[] = { 99, 1, 98, (int) b, 6, 64, 38, (int) b * 3 };
            const int rpn[] = { 101, 0, 100, 7, 6, (int) b, 38, 0 };

            for (int i = 0; i < 8; i += 2)
            {
                midi.addEvent (juce::MidiMessage::controllerEvent (1, nrpn[i], nrpn[i + 1]), 505);
                midi.addEvent (juce::MidiMessage::controllerEvent (2, rpn[i], rpn[i + 1]), 508);
            }
        }

        return blocks;
    }

    juce::MemoryBlock stateWithMappings (PluginProcessor& processor, const juce::StringArray& targets, int firstKey)
    {
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap.clear();
            for (int i = 0; i < targets.size(); ++i)
                processor.midiMap[firstKey + i] = { targets[i], 128, 100 };
        }

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }
}

struct MidiLearnStress : testing::TestWithParam<PluginFamily::Member> {};

TEST_P (MidiLearnStress, AudioThreadLearnsAndDrivesWhileOtherThreadsArmEraseSaveAndRestore)
{
    const auto owned = GetParam().create();
    auto& processor = *owned;
    processor.enableAllBuses();
    processor.prepareToPlay (48000.0, 512);

    const auto targets = learnTargets (processor);
    const auto numTargets = targets.size();
    const juce::MemoryBlock states[] = { stateWithMappings (processor, targets, 1),
                                         stateWithMappings (processor, targets, 9) };
    const auto blocks = controllerBlocks();

    // At least numBlocks blocks, and on until every other thread has had its
    // turns while blocks were running; never more than maxBlocks.
    constexpr int numBlocks = 3000, maxBlocks = 100000, minimumTurns = 100;
    std::atomic<bool> audioDone { false };
    std::atomic<int> armings { 0 }, learntWhileArmed { 0 }, restores { 0 }, erasures { 0 };
    const auto othersHadTheirTurns = [&]
    {
        return armings >= minimumTurns && restores >= minimumTurns && erasures >= minimumTurns;
    };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 512);
        auto midi = blocks.front();

        for (int block = 0; block < maxBlocks && (block < numBlocks || ! othersHadTheirTurns()); ++block)
        {
            buffer.clear();
            midi = blocks[(size_t) block % blocks.size()];   // a copy the host would hand over
            processor.processBlock (buffer, midi);
        }

        audioDone = true;
    });

    std::thread learner ([&]
    {
        for (int i = 0; ! audioDone && i < 200000; ++i)
        {
            const auto& target = targets[i % numTargets];
            processor.armMidiLearn (target);

            ++armings;
            std::this_thread::yield();

            // What the erase menu does: cancel if this control is still the target.
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);

            if (processor.midiLearnActive && processor.midiLearnParamID == target)
            {
                if (i % 3 == 0)
                {
                    processor.midiLearnActive = false;
                    processor.midiLearnParamID = {};
                }
            }
            else
            {
                ++learntWhileArmed;
            }
        }
    });

    std::thread eraser ([&]
    {
        for (int i = 0; ! audioDone && i < 200000; ++i)
        {
            processor.eraseMidiMappings (targets[i % numTargets]);
            ++erasures;
            std::this_thread::yield();
        }
    });

    std::thread stateCalls ([&]
    {
        for (int i = 0; ! audioDone && i < 20000; ++i)
        {
            juce::MemoryBlock saved;
            processor.getStateInformation (saved);

            const auto& state = i % 3 == 2 ? saved : states[i % 2];
            processor.setStateInformation (state.getData(), (int) state.getSize());
            ++restores;
        }
    });

    // This thread is the message thread: JUCE's parameter-tree timer runs here.
    while (! audioDone)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    audio.join();
    learner.join();
    eraser.join();
    stateCalls.join();

    EXPECT_TRUE (othersHadTheirTurns());
    EXPECT_GT (learntWhileArmed.load(), 0);

    // Whatever the interleaving, the processor is left consistent.
    {
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);

        for (const auto& [key, mapping] : processor.midiMap)
        {
            EXPECT_NE (processor.valueTreeState.getParameter (mapping.paramID), nullptr) << key;
            EXPECT_TRUE (mapping.domain == 128 || mapping.domain == 16384) << key;
        }
    }

    for (auto* parameter : processor.getParameters())
    {
        EXPECT_GE (parameter->getValue(), 0.0f);
        EXPECT_LE (parameter->getValue(), 1.0f);
    }

    juce::MemoryBlock first, second;
    processor.getStateInformation (first);
    processor.setStateInformation (first.getData(), (int) first.getSize());
    processor.getStateInformation (second);
    EXPECT_EQ (first, second);
}

VELMORA_FOR_EVERY_PLUGIN (MidiLearnStress);
