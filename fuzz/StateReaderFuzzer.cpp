// Feeds arbitrary bytes to the state reader of one long-lived processor of
// every plug-in the build adds (PluginFamily). Besides the sanitizers'
// findings and libFuzzer's time-outs it aborts when
//  - bytes that are not a state change the parameters or the mappings,
//  - any input changes the learn state, which no state holds,
//  - a parameter the loaded state holds nothing for is not at its default
//    (the phaser, for one, resets its sync settings before a restore),
//  - a loaded state does not save as one with a single, last "MIDI_LEARN",
//    or does not load back to the same bytes.

#include "PluginFamily.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
    juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    /** One processor and the state every input starts from: away from the
        defaults, with two mappings and learning armed, so that a finding
        replays on its own. */
    struct Subject
    {
        Subject (const char* processorName, std::unique_ptr<PluginProcessor> newProcessor)
            : name (processorName), processor (std::move (newProcessor))
        {
            juce::StringArray ids;

            for (auto* parameter : processor->getParameters())
            {
                parameter->setValueNotifyingHost (parameter->getDefaultValue() > 0.5f ? 0.2f : 0.8f);
                ids.add (dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID);
            }

            {
                const juce::SpinLock::ScopedLockType lock (processor->midiLearnLock);
                processor->midiMap[7] = { ids[ids.size() - 1], 128, 127 };
                processor->midiMap[133] = { ids[0], 16384, 8192 };
            }

            learnTarget = ids[ids.size() / 2];
            processor->armMidiLearn (learnTarget);
            baseline = stateOf (*processor);
        }

        const char* name;
        std::unique_ptr<PluginProcessor> processor;
        juce::String learnTarget;
        juce::MemoryBlock baseline;
    };

    struct Fixture
    {
        Fixture()
        {
            for (const auto& member : PluginFamily::members())
                subjects.emplace_back (member.product, member.create());
        }

        juce::ScopedJuceInitialiser_GUI juce;
        std::vector<Subject> subjects;
    };

    Fixture& fixture()
    {
        // Never destroyed: libFuzzer may leave through exit() at any point.
        static auto* instance = new Fixture();
        return *instance;
    }

    [[noreturn]] void fail (const Subject& subject, const char* what)
    {
        std::fprintf (stderr, "StateReaderFuzzer: %s: %s\n", subject.name, what);
        std::abort();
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

    bool learningIsUntouched (const Subject& subject)
    {
        const juce::SpinLock::ScopedLockType lock (subject.processor->midiLearnLock);
        return subject.processor->midiLearnActive && subject.processor->midiLearnParamID == subject.learnTarget;
    }

    /** True if every parameter the state holds no element for is at its
        default. An element is found as the processor finds it, by its "id"
        among the root's children. */
    bool parametersMissingFromTheStateAreAtTheirDefaults (const PluginProcessor& processor, const juce::XmlElement& state)
    {
        const auto tree = juce::ValueTree::fromXml (state);

        for (const auto* parameter : processor.getParameters())
        {
            const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);

            if (! tree.getChildWithProperty ("id", ranged.paramID).isValid()
                && std::abs (ranged.getValue() - ranged.getDefaultValue()) > 1.0e-6f)
                return false;
        }

        return true;
    }

    void feed (Subject& subject, const uint8_t* data, int size)
    {
        auto& processor = *subject.processor;
        processor.setStateInformation (subject.baseline.getData(), (int) subject.baseline.getSize());

        processor.setStateInformation (data, size);
        const auto after = stateOf (processor);

        if (! learningIsUntouched (subject))
            fail (subject, "a state load changed the learn state");

        const auto xml = PluginProcessor::decodeState (data, size);

        if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("Parameters"))
        {
            if (after != subject.baseline)
                fail (subject, "bytes that are not a state changed the processor");

            return;
        }

        if (! parametersMissingFromTheStateAreAtTheirDefaults (processor, *xml))
            fail (subject, "a parameter the state lacks is not at its default");

        if (! endsWithOneMidiLearn (after))
            fail (subject, "the saved state does not end in exactly one MIDI_LEARN");

        processor.setStateInformation (after.getData(), (int) after.getSize());

        if (stateOf (processor) != after)
            fail (subject, "a saved state does not load back to the same bytes");
    }
}

// libFuzzer's entry points, which no header of its declares.
extern "C" int LLVMFuzzerInitialize (int*, char***);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return -1;

    for (auto& subject : fixture().subjects)
        feed (subject, data, (int) size);

    return 0;
}
