#include "PluginProcessor.h"
#include "EmbeddedImages.h"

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

    /** True if an element of the tree names one attribute twice. JUCE's parser
        takes such text, but its value tree then reads the first of the two
        and writes back the second, so what was loaded is not what is saved. */
    bool repeatsAnAttribute (const juce::XmlElement& element)
    {
        for (int i = 1; i < element.getNumAttributes(); ++i)
            for (int j = 0; j < i; ++j)
                if (element.getAttributeName (i) == element.getAttributeName (j))
                    return true;

        for (const auto* child : element.getChildIterator())
            if (repeatsAnAttribute (*child))
                return true;

        return false;
    }

    /** True if the bytes up to the first zero byte, or all of them, are
        well-formed UTF-8: no stray continuation byte, no sequence cut short,
        no overlong form, no surrogate, nothing above U+10FFFF. JUCE's string
        and XML code read other bytes past the end of the text or change them
        from one save to the next. */
    bool isWellFormedUtf8 (const juce::uint8* text, int size)
    {
        for (int i = 0; i < size && text[i] != 0;)
        {
            const auto lead = text[i];

            if (lead < 0x80)
            {
                ++i;
                continue;
            }

            int continuations;
            juce::uint8 secondLow = 0x80, secondHigh = 0xbf;

            if (lead >= 0xc2 && lead <= 0xdf)       continuations = 1;
            else if (lead == 0xe0)                  { continuations = 2; secondLow = 0xa0; }
            else if (lead == 0xed)                  { continuations = 2; secondHigh = 0x9f; }
            else if (lead >= 0xe1 && lead <= 0xef)  continuations = 2;
            else if (lead == 0xf0)                  { continuations = 3; secondLow = 0x90; }
            else if (lead == 0xf4)                  { continuations = 3; secondHigh = 0x8f; }
            else if (lead >= 0xf1 && lead <= 0xf3)  continuations = 3;
            else                                    return false;

            if (continuations >= size - i)
                return false;

            for (int k = 1; k <= continuations; ++k)
            {
                const auto byte = text[i + k];

                if (byte < (k == 1 ? secondLow : 0x80) || byte > (k == 1 ? secondHigh : 0xbf))
                    return false;
            }

            i += continuations + 1;
        }

        return true;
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
    const auto textSize = std::min (length, sizeInBytes - 8);

    if (! isWellFormedUtf8 (reinterpret_cast<const juce::uint8*> (text), textSize))
        return nullptr;

    auto xml = juce::parseXML (juce::String::fromUTF8 (text, textSize));

    if (xml == nullptr || repeatsAnAttribute (*xml))
        return nullptr;

    return xml;
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = decodeState (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (stateType))
        return;

    beforeStateRestore();

    auto tree = juce::ValueTree::fromXml (*xml);

    for (int i = tree.getNumChildren(); --i >= 0;)
        if (tree.getChild (i).getType().toString().equalsIgnoreCase (midiLearnTag))
            tree.removeChild (i, nullptr);

    appendMissingParameters (tree);
    valueTreeState.replaceState (tree);

    // Built outside the lock, swapped in under it.
    std::map<int, MidiMapping> mappings;

    if (const auto* midiLearn = xml->getChildByName (midiLearnTag))
    {
        for (const auto* element : midiLearn->getChildIterator())
        {
            const auto id = element->getStringAttribute ("ID");

            if (valueTreeState.getParameter (id) == nullptr)
                continue;

            mappings[element->getIntAttribute ("CC")] = { id,
                                                          element->getIntAttribute ("Domain"),
                                                          element->getIntAttribute ("Max") };
        }
    }

    {
        const juce::SpinLock::ScopedLockType lock (midiLearnLock);
        midiMap.swap (mappings);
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
