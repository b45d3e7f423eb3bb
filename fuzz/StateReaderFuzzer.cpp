// Feeds arbitrary bytes to the state reader of one long-lived Sylvaran
// processor. Besides the sanitizers' findings it aborts when
//  - bytes that are not a state change the parameters or the mappings,
//  - any input changes the learn state, which no state holds,
//  - a loaded state does not save as one with a single, last "MIDI_LEARN",
//    or does not load back to the same bytes.

#include "SylvaranAudioProcessor.h"

#include <cstdio>
#include <cstdlib>

using namespace sylvaran;

namespace
{
    struct Fixture
    {
        juce::ScopedJuceInitialiser_GUI juce;
        SylvaranAudioProcessor processor;
        juce::MemoryBlock baseline;

        Fixture()
        {
            // Every input starts from the same state, away from the defaults and
            // with two mappings, so that a finding replays on its own.
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (parameter->getDefaultValue() > 0.5f ? 0.2f : 0.8f);

            {
                const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
                processor.midiMap[7] = { "PhaseWetAmount", 128, 127 };
                processor.midiMap[133] = { "PhaseColor", 16384, 8192 };
            }
            processor.armMidiLearn (learnTarget);

            processor.getStateInformation (baseline);
        }

        static constexpr const char* learnTarget = "PhaseStereo";
    };

    Fixture& fixture()
    {
        // Never destroyed: libFuzzer may leave through exit() at any point.
        static auto* instance = new Fixture();
        return *instance;
    }

    juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    [[noreturn]] void fail (const char* what)
    {
        std::fprintf (stderr, "StateReaderFuzzer: %s\n", what);
        std::abort();
    }

    bool isState (const void* data, int size)
    {
        const auto xml = PluginProcessor::decodeState (data, size);
        return xml != nullptr && xml->getTagName().equalsIgnoreCase ("Parameters");
    }

    bool endsWithOneMidiLearn (const juce::MemoryBlock& state)
    {
        const auto xml = PluginProcessor::decodeState (state.getData(), (int) state.getSize());

        if (xml == nullptr || xml->getNumChildElements() == 0)
            return false;

        int midiLearnElements = 0;
        for (const auto* child : xml->getChildIterator())
            midiLearnElements += child->getTagName().equalsIgnoreCase ("MIDI_LEARN") ? 1 : 0;

        return midiLearnElements == 1
            && xml->getChildElement (xml->getNumChildElements() - 1)->getTagName() == "MIDI_LEARN";
    }

    bool learningIsUntouched (PluginProcessor& processor)
    {
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        return processor.midiLearnActive && processor.midiLearnParamID == Fixture::learnTarget;
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return -1;

    auto& f = fixture();
    f.processor.setStateInformation (f.baseline.getData(), (int) f.baseline.getSize());

    f.processor.setStateInformation (data, (int) size);
    const auto after = stateOf (f.processor);

    if (! learningIsUntouched (f.processor))
        fail ("a state load changed the learn state");

    if (! isState (data, (int) size))
    {
        if (after != f.baseline)
            fail ("bytes that are not a state changed the processor");

        return 0;
    }

    if (! endsWithOneMidiLearn (after))
        fail ("the saved state does not end in exactly one MIDI_LEARN");

    f.processor.setStateInformation (after.getData(), (int) after.getSize());

    if (stateOf (f.processor) != after)
        fail ("a saved state does not load back to the same bytes");

    return 0;
}
