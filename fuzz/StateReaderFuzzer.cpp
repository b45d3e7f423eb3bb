// Feeds arbitrary bytes to the state reader of one long-lived processor of
// every plug-in the build adds (PluginFamily). Besides the sanitizers'
// findings and libFuzzer's time-outs it aborts when
//  - bytes that are not a state change the parameters or the mappings,
//  - any input changes the learn state, which no state holds,
//  - a parameter the loaded state holds nothing for is not at its default
//    (the phaser, for one, resets its sync settings before a restore),
//  - a loaded state does not save as one with a single, last "MIDI_LEARN",
//    or does not load back to the same bytes,
//  - a parameter whose element holds a value that is not a number is not at
//    its default (such a value counts as missing),
//  - after any input, a parameter holds a value that is not finite or lies
//    outside its range, the saved state holds a parameter value that is not
//    a finite number, or a short block comes out not finite.

#include "PluginFamily.h"

#include <cmath>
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

            // As a host prepares it: buses on first.
            processor->enableAllBuses();
            processor->prepareToPlay (48000.0, blockLength);
        }

        static constexpr int blockLength = 32;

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

    /** The element the processor takes a parameter's value from: JUCE reads
        every child of the root outside "MIDI_LEARN" that names it by its
        "id", and the last one wins. */
    const juce::XmlElement* elementOf (const juce::XmlElement& state, const juce::String& paramID)
    {
        const juce::XmlElement* found = nullptr;

        for (const auto* child : state.getChildIterator())
            if (! child->getTagName().equalsIgnoreCase ("MIDI_LEARN") && child->getStringAttribute ("id") == paramID)
                found = child;

        return found;
    }

    /** True if every parameter whose element holds a NaN is at its default. */
    bool parametersThatAreNotNumbersAreAtTheirDefaults (const PluginProcessor& processor, const juce::XmlElement& state)
    {
        for (const auto* parameter : processor.getParameters())
        {
            const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);
            const auto* element = elementOf (state, ranged.paramID);

            if (element != nullptr && element->hasAttribute ("value")
                && std::isnan ((float) juce::var (element->getStringAttribute ("value")))
                && std::abs (ranged.getValue() - ranged.getDefaultValue()) > 1.0e-6f)
                return false;
        }

        return true;
    }

    /** True if every parameter holds a finite value in its range, as the host
        and the audio thread read it. */
    bool parametersAreFiniteAndInRange (PluginProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
        {
            const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);
            const auto normalised = ranged.getValue();
            const auto raw = processor.valueTreeState.getRawParameterValue (ranged.paramID)->load();
            const auto& range = ranged.getNormalisableRange();

            if (! (normalised >= 0.0f && normalised <= 1.0f) || ! (raw >= range.start && raw <= range.end))
                return false;
        }

        return true;
    }

    /** True if the value of every parameter's element in the saved state
        reads as a finite number. (An element that names no parameter is
        kept as it came.) */
    bool savedValuesAreFinite (const PluginProcessor& processor, const juce::MemoryBlock& state)
    {
        const auto xml = PluginProcessor::decodeState (state.getData(), (int) state.getSize());

        if (xml == nullptr)
            return false;

        for (const auto* child : xml->getChildIterator())
            if (! child->getTagName().equalsIgnoreCase ("MIDI_LEARN")
                && processor.valueTreeState.getParameter (child->getStringAttribute ("id")) != nullptr
                && ! std::isfinite ((float) juce::var (child->getStringAttribute ("value"))))
                return false;

        return true;
    }

    /** True if a short block of quiet noise comes out finite. */
    bool processesFinitely (PluginProcessor& processor)
    {
        juce::AudioBuffer<float> block (2, Subject::blockLength);
        juce::Random noise (1);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < Subject::blockLength; ++i)
                block.setSample (c, i, noise.nextFloat() - 0.5f);

        juce::MidiBuffer midi;
        processor.processBlock (block, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < Subject::blockLength; ++i)
                if (! std::isfinite (block.getSample (c, i)))
                    return false;

        return true;
    }

    /** What holds after any input, a state or not. */
    void checkFinite (const Subject& subject, const juce::MemoryBlock& saved)
    {
        if (! parametersAreFiniteAndInRange (*subject.processor))
            fail (subject, "a parameter holds a value that is not finite or lies outside its range");

        if (! savedValuesAreFinite (*subject.processor, saved))
            fail (subject, "the saved state holds a parameter value that is not a finite number");

        if (! processesFinitely (*subject.processor))
            fail (subject, "a block after the input is not finite");
    }

    void feed (Subject& subject, const uint8_t* data, int size)
    {
        auto& processor = *subject.processor;
        processor.setStateInformation (subject.baseline.getData(), (int) subject.baseline.getSize());

        processor.setStateInformation (data, size);
        const auto after = stateOf (processor);

        if (! learningIsUntouched (subject))
            fail (subject, "a state load changed the learn state");

        checkFinite (subject, after);

        const auto xml = PluginProcessor::decodeState (data, size);

        if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("Parameters"))
        {
            if (after != subject.baseline)
                fail (subject, "bytes that are not a state changed the processor");

            return;
        }

        if (! parametersMissingFromTheStateAreAtTheirDefaults (processor, *xml))
            fail (subject, "a parameter the state lacks is not at its default");

        if (! parametersThatAreNotNumbersAreAtTheirDefaults (processor, *xml))
            fail (subject, "a parameter whose value is not a number is not at its default");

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
