/*
 * Feeds audio through one owned processor in consecutive blocks, and moves whole WAV files between
 * disk and memory. Parameter access goes by name through one lookup, which both the setter and the
 * text getter use. State or parameters have to be set before render, which reads them only through
 * the processor. Nothing here resets the processor, so what it holds after one render carries into
 * the next.
 */
#include "OfflineRenderer.h"

namespace
{
    juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name)
    {
        // The match is exact and case-sensitive, and the first of several equal names wins. The
        // large length limit keeps long names from being cut short before the comparison.
        for (auto* parameter : processor.getParameters())
            if (parameter->getName (1024) == name)
                return parameter;

        return nullptr;
    }
}

// Takes ownership of the processor. The size is the step of render's loop, so it must be at least
// 1 and no larger than the block size the processor was prepared with.
OfflineRenderer::OfflineRenderer (std::unique_ptr<juce::AudioProcessor> processor, int size)
    : instance (std::move (processor)), blockSize (size)
{
}

bool OfflineRenderer::setParameter (const juce::String& assignment, juce::String& error)
{
    const auto separator = assignment.indexOfChar ('=');

    // Covers both a missing "=" (-1) and an empty name (0). Only the first "=" splits the text, so
    // "A = 0.5" gives "A" and "0.5" once trimmed.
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
        error = "no parameter named \"" + name + "\"";
        return false;
    }

    const auto value = valueText.getDoubleValue();

    // getDoubleValue reads a leading number and ignores the rest, so "0.5 %" would pass as 0.5
    // without the character test. Empty text needs its own test: it passes containsOnly and parses
    // as 0. The negated range also turns away NaN.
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
    instance->setStateInformation (state.getData(), (int) state.getSize());
}

bool OfflineRenderer::loadPatch (const juce::File& patch, juce::String& error)
{
    juce::MemoryBlock state;

    if (! patch.loadFileAsData (state))
    {
        error = "cannot read " + patch.getFullPathName();
        return false;
    }

    loadState (state);
    return true;
}

juce::MemoryBlock OfflineRenderer::getState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

juce::String OfflineRenderer::parameterText (const juce::String& name)
{
    if (auto* parameter = findParameter (*instance, name))
        return parameter->getCurrentValueAsText();

    return {};
}

juce::AudioBuffer<float> OfflineRenderer::render (const juce::AudioBuffer<float>& input)
{
    const auto numSamples = input.getNumSamples();
    const auto inputs = instance->getTotalNumInputChannels();
    const auto outputs = instance->getTotalNumOutputChannels();
    juce::AudioBuffer<float> output (outputs, numSamples);
    // Processing is in place, so the block needs room for whichever side has more channels.
    juce::AudioBuffer<float> block (std::max (inputs, outputs), blockSize);
    juce::MidiBuffer midi;

    // With 1200 samples and blocks of 512, the starts are 0, 512 and 1024, and the last block is
    // 176 long.
    for (int start = 0; start < numSamples; start += blockSize)
    {
        const auto length = std::min (blockSize, numSamples - start);
        // The processor takes the block's length from the buffer, so the last one must shrink; the
        // final argument keeps the existing allocation.
        block.setSize (block.getNumChannels(), length, false, false, true);
        // Otherwise channels not filled below would still hold the previous block's output.
        block.clear();

        // A channel past the input's last one repeats that last one; an input with no channels
        // renders silence.
        if (input.getNumChannels() > 0)
            for (int channel = 0; channel < inputs; ++channel)
                block.copyFrom (channel, 0, input, std::min (channel, input.getNumChannels() - 1), start, length);

        // A processor may leave events of its own in the buffer, which must not come back as
        // input.
        midi.clear();
        instance->processBlock (block, midi);

        for (int channel = 0; channel < outputs; ++channel)
            output.copyFrom (channel, start, block, channel, 0, length);
    }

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

    // The reader owns the stream from here, and true has the stream deleted if no reader can be
    // made.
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
    // An output stream on an existing file starts at its end, so the old file has to go first.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    juce::WavAudioFormat wav;
    // The writer takes the stream over only on success, so the local pointer keeps it until then.
    // Its destructor completes the header.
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
