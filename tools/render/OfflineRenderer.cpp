/*
 * Drives one prepared processor without a host's audio thread: parameters are set by name, states
 * go in and out through the StateAccess pair, and audio is pushed through processBlock in
 * consecutive blocks. Loading a patch reads the plug-in's state before and after the restore and
 * compares the two, since the restore itself reports nothing. The WAV functions at the end move
 * whole files to and from memory. Failures come back as false with a text in error.
 */
#include "OfflineRenderer.h"

#include "StateXmlReader.h"

#include <map>

namespace
{
    juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name)
    {
        for (auto* parameter : processor.getParameters())
            if (parameter->getName (1024) == name)
                return parameter;

        return nullptr;
    }

    /** The XML of a plug-in state ("VC2!", the text's length as 32 bits,
        little-endian, the text, a zero byte), or nullptr with what is wrong
        with it in problem. Read as the plug-ins read it, safe on any bytes. */
    std::unique_ptr<juce::XmlElement> readState (const juce::MemoryBlock& state, juce::String& problem)
    {
        constexpr size_t headerSize = 8;

        // A state of exactly eight bytes is refused too, since it has a header but no text.
        if (state.getSize() <= headerSize || std::memcmp (state.getData(), "VC2!", 4) != 0)
        {
            problem = "it does not start with a plug-in state's header (\"VC2!\" and a length)";
            return nullptr;
        }

        // Read as signed, so a length with its top bit set turns negative and is refused below
        // together with zero.
        const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (state.begin() + 4);

        if (length <= 0)
        {
            problem = "its header gives no length for its text";
            return nullptr;
        }

        const auto* text = state.begin() + headerSize;
        // The text ends at the first zero byte, the stated length or the end of the data,
        // whichever comes first. A 108-byte state that claims 500 bytes of text is searched over
        // its remaining 100 bytes only.
        const auto* textEnd = std::find (text, text + std::min ((size_t) length, state.getSize() - headerSize), '\0');
        auto xml = StateXmlReader::read (text, (size_t) (textEnd - text));

        if (xml == nullptr)
            problem = "its text is not well-formed XML";
        else if (! xml->hasTagName ("Parameters"))
            problem = "it holds <" + xml->getTagName() + ">, not a plug-in's <Parameters>";
        else
            return xml;

        return nullptr;
    }

    /** Each parameter's value by its ID, as a state's "PARAM" elements give it. */
    std::map<juce::String, float> parameterValues (const juce::XmlElement& state)
    {
        std::map<juce::String, float> values;

        // If an ID occurs twice the later element wins, and an element without a value attribute
        // counts as 0.
        for (const auto* element : state.getChildWithTagNameIterator ("PARAM"))
            values[element->getStringAttribute ("id")] = (float) element->getDoubleAttribute ("value");

        return values;
    }
}

OfflineRenderer::StateAccess OfflineRenderer::StateAccess::direct()
{
    return { [] (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
             { processor.setStateInformation (state.getData(), (int) state.getSize()); },
             [] (juce::AudioProcessor& processor)
             {
                 juce::MemoryBlock state;
                 processor.getStateInformation (state);
                 return state;
             } };
}

OfflineRenderer::OfflineRenderer (std::unique_ptr<juce::AudioProcessor> processor, int size, StateAccess access)
    : instance (std::move (processor)), blockSize (size), stateAccess (std::move (access))
{
}

bool OfflineRenderer::setParameter (const juce::String& assignment, juce::String& error)
{
    const auto separator = assignment.indexOfChar ('=');

    // Refuses both a missing sign (-1) and an empty name (0). Only the first sign splits the text,
    // so a parameter name cannot contain one.
    if (separator <= 0)
    {
        error = "expected NAME=VALUE, got \"" + assignment + "\"";
        return false;
    }

    const auto name = assignment.substring (0, separator).trim();
    const auto valueText = assignment.substring (separator + 1).trim();
    auto* parameter = findParameter (*instance, name);

    if (parameter == nullptr)
    {
        error = "no parameter named \"" + name + "\"; " + instance->getName()
                + " has these (VALUE from 0 to 1 goes over the range shown):\n" + describeParameters();
        return false;
    }

    const auto value = valueText.getDoubleValue();

    // getDoubleValue reads as much of a number as it finds, so "0.5x" would pass as 0.5 and a
    // plain word as 0; the character test stops both. The range test is written as a negation so
    // that a value that is not a number would fail it as well.
    if (! valueText.containsOnly ("0123456789.eE+-") || valueText.isEmpty() || ! (value >= 0.0 && value <= 1.0))
    {
        error = "the value of \"" + name + "\" must be a normalised number from 0 to 1, got \"" + valueText + "\"";
        return false;
    }

    parameter->setValueNotifyingHost ((float) value);
    return true;
}

void OfflineRenderer::loadState (const juce::MemoryBlock& state)
{
    stateAccess.restore (*instance, state);
}

bool OfflineRenderer::loadPatch (const juce::File& patch, juce::String& error)
{
    const auto path = patch.getFullPathName();
    const auto name = instance->getName();
    juce::MemoryBlock bytes;

    if (! patch.existsAsFile() || ! patch.loadFileAsData (bytes))
    {
        error = "cannot read the patch file " + path;
        return false;
    }

    juce::String problem;
    const auto wanted = readState (bytes, problem);

    if (wanted == nullptr)
    {
        error = path + " is not a patch file: " + problem;
        return false;
    }

    // Taken before anything is restored, this state supplies both the IDs the plug-in knows and
    // the values to compare with afterwards.
    const auto previous = readState (getState(), problem);

    if (previous == nullptr)
    {
        error = name + " does not keep its state as a patch file does: " + problem;
        return false;
    }

    const auto before = parameterValues (*previous);
    const auto values = parameterValues (*wanted);
    juce::StringArray foreign;

    // Only IDs unknown to the plug-in are refused; a patch that leaves some parameters out is
    // accepted. The before.at lookup further down relies on this check, as it would throw for an
    // unknown ID.
    for (const auto& [id, value] : values)
        if (before.count (id) == 0)
            foreign.add (id);

    if (! foreign.isEmpty())
    {
        error = path + " is not a patch of " + name + ", which has no parameter " + foreign.joinIntoString (", ");
        return false;
    }

    // The checks above only read, so a patch refused by them has not been handed to the plug-in.
    loadState (bytes);

    // The plug-in drops a state it cannot read without a word: unless the
    // patch holds the values the plug-in had already, they must have changed.
    const auto loaded = readState (getState(), problem);
    const auto alreadyThere = std::all_of (values.begin(), values.end(),
                                           [&before] (const auto& value) { return before.at (value.first) == value.second; });

    // With a parameter at 0.5 and a patch asking for 0.8, finding every value unchanged means the
    // patch was ignored. If the patch asks for 0.5 and nothing else differs, an unchanged state is
    // a success. One changed value is enough to pass; the loaded values are not compared with the
    // patch one by one.
    if (loaded == nullptr || (parameterValues (*loaded) == before && ! alreadyThere))
    {
        error = name + " did not take the patch " + path;
        return false;
    }

    return true;
}

juce::MemoryBlock OfflineRenderer::getState()
{
    return stateAccess.save (*instance);
}

juce::String OfflineRenderer::parameterText (const juce::String& name)
{
    if (auto* parameter = findParameter (*instance, name))
        return parameter->getCurrentValueAsText();

    return {};
}

juce::String OfflineRenderer::describeParameters()
{
    // A parameter with this many values or fewer shows them all.
    constexpr int fewValues = 16;

    // Those a host offers for automation: JUCE's VST3 client also lists one
    // hidden parameter per MIDI controller and channel.
    juce::Array<juce::AudioProcessorParameter*> shown;
    int nameWidth = 0;

    // The first pass finds the longest name, so that the second can pad every name to one column.
    for (auto* parameter : instance->getParameters())
    {
        if (parameter->isAutomatable())
        {
            shown.add (parameter);
            nameWidth = std::max (nameWidth, parameter->getName (1024).length());
        }
    }

    juce::StringArray lines;

    for (auto* parameter : shown)
    {
        auto line = "  " + parameter->getName (1024).paddedRight (' ', nameWidth + 2);
        const auto steps = parameter->getNumSteps();

        // More than one step is required because the loop divides by steps - 1. Four steps are
        // asked for their texts at 0, 1/3, 2/3 and 1.
        if (parameter->isDiscrete() && steps > 1 && steps <= fewValues)
        {
            juce::StringArray texts;

            for (int step = 0; step < steps; ++step)
                texts.add (parameter->getText ((float) step / (float) (steps - 1), 1024));

            line += texts.joinIntoString (", ");
        }
        else
        {
            line += parameter->getText (0.0f, 1024) + " to " + parameter->getText (1.0f, 1024);
        }

        lines.add (line);
    }

    return lines.joinIntoString ("\n");
}

juce::AudioBuffer<float> OfflineRenderer::render (const juce::AudioBuffer<float>& input)
{
    const auto numSamples = input.getNumSamples();
    const auto inputs = instance->getTotalNumInputChannels();
    const auto outputs = instance->getTotalNumOutputChannels();
    juce::AudioBuffer<float> output (outputs, numSamples);
    // processBlock works in place, so the block needs room for whichever side has more channels.
    juce::AudioBuffer<float> block (std::max (inputs, outputs), blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < numSamples; start += blockSize)
    {
        // The last block may be shorter: 1000 samples in blocks of 512 are processed as 512 and
        // then 488.
        const auto length = std::min (blockSize, numSamples - start);
        block.setSize (block.getNumChannels(), length, false, false, true);
        // The block still holds the previous output, which would otherwise feed back into channels
        // that receive no input.
        block.clear();

        // Inputs beyond the last source channel repeat it, so a mono source reaches both sides of
        // a stereo plug-in. A source without channels leaves silence.
        if (input.getNumChannels() > 0)
            for (int channel = 0; channel < inputs; ++channel)
                block.copyFrom (channel, 0, input, std::min (channel, input.getNumChannels() - 1), start, length);

        // The plug-in may have written events into the buffer, and they must not return as input
        // to the next block.
        midi.clear();
        instance->processBlock (block, midi);

        for (int channel = 0; channel < outputs; ++channel)
            output.copyFrom (channel, start, block, channel, 0, length);
    }

    // The output is not shifted for the plug-in's latency, and nothing is reset here, so a second
    // call carries on with the tails of the first.
    return output;
}

bool WavFile::read (const juce::File& file, juce::String& error)
{
    juce::WavAudioFormat wav;
    auto stream = file.createInputStream();

    if (stream == nullptr)
    {
        error = "cannot open " + file.getFullPathName();
        return false;
    }

    // The true argument makes the format delete the stream if it cannot open it, so giving up
    // ownership beforehand does not leak.
    const std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));

    if (reader == nullptr)
    {
        error = file.getFullPathName() + " is not a WAV file";
        return false;
    }

    sampleRate = reader->sampleRate;
    audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, (int) reader->lengthInSamples, 0, true, true);
    return true;
}

bool WavFile::write (const juce::File& file, juce::String& error) const
{
    // An output stream opened on an existing file appends to it, so the old file has to go first.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    juce::WavAudioFormat wav;
    // The writer takes over the stream only when it is created successfully. Until then the
    // pointer is merely lent, and stream still frees it on the failure path below.
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));

    if (writer == nullptr)
    {
        error = "cannot write a WAV file with " + juce::String (audio.getNumChannels()) + " channels at "
                + juce::String (sampleRate) + " Hz";
        return false;
    }

    stream.release(); // the writer owns it now

    if (! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    return true;
}
