#include "PluginProcessor.h"
#include "EmbeddedImages.h"

#include "StateXmlReader.h"

#include <cmath>
#include <optional>

namespace
{
    const juce::Identifier stateType { "Parameters" };
    const juce::String midiLearnTag { "MIDI_LEARN" };
    const juce::String mappingTag { "MAPPING" };
    const juce::Identifier paramTag { "PARAM" };
    const juce::Identifier paramIdProperty { "id" };
    const juce::Identifier paramValueProperty { "value" };
    constexpr int minimumWorkBufferSize = 8192;

    template <typename Sample>
    void clearOutputsBeyondInputs (const juce::AudioProcessor& processor, juce::AudioBuffer<Sample>& buffer)
    {
        const auto numSamples = buffer.getNumSamples();

        for (auto channel = processor.getTotalNumInputChannels();
             channel < processor.getTotalNumOutputChannels() && channel < buffer.getNumChannels();
             ++channel)
            buffer.clear (channel, 0, numSamples);
    }

    /** Detaches the element's children, in order. Taking the first child is
        immediate, where removing a child further down walks the list. */
    std::vector<std::unique_ptr<juce::XmlElement>> takeChildren (juce::XmlElement& element)
    {
        std::vector<std::unique_ptr<juce::XmlElement>> children;

        while (auto* child = element.getFirstChildElement())
        {
            element.removeChildElement (child, false);
            children.emplace_back (child);
        }

        return children;
    }

    /** A number of a stored mapping, written as the state writer writes it
        (decimal digits alone, "0" where it is absent) and within [low, high];
        nothing otherwise. JUCE's integer reading would give 0 for "nan", a
        negative key for "-5" and a wrapped number beyond 32 bits. */
    std::optional<int> mappingNumber (const juce::XmlElement& mapping, const char* name, int low, int high)
    {
        const auto text = mapping.getStringAttribute (name, "0");

        if (text.isEmpty() || text.length() > 5 || ! text.containsOnly ("0123456789"))
            return std::nullopt;

        const auto value = text.getIntValue();
        return value >= low && value <= high ? std::optional<int> (value) : std::nullopt;
    }

    /** The mapping a "MAPPING" element stores, or nothing if its numbers are
        not those of a controller that could have been learnt: a domain of 128
        or 16384, and a key and a maximum that such a controller can send. */
    std::optional<std::pair<int, MidiMapping>> storedMapping (const juce::XmlElement& element, const juce::String& id)
    {
        const auto domain = mappingNumber (element, "Domain", 128, 16384);

        if (domain != 128 && domain != 16384)
            return std::nullopt;

        const auto key = mappingNumber (element, "CC", 0, *domain - 1);
        const auto max = mappingNumber (element, "Max", 0, *domain - 1);

        if (! key || ! max)
            return std::nullopt;

        return std::pair { *key, MidiMapping { id, *domain, *max } };
    }
}

PluginProcessor::PluginProcessor (const PluginDescriptor& pluginDescriptor,
                                  juce::AudioProcessorValueTreeState::ParameterLayout layout)
    : descriptor (pluginDescriptor),
      valueTreeState (*this, nullptr, stateType, std::move (layout)),
      editorWidth (pluginDescriptor.geometry.initialEditorWidth),
      editorHeight (pluginDescriptor.geometry.initialEditorHeight)
{
    valueTreeState.state.addListener (this);
    EmbeddedImages::preload (descriptor.panelImage, descriptor.panelImageSize);
}

PluginProcessor::~PluginProcessor()
{
    valueTreeState.state.removeListener (this);
}

const juce::String PluginProcessor::getName() const
{
    return descriptor.name;
}

void PluginProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto preparedSamples = std::max (samplesPerBlock, minimumWorkBufferSize);
    const auto channels = std::max (getTotalNumInputChannels(), getTotalNumOutputChannels());
    workBuffer.setSize (channels, preparedSamples);
    prepareEffect (sampleRate, preparedSamples);
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    clearOutputsBeyondInputs (*this, buffer);
    processBlockDouble (buffer, midi);
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    clearOutputsBeyondInputs (*this, buffer);

    // Grows only when a block is longer or wider than prepared; never shrinks.
    workBuffer.setSize (numChannels, numSamples, false, false, true);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = buffer.getReadPointer (channel);
        auto* destination = workBuffer.getWritePointer (channel);

        for (int i = 0; i < numSamples; ++i)
            destination[i] = (double) source[i];
    }

    processBlockDouble (workBuffer, midi);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = workBuffer.getReadPointer (channel);
        auto* destination = buffer.getWritePointer (channel);

        for (int i = 0; i < numSamples; ++i)
            destination[i] = (float) source[i];
    }
}

void PluginProcessor::handleMidiLearnEvents (const juce::MidiBuffer& midi)
{
    for (const auto metadata : midi)
    {
        if (metadata.numBytes > 3 || metadata.numBytes < 1)
            continue;

        const auto* bytes = metadata.data;
        handleMidiLearnMessage (bytes[0],
                                metadata.numBytes > 1 ? bytes[1] : (juce::uint8) 0,
                                metadata.numBytes > 2 ? bytes[2] : (juce::uint8) 0);
    }
}

void PluginProcessor::handleMidiLearnMessage (juce::uint8 status, juce::uint8 data1, juce::uint8 data2)
{
    if ((status & 0xF0) != 0xB0)
        return;

    if (! controllerParser.feed (status, data1, data2)
        || controllerParser.getStatus() != MidiControllerParser::Status::complete)
        return;

    const auto controller = controllerParser.completedController();
    controllerParser.reset();

    float normalised = 0.0f;
    juce::RangedAudioParameter* parameter = nullptr;

    {
        const juce::SpinLock::ScopedLockType lock (midiLearnLock);

        if (midiLearnActive)
        {
            // Inserting a node allocates; this happens once per learnt controller.
            auto& mapping = midiMap[controller.key];
            mapping.paramID = midiLearnParamID;
            mapping.domain = controller.domain;
            mapping.max = controller.value;
            midiLearnActive = false;
            midiLearnParamID = juce::String();
            return;
        }

        const auto found = midiMap.find (controller.key);

        if (found == midiMap.end())
            return;

        auto& mapping = found->second;
        mapping.max = std::max (mapping.max, controller.value);
        normalised = mapping.max <= 0 ? 0.0f : (float) controller.value / (float) mapping.max;
        // Looked up here rather than copying the ID out: a copy could be the
        // last reference to it if another thread erased the mapping meanwhile,
        // and then its memory would be freed on the audio thread.
        parameter = valueTreeState.getParameter (mapping.paramID);
    }

    // Set outside the lock: the host and the editor are notified from here.
    if (parameter != nullptr)
        parameter->setValueNotifyingHost (normalised);
}

void PluginProcessor::eraseMidiMappings (const juce::String& paramID)
{
    const juce::SpinLock::ScopedLockType lock (midiLearnLock);

    for (auto it = midiMap.begin(); it != midiMap.end();)
    {
        if (it->second.paramID == paramID)
            it = midiMap.erase (it);
        else
            ++it;
    }
}

void PluginProcessor::armMidiLearn (const juce::String& paramID)
{
    const juce::SpinLock::ScopedLockType lock (midiLearnLock);
    // Target before flag: the audio thread reads the target once it sees the flag.
    midiLearnParamID = paramID;
    midiLearnActive = true;
}

void PluginProcessor::cancelMidiLearn (const juce::String& paramID)
{
    const juce::SpinLock::ScopedLockType lock (midiLearnLock);

    if (midiLearnActive && midiLearnParamID == paramID)
    {
        midiLearnActive = false;
        midiLearnParamID = juce::String();
    }
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto state = valueTreeState.copyState();
    const auto xml = state.createXml();

    std::map<int, MidiMapping> mappings;
    {
        const juce::SpinLock::ScopedLockType lock (midiLearnLock);
        mappings = midiMap;
    }

    auto* midiLearn = new juce::XmlElement (midiLearnTag);

    for (const auto& [key, mapping] : mappings)
    {
        auto* element = midiLearn->createNewChildElement (mappingTag);
        element->setAttribute ("CC", key);
        element->setAttribute ("ID", mapping.paramID);
        element->setAttribute ("Domain", mapping.domain);
        element->setAttribute ("Max", mapping.max);
    }

    xml->addChildElement (midiLearn);
    copyXmlToBinary (*xml, destData);
}

std::unique_ptr<juce::XmlElement> PluginProcessor::decodeState (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;   // "VC2!"

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return nullptr;

    const auto length = (int) juce::ByteOrder::littleEndianInt (static_cast<const char*> (data) + 4);

    if (length <= 0)
        return nullptr;

    const auto* text = static_cast<const char*> (data) + 8;
    const auto* textEnd = std::find (text, text + std::min (length, sizeInBytes - 8), '\0');
    return StateXmlReader::read (text, (size_t) (textEnd - text));
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = decodeState (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (stateType))
        return;

    beforeStateRestore();

    // The tree is built child by child, leaving out every "MIDI_LEARN":
    // removing them from a built tree moves all the children after each.
    const auto children = takeChildren (*xml);
    auto tree = juce::ValueTree::fromXml (*xml);
    const juce::XmlElement* midiLearn = nullptr;

    for (const auto& child : children)
    {
        if (! child->getTagName().equalsIgnoreCase (midiLearnTag))
            tree.appendChild (juce::ValueTree::fromXml (*child), nullptr);
        else if (midiLearn == nullptr)
            midiLearn = child.get();
    }

    replaceValuesThatAreNotFinite (tree);
    appendMissingParameters (tree);
    valueTreeState.replaceState (tree);

    // Built outside the lock, swapped in under it.
    std::map<int, MidiMapping> mappings;

    if (midiLearn != nullptr)
    {
        for (const auto* element : midiLearn->getChildIterator())
        {
            const auto id = element->getStringAttribute ("ID");

            if (valueTreeState.getParameter (id) == nullptr)
                continue;

            if (const auto mapping = storedMapping (*element, id))
                mappings[mapping->first] = mapping->second;
        }
    }

    {
        const juce::SpinLock::ScopedLockType lock (midiLearnLock);
        midiMap.swap (mappings);
    }
}

void PluginProcessor::replaceValuesThatAreNotFinite (juce::ValueTree& tree) const
{
    // JUCE gives a parameter the value its element holds, read as a number
    // whatever the element's tag, and writes it back on the next save only if
    // the parameter moved. A NaN counts as missing: the parameter takes its
    // default. An infinity (or a number beyond what a float holds) lands on
    // the range's end, as any number beyond it does; it is written as that
    // end, so that a parameter already there does not save it back. Every
    // other element loads as it stands.
    for (auto child : tree)
    {
        const auto* parameter = valueTreeState.getParameter (child.getProperty (paramIdProperty).toString());

        if (parameter == nullptr || ! child.hasProperty (paramValueProperty))
            continue;

        const auto value = (float) child.getProperty (paramValueProperty);

        if (std::isnan (value))
            child.setProperty (paramValueProperty, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
        else if (std::isinf (value))
            child.setProperty (paramValueProperty, parameter->convertFrom0to1 (value > 0.0f ? 1.0f : 0.0f), nullptr);
    }
}

void PluginProcessor::appendMissingParameters (juce::ValueTree& tree) const
{
    // JUCE gives a parameter the state lacks its default value, but writes that
    // value into the tree only if the parameter moved; one already at its
    // default would be saved as a "PARAM" without "value". Completing the tree
    // here keeps every saved "PARAM" whole, in the order JUCE would append them.
    juce::StringArray missing;

    for (auto* parameter : getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
            if (! tree.getChildWithProperty (paramIdProperty, ranged->paramID).isValid())
                missing.add (ranged->paramID);

    missing.sort (false);

    for (const auto& id : missing)
    {
        const auto* parameter = valueTreeState.getParameter (id);
        juce::ValueTree param (paramTag);
        param.setProperty (paramIdProperty, id, nullptr);
        param.setProperty (paramValueProperty, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
        tree.appendChild (param, nullptr);
    }
}

double PluginProcessor::readHostTempo() const
{
    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            if (const auto bpm = position->getBpm())
                return *bpm;

    return 120.0;
}

void PluginProcessor::resetParameterToDefault (const juce::String& paramID)
{
    if (auto* parameter = valueTreeState.getParameter (paramID))
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}
